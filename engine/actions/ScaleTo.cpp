// SPDX-License-Identifier: MIT
#include "actions/ScaleTo.h"

#include "scene/Node.h"

namespace rex {

// Interpolates each axis on its own, from the scale read at the start to the end scale; the
// single-factor form uses one value for both.
RefPtr<ScaleTo> ScaleTo::create(float duration, float scale) {
  return RefPtr<ScaleTo>(new ScaleTo(duration, scale, scale));
}

RefPtr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
  return RefPtr<ScaleTo>(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->scaleX();
  startY_ = target->scaleY();
}

void ScaleTo::update(float t) {
  if (!target_) return;
  // From 1 to 3, t 0.25 sets 1.5.
  target_->setScaleX(startX_ + (endX_ - startX_) * t);
  target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

}  // namespace rex
