// SPDX-License-Identifier: MIT
#pragma once

#include "actions/ScaleTo.h"

namespace rex {

// Multiplies the target's scale (as it is when the action starts) by the given factors.
class ScaleBy : public ScaleTo {
 public:
  static RefPtr<ScaleBy> create(float duration, float factor);
  static RefPtr<ScaleBy> create(float duration, float factorX, float factorY);
  void startWithTarget(Node* target) override;

 private:
  ScaleBy(float duration, float fx, float fy) : ScaleTo(duration, fx, fy), fx_(fx), fy_(fy) {}

  float fx_, fy_;
};

}  // namespace rex
