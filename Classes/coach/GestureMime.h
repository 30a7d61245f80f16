// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Gesture.h"

namespace rex {
class Sprite;
}

// Acts a gesture out with the hint hand's pictures, slowly enough for a small child to follow:
// a press-pulse with a ring for a tap, a press, a slide along the path and a lift for a drag,
// small circles after the slide for a scrub, and the tablet leaning to and fro for a tilt
// (rocking left or right, or tipping forward or back, whichever the reading leans more).
// Positions are screen points: the pictures sit on a node at the screen's origin, unscaled.
class GestureMime {
 public:
  struct Pictures {
    rex::Sprite* hand = nullptr;  // anchored at its fingertip
    rex::Sprite* ring = nullptr;
    rex::Sprite* tablet = nullptr;
    rex::Sprite* arrow = nullptr;      // a clockwise arrow above the tablet
    rex::Sprite* rollArrow = nullptr;  // a straight arrow pointing right
  };

  // Starts the act on the pictures it needs (the others are hidden) and returns its length in
  // seconds. `visible` is the screen's visible rectangle. A missing picture is skipped.
  static float play(const Gesture& gesture, const Pictures& pictures, const rex::Rect& visible);
  // Stops every act and hides the pictures.
  static void stop(const Pictures& pictures);

 private:
  static float tap(rex::Vec2 at, const Pictures& p, bool fromAbove);
  static float trace(const Gesture& gesture, const Pictures& p);
  static float lean(const Gesture& gesture, const Pictures& p, rex::Vec2 screenCentre);
  static float tip(const Gesture& gesture, const Pictures& p, rex::Vec2 screenCentre);
  // Near the bottom edge the hand would hang off the screen: it points down from above.
  static bool pointsDown(const Gesture& gesture, const Pictures& p, const rex::Rect& visible);
};
