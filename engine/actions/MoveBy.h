// SPDX-License-Identifier: MIT
#pragma once

#include "actions/Action.h"
#include "base/Geometry.h"

namespace rex {

// Moves the target by a vector (design points) from where it is when the action starts.
class MoveBy : public ActionInterval {
 public:
  static RefPtr<MoveBy> create(float duration, Vec2 delta);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}

  Vec2 delta_;
  Vec2 start_;
};

}  // namespace rex
