// SPDX-License-Identifier: MIT
#pragma once

#include "base/Geometry.h"

// The visible rectangle of the screen in design points, read once per process, and its nine
// anchor points.
class VisibleRect {
 public:
  static rex::Rect getVisibleRect();
  static rex::Vec2 left();
  static rex::Vec2 right();
  static rex::Vec2 top();
  static rex::Vec2 bottom();
  static rex::Vec2 center();
  static rex::Vec2 leftTop();
  static rex::Vec2 rightTop();
  static rex::Vec2 leftBottom();
  static rex::Vec2 rightBottom();

  // Forgets the stored rectangle; only for tests that boot the game more than once.
  static void resetForTests();

 private:
  // Takes the view's visible rectangle the first time only.
  static void lazyInit();
  static rex::Rect rect_;
};
