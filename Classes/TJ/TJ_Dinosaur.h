// SPDX-License-Identifier: MIT
#pragma once

#include "base/Geometry.h"

namespace rex {
class Node;
}  // namespace rex

// The check-up's measuring games carry their dinosaur by the point the finger took it at.
class TJ_Dinosaur {
 public:
  // The anchor moves under the finger at p, so the dinosaur does not jump to it.
  static void pickUp(rex::Node* dinosaur, rex::Vec2 p);
  // Anchor back in the middle, standing at `at`.
  static void putDown(rex::Node* dinosaur, rex::Vec2 at);
};
