// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "scene/Layer.h"
#include "scene/Scale9Sprite.h"

namespace rex {

// A push button over a nine-slice background. It takes touches one by one (priority -128, ahead
// of ordinary layers, swallowing what it claims): a touch that begins inside it highlights it,
// and lifting that touch inside it fires the action. Anchored at its centre; its content size is
// the preferred size.
class ControlButton : public Layer {
 public:
  static constexpr int kDefaultTouchPriority = -128;

  // Null for a null background.
  static RefPtr<ControlButton> create(RefPtr<Scale9Sprite> background);
  ControlButton();

  void setPreferredSize(Size size);
  Size preferredSize() const { return contentSize(); }
  // The action fired on touch-up inside.
  void onTouchUpInside(std::function<void()> action) { action_ = std::move(action); }
  // A disabled button claims no touch.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  bool isHighlighted() const { return highlighted_; }
  Scale9Sprite* background() const { return background_.get(); }

  // Whether the touch lies inside the button's box (and the button and its parents are shown).
  bool isTouchInside(const Touch* touch) const;

  bool onTouchBegan(Touch* touch) override;
  void onTouchMoved(Touch* touch) override;
  void onTouchEnded(Touch* touch) override;
  void onTouchCancelled(Touch* touch) override;

  const char* className() const override { return "ControlButton"; }
  std::string imageName() const override;

 private:
  void setHighlighted(bool on);
  void layoutBackground();

  RefPtr<Scale9Sprite> background_;
  std::function<void()> action_;
  bool enabled_ = true;
  bool highlighted_ = false;
};

}  // namespace rex
