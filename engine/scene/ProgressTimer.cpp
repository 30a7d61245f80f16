// SPDX-License-Identifier: MIT
#include "scene/ProgressTimer.h"

#include <algorithm>

#include "render/DrawList.h"

namespace rex {

// Draws a bar-shaped part of a sprite that is held by reference and not added as a child, so only
// its texture, picture area, colour and opacity are used. The setters clamp midpoint, rate and
// percentage, which lets shownRect() work in the unit square. draw() scales that part to points,
// cuts it to the sprite's picture and adds one quad. The content size is taken from the sprite in
// setSprite().
RefPtr<ProgressTimer> ProgressTimer::create(RefPtr<Sprite> sprite) {
  if (!sprite) return nullptr;
  auto timer = makeRef<ProgressTimer>();
  timer->setSprite(std::move(sprite));
  return timer;
}

ProgressTimer::ProgressTimer() {
  setAnchorPoint({0.5f, 0.5f});
}

void ProgressTimer::setSprite(RefPtr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  setContentSize(sprite_ ? sprite_->contentSize() : Size());
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
  midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
  rate_ = {std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f)};
}

void ProgressTimer::setPercentage(float percent) {
  percentage_ = std::clamp(percent, 0.0f, 100.0f);
}

std::string ProgressTimer::imageName() const {
  return sprite_ ? sprite_->imageName() : std::string();
}

Rect ProgressTimer::shownRect() const {
  const float alpha = percentage_ / 100;
  // Along each axis the bar covers (1 - rate) + rate * alpha of the content, centred on the
  // midpoint and pushed back inside [0, 1] where it would stick out.
  auto span = [&](float mid, float rate, float& lo, float& hi) {
    // With midpoint 0, rate 1 and 25 percent, half is 0.125: the span -0.125..0.125 is pushed to
    // 0..0.25, a bar growing from the left.
    float half = ((1 - rate) + rate * alpha) / 2;
    lo = mid - half;
    hi = mid + half;
    if (lo < 0) hi -= lo, lo = 0;
    if (hi > 1) lo -= hi - 1, hi = 1;
    // The span is at most 1 long, so only rounding can leave lo below 0 here.
    lo = std::max(lo, 0.0f);
  };
  float x0, x1, y0, y1;
  span(midpoint_.x, rate_.x, x0, x1);
  span(midpoint_.y, rate_.y, y0, y1);
  return {x0, y0, x1 - x0, y1 - y0};
}

void ProgressTimer::draw(DrawList& list, const AffineTransform& nodeToWorld, uint8_t opacity) {
  if (!sprite_ || !sprite_->texture() || opacity == 0) return;
  const Size size = contentSize();
  const Rect unit = shownRect();
  const Rect drawn = sprite_->drawnRect();
  // The shown part of the content, cut to where the picture actually is (trimmed frames).
  float x0 = std::max(unit.minX() * size.width, drawn.minX());
  float x1 = std::min(unit.maxX() * size.width, drawn.maxX());
  float y0 = std::max(unit.minY() * size.height, drawn.minY());
  float y1 = std::min(unit.maxY() * size.height, drawn.maxY());
  // An empty cut, as at 0 percent with rate 1, adds no quad; the size checks also keep texAt from
  // dividing by zero.
  if (x1 <= x0 || y1 <= y0 || drawn.size.width <= 0 || drawn.size.height <= 0) return;

  const auto uv = sprite_->texCoords();
  // Blends the four corner coordinates, which already carry flips and rotation, so a cropped bar
  // needs no special case for either.
  auto texAt = [&](float x, float y) {
    float fx = (x - drawn.minX()) / drawn.size.width;
    float fy = (y - drawn.minY()) / drawn.size.height;
    Vec2 bottom = uv[0] + (uv[1] - uv[0]) * fx;
    Vec2 top = uv[2] + (uv[3] - uv[2]) * fx;
    return bottom + (top - bottom) * fy;
  };
  const Color3B c = sprite_->color();
  const uint8_t a = uint8_t(unsigned(opacity) * sprite_->opacity() / 255);
  auto vertex = [&](float x, float y) {
    Vec2 p = nodeToWorld.apply({x, y});
    Vec2 t = texAt(x, y);
    return Vertex{p.x, p.y, t.x, t.y, c.r, c.g, c.b, a};
  };
  list.addQuad(sprite_->texture(),
               {vertex(x0, y0), vertex(x1, y0), vertex(x0, y1), vertex(x1, y1)});
}

}  // namespace rex
