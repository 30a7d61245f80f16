// SPDX-License-Identifier: MIT
#pragma once

#include "base/Geometry.h"

namespace rex {

enum class ResolutionPolicy {
  // One scale, the smaller of the two: the whole design area shows, centred, and the visible
  // area grows past it on the other axis (negative origin there), so no bar is left.
  Expand,
  NoBorder,  // one scale, the larger of the two: the design area covers the frame, the rest is cut
  ShowAll,   // one scale, the smaller: the whole design area shows, with bars
  ExactFit,  // each axis its own scale: the design area is stretched over the frame
};

// The drawing surface as the game sees it: the frame (pixels) and the design resolution
// (points) mapped onto it by a policy. Hosts own it and hand it to the director.
class GLView {
 public:
  // Until told otherwise: a 1136 x 640 frame showing a 1136 x 640 design area.
  GLView() = default;
  virtual ~GLView() = default;

  void setFrameSize(float width, float height);
  Size frameSize() const { return frame_; }
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  Size designResolutionSize() const { return design_; }
  ResolutionPolicy resolutionPolicy() const { return policy_; }

  // Pixels per design point.
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // What the frame shows, in design points: under no-border the part of the design area left
  // uncut, under expand the design area and the margin around it; the design area otherwise.
  Size visibleSize() const;
  Vec2 visibleOrigin() const;
  Rect visibleRect() const { return {visibleOrigin(), visibleSize()}; }
  // The design-space rectangle that the whole frame shows (under show-all it takes in the bars).
  Rect frameRectInPoints() const;
  // Screen pixels (origin top-left, y down) to GL design points.
  Vec2 convertToGL(Vec2 screenPx) const;

 private:
  void updateScale();
  // The visible area is the whole frame (no bars around it).
  bool showsWholeFrame() const;

  Size frame_{1136, 640};
  Size design_{1136, 640};
  ResolutionPolicy policy_ = ResolutionPolicy::Expand;
  float scaleX_ = 1, scaleY_ = 1;
};

}  // namespace rex
