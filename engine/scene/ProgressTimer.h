// SPDX-License-Identifier: MIT
#pragma once

#include "scene/Sprite.h"

namespace rex {

// Shows part of a sprite as a bar. Percentage 0..100 of the sprite is shown, growing from the
// midpoint (normalised content coordinates) along the axes the bar change rate selects: rate
// (1, 0) with midpoint (0, 0.5) is a bar that fills from its left edge; an axis with rate 0 is
// always shown whole.
class ProgressTimer : public Node {
 public:
  enum class Type { Bar };

  // Null for a null sprite.
  static RefPtr<ProgressTimer> create(RefPtr<Sprite> sprite);
  ProgressTimer();

  void setType(Type type) { type_ = type; }
  Type type() const { return type_; }
  void setMidpoint(Vec2 midpoint);
  Vec2 midpoint() const { return midpoint_; }
  void setBarChangeRate(Vec2 rate);
  Vec2 barChangeRate() const { return rate_; }
  // Clamped to 0..100.
  void setPercentage(float percent);
  float percentage() const { return percentage_; }
  Sprite* sprite() const { return sprite_.get(); }
  void setSprite(RefPtr<Sprite> sprite);

  // The shown part in normalised content coordinates.
  Rect shownRect() const;

  const char* className() const override { return "ProgressTimer"; }
  std::string imageName() const override;

 protected:
  void draw(DrawList& list, const AffineTransform& nodeToWorld, uint8_t opacity) override;

 private:
  RefPtr<Sprite> sprite_;
  Type type_ = Type::Bar;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 rate_{1, 1};
  float percentage_ = 0;
};

}  // namespace rex
