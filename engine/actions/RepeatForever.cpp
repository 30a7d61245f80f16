// SPDX-License-Identifier: MIT
#include "actions/RepeatForever.h"

namespace rex {

RefPtr<RepeatForever> RepeatForever::create(RefPtr<ActionInterval> action) {
  if (!action) return nullptr;
  return RefPtr<RepeatForever>(new RepeatForever(std::move(action)));
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
  if (!target_) return;
  inner_->step(dt);
  while (target_ && inner_->isDone()) {
    // The next round starts from the target as this one left it, with the time left over.
    double left = inner_->overshoot();
    inner_->stop();
    inner_->startWithTarget(target_);
    if (inner_->duration() <= 0 || left <= 0) break;
    inner_->step(float(left));
  }
}

void RepeatForever::update(float) {}

void RepeatForever::stop() {
  if (target_) inner_->stop();
  Action::stop();
}

}  // namespace rex
