// SPDX-License-Identifier: MIT
#include "actions/ScaleBy.h"

namespace rex {

// Reuses ScaleTo's interpolation and replaces its end scale at each start.
RefPtr<ScaleBy> ScaleBy::create(float duration, float factor) {
  return RefPtr<ScaleBy>(new ScaleBy(duration, factor, factor));
}

RefPtr<ScaleBy> ScaleBy::create(float duration, float factorX, float factorY) {
  return RefPtr<ScaleBy>(new ScaleBy(duration, factorX, factorY));
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // Needs the start scale the base call just read: 2 with factor 3 ends at 6.
  endX_ = startX_ * fx_;
  endY_ = startY_ * fy_;
}

}  // namespace rex
