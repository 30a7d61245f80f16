// SPDX-License-Identifier: MIT
#include "actions/Action.h"

#include <algorithm>

namespace rex {

void Action::startWithTarget(Node* target) {
  target_ = target;
}

void Action::stop() {
  target_ = nullptr;
}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
}

float ActionInterval::progressAt(double elapsed) const {
  // Tested before the division, so a duration of 0 gives 1, not 0/0.
  if (elapsed >= duration_ - kActionTimeEpsilon) return 1;
  return float(std::clamp(elapsed / duration_, 0.0, 1.0));
}

void ActionInterval::step(float dt) {
  // Not capped at the duration: overshoot() reads the excess, 0.25 for 1.25 s of 1 s.
  elapsed_ += dt;
  update(progressAt(elapsed_));
}

bool ActionInterval::isDone() const {
  // Same tolerance as progressAt(), so the step that applies progress 1 also finishes the action.
  return elapsed_ >= duration_ - kActionTimeEpsilon;
}

double ActionInterval::overshoot() const {
  return std::max(0.0, elapsed_ - duration_);
}

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  // Cleared so that a finished action can be started again.
  done_ = false;
}

void ActionInstant::step(float) {
  done_ = true;
  update(1);
}

}  // namespace rex
