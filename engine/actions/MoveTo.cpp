// SPDX-License-Identifier: MIT
#include "actions/MoveTo.h"

#include "scene/Node.h"

namespace rex {

// Turns an absolute end into a MoveBy delta, once the base has read the start position.
RefPtr<MoveTo> MoveTo::create(float duration, Vec2 position) {
  return RefPtr<MoveTo>(new MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  delta_ = end_ - start_;
}

}  // namespace rex
