// SPDX-License-Identifier: MIT
#include "scene/ControlButton.h"

#include "core/Touch.h"

namespace rex {

namespace {
// Turns touches into button presses: a touch claimed by onTouchBegan() drives the highlight while
// it moves and fires the action if it ends inside. Each of these steps asks isTouchInside() and
// enabled_ afresh, so hiding or disabling the button in mid-press stops the action. The content
// size is the one size kept; the background is laid out from it.
constexpr Color3B kNormal{255, 255, 255};
constexpr Color3B kHighlighted{200, 200, 200};  // a pressed button darkens a little
}  // namespace

RefPtr<ControlButton> ControlButton::create(RefPtr<Scale9Sprite> background) {
  if (!background) return nullptr;
  auto button = makeRef<ControlButton>();
  button->background_ = background;
  button->addChild(background);
  // background_ must be set by now, since layoutBackground() does nothing without it.
  button->setPreferredSize(background->preferredSize());
  return button;
}

ControlButton::ControlButton() {
  // Undoes the design-area size the Layer constructor gave.
  setContentSize({});
  setAnchorPoint({0.5f, 0.5f});
  setTouchMode(TouchMode::OneByOne);
  setTouchPriority(kDefaultTouchPriority);
  setSwallowsTouches(true);
  // Enabled last, with mode, priority and swallowing settled; registration itself waits for
  // onEnter().
  setTouchEnabled(true);
}

void ControlButton::setPreferredSize(Size size) {
  setContentSize(size);
  layoutBackground();
}

void ControlButton::layoutBackground() {
  if (!background_) return;
  Size s = contentSize();
  background_->setPreferredSize(s);
  background_->setPosition(s.width / 2, s.height / 2);
}

void ControlButton::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) setHighlighted(false);
}

void ControlButton::setHighlighted(bool on) {
  highlighted_ = on;
  if (background_) background_->setColor(on ? kHighlighted : kNormal);
}

bool ControlButton::isTouchInside(const Touch* touch) const {
  if (!touch) return false;
  // A hidden ancestor hides the button too, though its own flag still says visible.
  for (const Node* n = this; n; n = n->parent())
    if (!n->isVisible()) return false;
  // boundingBox() is in the parent's space, so the touch must be as well.
  Vec2 p = parent() ? parent()->convertToNodeSpace(touch->location()) : touch->location();
  return boundingBox().containsPoint(p);
}

bool ControlButton::onTouchBegan(Touch* touch) {
  if (!enabled_ || !isTouchInside(touch)) return false;
  setHighlighted(true);
  return true;
}

void ControlButton::onTouchMoved(Touch* touch) {
  setHighlighted(enabled_ && isTouchInside(touch));
}

void ControlButton::onTouchEnded(Touch* touch) {
  bool inside = enabled_ && isTouchInside(touch);
  setHighlighted(false);
  if (!inside || !action_) return;
  // The action may remove the button or set a new action: both stay alive for the call.
  RefPtr<ControlButton> keep(this);
  auto action = action_;
  action();
}

void ControlButton::onTouchCancelled(Touch*) {
  setHighlighted(false);
}

std::string ControlButton::imageName() const {
  return background_ ? background_->imageName() : std::string();
}

}  // namespace rex
