// SPDX-License-Identifier: MIT
#include "TJ/TJ_Dinosaur.h"

#include "scene/Node.h"

using namespace rex;

// Shifts a node's anchor and position together: a 200 wide picture anchored at 0.5 and taken 50
// right of its position gets anchor 0.75.
void TJ_Dinosaur::pickUp(Node* dinosaur, Vec2 p) {
  Vec2 anchor = dinosaur->anchorPoint();
  Vec2 at = dinosaur->position();
  Size size = dinosaur->contentSize();
  dinosaur->setAnchorPoint(
      {anchor.x + (p.x - at.x) / size.width, anchor.y + (p.y - at.y) / size.height});
  dinosaur->setPosition(p);
}

void TJ_Dinosaur::putDown(Node* dinosaur, Vec2 at) {
  dinosaur->setAnchorPoint({0.5f, 0.5f});
  dinosaur->setPosition(at);
}
