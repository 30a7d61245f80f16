// SPDX-License-Identifier: MIT
#include "scene/Scale9Sprite.h"

#include <algorithm>

#include "io/TextureCache.h"
#include "render/DrawList.h"

namespace rex {

// Builds a picture from up to nine quads so that it can be resized without distorting its corners.
// The create overloads end in createWithTexture(), which settles the source rectangle, then the
// insets, then the content size. Resizing changes only the content size; draw() cuts source and
// destination anew with slice() on each call, once for columns and once for rows.
RefPtr<Scale9Sprite> Scale9Sprite::create(const std::string& imageName) {
  return create(imageName, Rect(), Rect());
}

RefPtr<Scale9Sprite> Scale9Sprite::create(const std::string& imageName, Rect rect) {
  return create(imageName, rect, Rect());
}

RefPtr<Scale9Sprite> Scale9Sprite::create(const std::string& imageName, Rect rect, Rect capInsets) {
  auto texture = TextureCache::instance().addImage(imageName);
  if (!texture) return nullptr;
  auto sprite = createWithTexture(std::move(texture), rect, capInsets);
  // Replaces the texture's own name, stored by createWithTexture(), with the name that was asked
  // for.
  sprite->imageName_ = imageName;
  return sprite;
}

RefPtr<Scale9Sprite> Scale9Sprite::createWithTexture(RefPtr<Texture2D> texture, Rect rect,
                                                     Rect capInsets) {
  if (!texture) return nullptr;
  auto sprite = makeRef<Scale9Sprite>();
  // A rectangle without area stands for the whole texture.
  if (rect.size.width <= 0 || rect.size.height <= 0) rect = Rect({0, 0}, texture->contentSize());
  // The name is read before the next line moves the pointer away.
  sprite->imageName_ = texture->name();
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  // Must follow the assignment of rect_, since the insets are clamped against its size.
  sprite->setCapInsets(capInsets);
  sprite->setContentSize(rect.size);
  return sprite;
}

Scale9Sprite::Scale9Sprite() {
  setAnchorPoint({0.5f, 0.5f});
}

void Scale9Sprite::setCapInsets(Rect insets) {
  const Size s = rect_.size;
  // For a 30 x 30 picture this gives a 10 x 10 centre starting at (10, 10).
  if (insets == Rect()) insets = Rect(s.width / 3, s.height / 3, s.width / 3, s.height / 3);
  // Kept inside the picture.
  insets.origin.x = std::clamp(insets.origin.x, 0.0f, s.width);
  insets.origin.y = std::clamp(insets.origin.y, 0.0f, s.height);
  // The origin is clamped first because it limits the size: in a width of 30, x 25 with width 10
  // becomes width 5, and the end slice is 0 wide, not negative.
  insets.size.width = std::clamp(insets.size.width, 0.0f, s.width - insets.origin.x);
  insets.size.height = std::clamp(insets.size.height, 0.0f, s.height - insets.origin.y);
  insets_ = insets;
}

namespace {
// Splits a source length into fixed start, stretching middle and fixed end, and the destination
// length the same way: the ends keep their size (shrunk together when the destination is too
// short for them) and the middle takes the rest.
struct Slices {
  float src[3];
  float dst[3];
};

// Source 30 cut 10/10/10 becomes 10/80/10 for a destination of 100. For a destination of 10 the
// ends need 20, so k is 0.5 and the result is 5/0/5.
Slices slice(float srcLength, float start, float middle, float dstLength) {
  Slices s{{start, middle, srcLength - start - middle}, {}};
  float ends = s.src[0] + s.src[2];
  if (dstLength >= ends) {
    s.dst[0] = s.src[0];
    s.dst[1] = dstLength - ends;
    s.dst[2] = s.src[2];
  } else {
    float k = ends > 0 ? dstLength / ends : 0;
    s.dst[0] = s.src[0] * k;
    s.dst[1] = 0;
    s.dst[2] = s.src[2] * k;
  }
  return s;
}
}  // namespace

void Scale9Sprite::draw(DrawList& list, const AffineTransform& nodeToWorld, uint8_t opacity) {
  if (!texture_ || opacity == 0) return;
  const Size size = contentSize();
  // At least 1, because the texture coordinates are divided by it.
  const float tw = float(std::max(1, texture_->pixelsWide()));
  const float th = float(std::max(1, texture_->pixelsHigh()));
  const Slices cols = slice(rect_.size.width, insets_.minX(), insets_.size.width, size.width);
  // Rows counted from the picture's top, as the texture is; drawn from the top down.
  const Slices rows = slice(rect_.size.height, insets_.minY(), insets_.size.height, size.height);
  const Color3B c = color();
  auto vertex = [&](float x, float y, float u, float v) {
    Vec2 p = nodeToWorld.apply({x, y});
    return Vertex{p.x, p.y, u, v, c.r, c.g, c.b, opacity};
  };

  // srcY grows down the texture while dstTop falls from the top of the content, as y points up in
  // node space.
  float srcY = rect_.minY();
  float dstTop = size.height;
  for (int row = 0; row < 3; ++row) {
    const float sh = rows.src[row], dh = rows.dst[row];
    float srcX = rect_.minX();
    float dstX = 0;
    for (int col = 0; col < 3; ++col) {
      const float sw = cols.src[col], dw = cols.dst[col];
      // Slices without extent are skipped, but the offsets below still advance past them.
      if (sw > 0 && sh > 0 && dw > 0 && dh > 0) {
        float u0 = srcX / tw, u1 = (srcX + sw) / tw;
        float vTop = srcY / th, vBottom = (srcY + sh) / th;
        float y0 = dstTop - dh, y1 = dstTop;
        list.addQuad(texture_.get(),
                     {vertex(dstX, y0, u0, vBottom), vertex(dstX + dw, y0, u1, vBottom),
                      vertex(dstX, y1, u0, vTop), vertex(dstX + dw, y1, u1, vTop)});
      }
      srcX += sw;
      dstX += dw;
    }
    srcY += sh;
    dstTop -= dh;
  }
}

}  // namespace rex
