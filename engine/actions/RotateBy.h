// SPDX-License-Identifier: MIT
#pragma once

#include "actions/Action.h"

namespace rex {

// Turns the target by an angle in degrees (clockwise positive).
class RotateBy : public ActionInterval {
 public:
  static RefPtr<RotateBy> create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  RotateBy(float duration, float degrees) : ActionInterval(duration), delta_(degrees) {}

  float delta_;
  float start_ = 0;
};

}  // namespace rex
