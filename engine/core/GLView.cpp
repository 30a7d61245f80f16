// SPDX-License-Identifier: MIT
#include "core/GLView.h"

#include <algorithm>

namespace rex {

// Turns the frame size, design size and policy into pixels per design point, worked out again
// whenever one of them is set. The visible area and touch conversion are derived from those scales
// on demand, with the design area centred in the frame.
void GLView::setFrameSize(float width, float height) {
  frame_ = {width, height};
  updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  design_ = {width, height};
  policy_ = policy;
  updateScale();
}

void GLView::updateScale() {
  if (design_.width <= 0 || design_.height <= 0) {
    scaleX_ = scaleY_ = 1;
    return;
  }
  float sx = frame_.width / design_.width;
  float sy = frame_.height / design_.height;
  switch (policy_) {
    case ResolutionPolicy::NoBorder:
      // For a 2048 x 1536 frame and a 1136 x 640 design, sx is about 1.8 and sy is 2.4: no-border
      // takes 2.4, expand and show-all take 1.8.
      scaleX_ = scaleY_ = std::max(sx, sy);
      break;
    case ResolutionPolicy::Expand:
    case ResolutionPolicy::ShowAll:
      scaleX_ = scaleY_ = std::min(sx, sy);
      break;
    case ResolutionPolicy::ExactFit:
      scaleX_ = sx;
      scaleY_ = sy;
      break;
  }
  // Later code divides by the scales, so an empty frame falls back to 1.
  if (scaleX_ <= 0 || scaleY_ <= 0) scaleX_ = scaleY_ = 1;
}

bool GLView::showsWholeFrame() const {
  return policy_ == ResolutionPolicy::Expand || policy_ == ResolutionPolicy::NoBorder;
}

Size GLView::visibleSize() const {
  return showsWholeFrame() ? frameRectInPoints().size : design_;
}

Vec2 GLView::visibleOrigin() const {
  return showsWholeFrame() ? frameRectInPoints().origin : Vec2();
}

Rect GLView::frameRectInPoints() const {
  // In that example expand shows 1136 x 852 points, with its origin at y = (640 - 852) / 2 = -106.
  Size shown(frame_.width / scaleX_, frame_.height / scaleY_);
  return {(design_.width - shown.width) / 2, (design_.height - shown.height) / 2, shown.width,
          shown.height};
}

Vec2 GLView::convertToGL(Vec2 screenPx) const {
  Rect shown = frameRectInPoints();
  return {shown.minX() + screenPx.x / scaleX_,
          shown.minY() + (frame_.height - screenPx.y) / scaleY_};
}

}  // namespace rex
