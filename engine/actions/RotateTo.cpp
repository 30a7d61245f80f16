// SPDX-License-Identifier: MIT
#include "actions/RotateTo.h"

#include <cmath>

#include "scene/Node.h"

namespace rex {

RefPtr<RotateTo> RotateTo::create(float duration, float degrees) {
  return RefPtr<RotateTo>(new RotateTo(duration, degrees));
}

void RotateTo::startWithTarget(Node* target) {
  RotateBy::startWithTarget(target);
  // Within one turn of zero, keeping the sign, then the shorter way to the end angle.
  start_ = std::fmod(start_, 360.0f);
  float diff = end_ - start_;
  if (diff > 180) diff -= 360;
  if (diff < -180) diff += 360;
  delta_ = diff;
}

}  // namespace rex
