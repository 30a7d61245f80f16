// SPDX-License-Identifier: MIT
#include "actions/ActionEase.h"

#include <cmath>

namespace rex {

// Reshapes progress before it reaches the wrapped action: update() passes t through the subclass's
// ease(), while start and stop are forwarded so that both work on one target. The base reads the
// duration before inner is moved away, and a rate of zero or less becomes 1.
ActionEase::ActionEase(RefPtr<ActionInterval> inner, float rate)
    : ActionInterval(inner->duration()), inner_(std::move(inner)), rate_(rate > 0 ? rate : 1) {}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::update(float t) {
  inner_->update(ease(t));
}

void ActionEase::stop() {
  if (target_) inner_->stop();
  ActionInterval::stop();
}

RefPtr<EaseIn> EaseIn::create(RefPtr<ActionInterval> action, float rate) {
  return action ? RefPtr<EaseIn>(new EaseIn(std::move(action), rate)) : nullptr;
}

float EaseIn::ease(float t) const {
  return std::pow(t, rate_);
}

RefPtr<EaseOut> EaseOut::create(RefPtr<ActionInterval> action, float rate) {
  return action ? RefPtr<EaseOut>(new EaseOut(std::move(action), rate)) : nullptr;
}

float EaseOut::ease(float t) const {
  return std::pow(t, 1 / rate_);
}

RefPtr<EaseInOut> EaseInOut::create(RefPtr<ActionInterval> action, float rate) {
  return action ? RefPtr<EaseInOut>(new EaseInOut(std::move(action), rate)) : nullptr;
}

float EaseInOut::ease(float t) const {
  // At rate 2, t 0.25 gives 0.5 * 0.5^2 = 0.125 and t 0.75 gives 1 - 0.125 = 0.875.
  float u = t * 2;
  if (u < 1) return 0.5f * std::pow(u, rate_);
  return 1 - 0.5f * std::pow(2 - u, rate_);
}

}  // namespace rex
