// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "base/RefPtr.h"
#include "render/Texture2D.h"
#include "scene/Node.h"
#include "scene/SpriteFrame.h"

namespace rex {

// A picture: a rectangle of a texture (or a sprite frame of a sheet), anchored at its centre by
// default. Its content size is the picture's untrimmed size in points (1 texture pixel = 1
// point). Drawn as one quad, tinted by its colour, with its displayed opacity as alpha.
class Sprite : public Node {
 public:
  // A sprite with no picture yet (draws nothing).
  static RefPtr<Sprite> create();
  // The whole image of a resource file through the texture cache; null when it cannot be
  // loaded (the cache logs it).
  static RefPtr<Sprite> create(const std::string& imageName);
  // A rectangle of the image, in image pixels from its top-left corner.
  static RefPtr<Sprite> create(const std::string& imageName, Rect rect);
  // A frame of the sprite-frame cache; null (and the cache's log line) when it is absent.
  static RefPtr<Sprite> createWithSpriteFrameName(const std::string& frameName);
  static RefPtr<Sprite> createWithSpriteFrame(RefPtr<SpriteFrame> frame);
  static RefPtr<Sprite> createWithTexture(RefPtr<Texture2D> texture);
  static RefPtr<Sprite> createWithTexture(RefPtr<Texture2D> texture, Rect rect);
  Sprite();

  // Changes the texture and keeps the texture rectangle (a sprite without a picture takes the
  // whole texture).
  void setTexture(RefPtr<Texture2D> texture);
  Texture2D* texture() const { return texture_.get(); }
  // Shows that rectangle of the texture (pixels from its top-left); the content size becomes
  // its size.
  void setTextureRect(Rect rect);
  // As above for a packed picture: stored turned clockwise, trimmed from `untrimmedSize`.
  void setTextureRect(Rect rect, bool rotated, Size untrimmedSize);
  Rect textureRect() const { return rect_; }
  bool isTextureRectRotated() const { return rotated_; }

  // The display frame: texture, rectangle, trim and content size all come from the frame.
  void setSpriteFrame(RefPtr<SpriteFrame> frame);
  // The frame of that name in the sprite-frame cache; nothing changes when it is absent.
  void setSpriteFrame(const std::string& frameName);
  // The frame shown (made from the texture rectangle when none was set).
  RefPtr<SpriteFrame> spriteFrame() const;
  // Whether the sprite shows that frame's picture (same texture, rectangle and trim).
  bool isFrameDisplayed(const SpriteFrame* frame) const;

  // Mirror images (the content size and bounding box do not change).
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  // Hit points of instruments, in the parent's space, scale and rotation ignored (w, h =
  // content size):
  // the point of the sprite at normalised a: position + (a - anchor) * (w, h).
  Vec2 getPointByAnchorPoint(Vec2 a) const;
  // The position that puts the point at a onto p, for a sprite anchored at its centre:
  // p + ((0.5, 0.5) - a) * (w, h).
  Vec2 getPointByAnchorPoint(Vec2 a, Vec2 p) const;
  // Makes the content point under p (parent space) the anchor; the position is not changed.
  void ResetAnchorPoint(Vec2 p);
  // The centre of the content in the parent's space: position + ((0.5, 0.5) - anchor) * (w, h).
  Vec2 getMiddlePoint() const;

  // The content-space rectangle the picture covers (smaller than the content when trimmed).
  Rect drawnRect() const;
  // Texture coordinates of the drawn rectangle's corners (bl, br, tl, tr) with flips applied.
  std::array<Vec2, 4> texCoords() const;

  const char* className() const override { return "Sprite"; }
  std::string imageName() const override { return imageName_; }

 protected:
  void draw(DrawList& list, const AffineTransform& nodeToWorld, uint8_t opacity) override;
  void setImageName(std::string name) { imageName_ = std::move(name); }

 private:
  RefPtr<Texture2D> texture_;
  RefPtr<SpriteFrame> frame_;  // the display frame, when one was set
  Rect rect_;                  // in texture pixels, the picture's own width and height
  bool rotated_ = false;
  Vec2 offset_;  // trimmed picture's centre from the untrimmed one's, points, y up
  bool flippedX_ = false, flippedY_ = false;
  std::string imageName_;
};

}  // namespace rex
