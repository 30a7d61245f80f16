// SPDX-License-Identifier: MIT
#include "VisibleRect.h"

#include "core/Director.h"

using rex::Rect;
using rex::Vec2;

// Takes the director's visible rectangle on the first call and answers from that stored copy
// afterwards. Every getter runs lazyInit first, so rect_ has been read before an edge, corner or
// centre is worked out from it.
Rect VisibleRect::rect_;

void VisibleRect::lazyInit() {
  // Width and height both zero stand for "not read yet", which is the state resetForTests
  // restores, so the next getter reads the director again.
  if (rect_.size.width != 0 || rect_.size.height != 0) return;
  auto& director = rex::Director::instance();
  rect_ = Rect(director.visibleOrigin(), director.visibleSize());
}

void VisibleRect::resetForTests() {
  rect_ = Rect();
}

Rect VisibleRect::getVisibleRect() {
  lazyInit();
  return rect_;
}

Vec2 VisibleRect::left() {
  lazyInit();
  return {rect_.minX(), rect_.midY()};
}

Vec2 VisibleRect::right() {
  lazyInit();
  return {rect_.maxX(), rect_.midY()};
}

Vec2 VisibleRect::top() {
  lazyInit();
  return {rect_.midX(), rect_.maxY()};
}

Vec2 VisibleRect::bottom() {
  lazyInit();
  return {rect_.midX(), rect_.minY()};
}

Vec2 VisibleRect::center() {
  lazyInit();
  return {rect_.midX(), rect_.midY()};
}

Vec2 VisibleRect::leftTop() {
  lazyInit();
  return {rect_.minX(), rect_.maxY()};
}

Vec2 VisibleRect::rightTop() {
  lazyInit();
  return {rect_.maxX(), rect_.maxY()};
}

Vec2 VisibleRect::leftBottom() {
  lazyInit();
  return {rect_.minX(), rect_.minY()};
}

Vec2 VisibleRect::rightBottom() {
  lazyInit();
  return {rect_.maxX(), rect_.minY()};
}
