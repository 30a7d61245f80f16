// SPDX-License-Identifier: MIT
#include "scene/SpriteFrame.h"

namespace rex {

// Builds sprite frames and turns a frame's pixel rectangle into texture coordinates. The rectangle
// is kept unrotated; textureRect swaps its sides for a rotated frame, and cornerTexCoords divides
// that area by the texture's pixel size.
RefPtr<SpriteFrame> SpriteFrame::create(RefPtr<Texture2D> texture, Rect rectInPixels, bool rotated,
                                        Vec2 offset, Size originalSize) {
  RefPtr<SpriteFrame> f(new SpriteFrame);
  f->texture_ = std::move(texture);
  f->rect_ = rectInPixels;
  f->rotated_ = rotated;
  f->offset_ = offset;
  f->originalSize_ = originalSize;
  return f;
}

RefPtr<SpriteFrame> SpriteFrame::createWithTexture(RefPtr<Texture2D> texture) {
  if (!texture) return nullptr;
  // Read before the move below, which empties the parameter.
  Size s = texture->contentSize();
  return create(std::move(texture), Rect({0, 0}, s), false, {}, s);
}

Rect SpriteFrame::textureRect() const {
  if (!rotated_) return rect_;
  // A rotated 30x50 picture at (10, 20) covers x 10 to 60 and y 20 to 50.
  return {rect_.origin, Size(rect_.size.height, rect_.size.width)};
}

std::array<Vec2, 4> SpriteFrame::cornerTexCoords() const {
  // Without a texture the divisor is 1, so the pixel values come through unchanged.
  float tw = texture_ ? float(texture_->pixelsWide()) : 1.0f;
  float th = texture_ ? float(texture_->pixelsHigh()) : 1.0f;
  Rect r = textureRect();
  float left = r.minX() / tw, right = r.maxX() / tw;
  float top = r.minY() / th, bottom = r.maxY() / th;
  if (!rotated_) return {{{left, bottom}, {right, bottom}, {left, top}, {right, top}}};
  // Turned clockwise in the texture: the picture's left column lies along the area's top row.
  return {{{left, top}, {left, bottom}, {right, top}, {right, bottom}}};
}

}  // namespace rex
