// SPDX-License-Identifier: MIT
#pragma once

#include "actions/RotateBy.h"

namespace rex {

// Turns the target to an angle in degrees the short way round (at most half a turn), starting
// from its current rotation reduced to one turn.
class RotateTo : public RotateBy {
 public:
  static RefPtr<RotateTo> create(float duration, float degrees);
  void startWithTarget(Node* target) override;

 private:
  RotateTo(float duration, float degrees) : RotateBy(duration, 0), end_(degrees) {}

  float end_;
};

}  // namespace rex
