// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "render/Texture2D.h"
#include "scene/Node.h"

namespace rex {

// A nine-slice picture: the corners keep their size, the edges stretch along one axis and the
// centre along both, so the picture can take any preferred size. Rectangles are in image pixels
// from the top-left: `rect` is the part of the image used, `capInsets` the stretching centre
// within it (an empty one: the middle third each way). Anchored at its centre.
class Scale9Sprite : public Node {
 public:
  // Null when the image cannot be loaded (the texture cache logs it).
  static RefPtr<Scale9Sprite> create(const std::string& imageName);
  static RefPtr<Scale9Sprite> create(const std::string& imageName, Rect rect);
  static RefPtr<Scale9Sprite> create(const std::string& imageName, Rect rect, Rect capInsets);
  static RefPtr<Scale9Sprite> createWithTexture(RefPtr<Texture2D> texture, Rect rect,
                                                Rect capInsets);
  Scale9Sprite();

  // The drawn size in points (the content size).
  void setPreferredSize(Size size) { setContentSize(size); }
  Size preferredSize() const { return contentSize(); }
  void setCapInsets(Rect insets);
  Rect capInsets() const { return insets_; }
  Rect rect() const { return rect_; }
  Texture2D* texture() const { return texture_.get(); }
  // The size of `rect`: what the picture measures unstretched.
  Size originalSize() const { return rect_.size; }

  const char* className() const override { return "Scale9Sprite"; }
  std::string imageName() const override { return imageName_; }

 protected:
  void draw(DrawList& list, const AffineTransform& nodeToWorld, uint8_t opacity) override;

 private:
  RefPtr<Texture2D> texture_;
  Rect rect_;
  Rect insets_;
  std::string imageName_;
};

}  // namespace rex
