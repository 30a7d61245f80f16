// SPDX-License-Identifier: MIT
#include "actions/RotateBy.h"

#include "scene/Node.h"

namespace rex {

// Works from the rotation read at the start, so each update sets a whole new angle instead of
// adding to the last one.
RefPtr<RotateBy> RotateBy::create(float duration, float degrees) {
  return RefPtr<RotateBy>(new RotateBy(duration, degrees));
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->rotation();
}

void RotateBy::update(float t) {
  if (target_) target_->setRotation(start_ + delta_ * t);
}

}  // namespace rex
