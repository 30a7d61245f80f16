// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "base/RefPtr.h"
#include "render/Texture2D.h"

namespace rex {

// A picture inside a texture, as a sprite sheet describes it. The rectangle is in texture pixels
// (origin at the texture's top-left, y down) with the picture's own width and height; a rotated
// frame is stored turned 90 degrees clockwise, so in the texture it covers height x width.
// A trimmed frame lacks its transparent border: `originalSize` is the untrimmed size and `offset`
// (points, y up) the trimmed picture's centre relative to the untrimmed one's.
class SpriteFrame : public Ref {
 public:
  static RefPtr<SpriteFrame> create(RefPtr<Texture2D> texture, Rect rectInPixels, bool rotated,
                                    Vec2 offset, Size originalSize);
  // The whole texture as one frame.
  static RefPtr<SpriteFrame> createWithTexture(RefPtr<Texture2D> texture);

  Texture2D* texture() const { return texture_.get(); }
  const RefPtr<Texture2D>& textureRef() const { return texture_; }
  const Rect& rect() const { return rect_; }
  bool rotated() const { return rotated_; }
  Vec2 offset() const { return offset_; }
  Size originalSize() const { return originalSize_; }
  // The frame's name in its sprite sheet (empty for a frame made by hand).
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // The area the frame covers in the texture (width and height swapped when rotated).
  Rect textureRect() const;
  // Normalised texture coordinates of the picture's corners, in the order bl, br, tl, tr
  // (bottom-left as the picture is shown, rotation undone).
  std::array<Vec2, 4> cornerTexCoords() const;

 private:
  SpriteFrame() = default;

  RefPtr<Texture2D> texture_;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
  std::string name_;
};

}  // namespace rex
