// SPDX-License-Identifier: MIT
#include "actions/MoveBy.h"

#include "scene/Node.h"

namespace rex {

// Sets the position from the saved start plus a share of delta, so position changes made by others
// meanwhile are overwritten.
RefPtr<MoveBy> MoveBy::create(float duration, Vec2 delta) {
  return RefPtr<MoveBy>(new MoveBy(duration, delta));
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->position();
}

void MoveBy::update(float t) {
  if (target_) target_->setPosition(start_ + delta_ * t);
}

}  // namespace rex
