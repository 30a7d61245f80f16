// SPDX-License-Identifier: MIT
#include "scene/Sprite.h"

#include <utility>

#include "io/SpriteFrameCache.h"
#include "io/TextureCache.h"
#include "render/DrawList.h"

namespace rex {

// Shows a rectangle of a texture as one quad, possibly a trimmed or rotated sprite frame. Texture,
// rectangle, rotation, offset and content size together describe the picture; setTexture(),
// setTextureRect() and setSpriteFrame() keep them in step and decide whether the frame is
// remembered. drawnRect() then says where the picture lies in the content and texCoords() which
// texels it takes, and draw() joins the two.
RefPtr<Sprite> Sprite::create() {
  return makeRef<Sprite>();
}

RefPtr<Sprite> Sprite::create(const std::string& imageName) {
  auto texture = TextureCache::instance().addImage(imageName);
  if (!texture) return nullptr;
  auto sprite = createWithTexture(std::move(texture));
  // Comes after the texture is set, since setTexture() stores the texture's own name.
  sprite->setImageName(imageName);
  return sprite;
}

RefPtr<Sprite> Sprite::create(const std::string& imageName, Rect rect) {
  auto texture = TextureCache::instance().addImage(imageName);
  if (!texture) return nullptr;
  auto sprite = createWithTexture(std::move(texture), rect);
  sprite->setImageName(imageName);
  return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName) {
  auto frame = SpriteFrameCache::instance().spriteFrameByName(frameName);
  if (!frame) return nullptr;
  auto sprite = createWithSpriteFrame(std::move(frame));
  sprite->setImageName(frameName);
  return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(RefPtr<SpriteFrame> frame) {
  if (!frame) return nullptr;
  auto sprite = makeRef<Sprite>();
  sprite->setSpriteFrame(std::move(frame));
  return sprite;
}

RefPtr<Sprite> Sprite::createWithTexture(RefPtr<Texture2D> texture) {
  if (!texture) return nullptr;
  auto sprite = makeRef<Sprite>();
  sprite->setTexture(std::move(texture));
  return sprite;
}

RefPtr<Sprite> Sprite::createWithTexture(RefPtr<Texture2D> texture, Rect rect) {
  if (!texture) return nullptr;
  auto sprite = makeRef<Sprite>();
  sprite->setTexture(std::move(texture));
  // Has to follow setTexture(), which gives a new sprite the whole texture as its rectangle.
  sprite->setTextureRect(rect);
  return sprite;
}

Sprite::Sprite() {
  setAnchorPoint({0.5f, 0.5f});
}

void Sprite::setTexture(RefPtr<Texture2D> texture) {
  // Read before the texture is replaced: only the first texture sets the rectangle. A later swap
  // keeps the rectangle, rotation, offset and content size.
  bool hadPicture = texture_ != nullptr;
  texture_ = std::move(texture);
  // The remembered frame describes the old texture, so spriteFrame() must not return it any more.
  frame_ = nullptr;
  imageName_ = texture_ ? texture_->name() : std::string();
  if (!hadPicture && texture_) setTextureRect(Rect({0, 0}, texture_->contentSize()));
}

void Sprite::setTextureRect(Rect rect) {
  // With the untrimmed size equal to the rectangle's, the picture fills the content exactly.
  setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(Rect rect, bool rotated, Size untrimmedSize) {
  rect_ = rect;
  rotated_ = rotated;
  offset_ = {};
  frame_ = nullptr;
  setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(RefPtr<SpriteFrame> frame) {
  // A null frame leaves the present picture in place.
  if (!frame) return;
  texture_ = frame->textureRef();
  rect_ = frame->rect();
  rotated_ = frame->rotated();
  offset_ = frame->offset();
  setContentSize(frame->originalSize());
  imageName_ = !frame->name().empty() ? frame->name() : texture_ ? texture_->name() : std::string();
  // Moved last, because the lines above still read from the frame.
  frame_ = std::move(frame);
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  if (auto frame = SpriteFrameCache::instance().spriteFrameByName(frameName)) {
    setSpriteFrame(frame);
    // The name used for the lookup wins over the one the frame carries.
    imageName_ = frameName;
  }
}

RefPtr<SpriteFrame> Sprite::spriteFrame() const {
  if (frame_) return frame_;
  if (!texture_) return nullptr;
  // Without a remembered frame, one is built from the present state on each call and not stored.
  return SpriteFrame::create(texture_, rect_, rotated_, offset_, contentSize());
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
  // Compares by value, so a different frame object showing the same area of the same texture also
  // matches. The original size is not compared.
  return frame && frame->texture() == texture_.get() && frame->rect() == rect_ &&
         frame->rotated() == rotated_ && frame->offset() == offset_;
}

Vec2 Sprite::getPointByAnchorPoint(Vec2 a) const {
  Size s = contentSize();
  Vec2 anchor = anchorPoint();
  // In the parent's space, ignoring scale and rotation: at x 50 with anchor 0.5 and width 100, a.x
  // = 1 gives 100.
  return {position().x + (a.x - anchor.x) * s.width, position().y + (a.y - anchor.y) * s.height};
}

Vec2 Sprite::getPointByAnchorPoint(Vec2 a, Vec2 p) const {
  Size s = contentSize();
  // The centre the content would have if its point a lay at p; the sprite's own position and
  // anchor play no part. With width 100, a.x = 0 and p.x = 0 give 50.
  return {p.x + (0.5f - a.x) * s.width, p.y + (0.5f - a.y) * s.height};
}

// Picks the anchor that falls on p under the present position and anchor, leaving the position as
// it is. At x 50 with anchor 0.5 and width 100, p.x = 75 gives 0.75.
void Sprite::ResetAnchorPoint(Vec2 p) {
  Size s = contentSize();
  Vec2 anchor = anchorPoint();
  // An axis without extent has no point to pick: its anchor stays.
  if (s.width != 0) anchor.x += (p.x - position().x) / s.width;
  if (s.height != 0) anchor.y += (p.y - position().y) / s.height;
  setAnchorPoint(anchor);
}

Vec2 Sprite::getMiddlePoint() const {
  Size s = contentSize();
  Vec2 anchor = anchorPoint();
  return {position().x + (0.5f - anchor.x) * s.width, position().y + (0.5f - anchor.y) * s.height};
}

Rect Sprite::drawnRect() const {
  Size content = contentSize();
  Size picture = rect_.size;
  // Flipping mirrors the whole content, so the trim offset changes side too. Content 100, picture
  // 60 and offset 5 start at 25, or at 15 when flipped.
  Vec2 offset(flippedX_ ? -offset_.x : offset_.x, flippedY_ ? -offset_.y : offset_.y);
  return {(content.width - picture.width) / 2 + offset.x,
          (content.height - picture.height) / 2 + offset.y, picture.width, picture.height};
}

std::array<Vec2, 4> Sprite::texCoords() const {
  // Falls back to 1 so that the divisions below hold without a texture.
  float tw = texture_ && texture_->pixelsWide() > 0 ? float(texture_->pixelsWide()) : 1.0f;
  float th = texture_ && texture_->pixelsHigh() > 0 ? float(texture_->pixelsHigh()) : 1.0f;
  // The area in the texture: a picture stored turned clockwise covers height x width.
  Size area = rotated_ ? Size(rect_.size.height, rect_.size.width) : rect_.size;
  float left = rect_.origin.x / tw, right = (rect_.origin.x + area.width) / tw;
  float top = rect_.origin.y / th, bottom = (rect_.origin.y + area.height) / th;
  // Corners in the order bl, br, tl, tr of the picture as shown (v = 0 is the top row).
  std::array<Vec2, 4> uv;
  // Turned clockwise, the picture's top edge lies along the right side of the stored area, so its
  // top-left corner is found at (right, top).
  if (!rotated_)
    uv = {{{left, bottom}, {right, bottom}, {left, top}, {right, top}}};
  else
    uv = {{{left, top}, {left, bottom}, {right, top}, {right, bottom}}};
  // Flips swap corners of the picture as shown, after rotation is resolved, so they work alike for
  // turned and upright pictures.
  if (flippedX_) {
    std::swap(uv[0], uv[1]);
    std::swap(uv[2], uv[3]);
  }
  if (flippedY_) {
    std::swap(uv[0], uv[2]);
    std::swap(uv[1], uv[3]);
  }
  return uv;
}

void Sprite::draw(DrawList& list, const AffineTransform& nodeToWorld, uint8_t opacity) {
  if (!texture_ || opacity == 0) return;
  Rect r = drawnRect();
  std::array<Vec2, 4> uv = texCoords();
  Color3B c = color();
  auto vertex = [&](float x, float y, Vec2 t) {
    Vec2 p = nodeToWorld.apply({x, y});
    return Vertex{p.x, p.y, t.x, t.y, c.r, c.g, c.b, opacity};
  };
  // The corners go in the order bl, br, tl, tr, matching texCoords().
  list.addQuad(texture_.get(),
               {vertex(r.minX(), r.minY(), uv[0]), vertex(r.maxX(), r.minY(), uv[1]),
                vertex(r.minX(), r.maxY(), uv[2]), vertex(r.maxX(), r.maxY(), uv[3])});
}

}  // namespace rex
