// SPDX-License-Identifier: MIT
#pragma once

#include "actions/MoveBy.h"

namespace rex {

// Moves the target to a position in its parent's space.
class MoveTo : public MoveBy {
 public:
  static RefPtr<MoveTo> create(float duration, Vec2 position);
  void startWithTarget(Node* target) override;

 private:
  MoveTo(float duration, Vec2 position) : MoveBy(duration, {}), end_(position) {}

  Vec2 end_;
};

}  // namespace rex
