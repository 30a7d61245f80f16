// SPDX-License-Identifier: MIT
#include "coach/HintHand.h"

#include <cmath>
#include <cstring>
#include <string>

#include "core/Director.h"
#include "scene/Layer.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
// The screen layer is at z-order 0, so a hint added at 1 is drawn over it.
constexpr int kAboveTheScreen = 1;  // the screen layer is the scene's only other child, at 0
constexpr const char* kOverlayClass = "CompletedLayer";
constexpr double kLookAgainSeconds = 0.25;  // while the coach sees nothing to do
constexpr double kTiltMoved = 0.15;         // g on x or y: more than a resting hand's jitter
// Coach_hand.png is placed by the tip of its pointing finger: 40, 8 of its 130 x 160 points.
const Vec2 kFingertip(40.0f / 130, 1 - 8.0f / 160);

// Looks only at the screen's direct children and compares the exact class name, so an overlay
// nested deeper is not found.
bool hasOverlay(const Node& screen) {
  for (const RefPtr<Node>& child : screen.children()) {
    if (std::strcmp(child->className(), kOverlayClass) == 0) return true;
  }
  return false;
}
}  // namespace

// The hint for a screen is recognised among its siblings by type and by the screen it watches. A
// repeated call returns before a second hand is built, and the coach it brought is destroyed with
// the argument.
void HintHand::attach(Layer* screen, std::unique_ptr<Coach> coach, float idleSeconds) {
  Node* scene = screen ? screen->parent() : nullptr;
  if (!scene || !coach) return;
  for (const RefPtr<Node>& child : scene->children()) {
    auto* hint = dynamic_cast<HintHand*>(child.get());
    if (hint && hint->screen() == screen) return;
  }
  RefPtr<HintHand> hint(new HintHand(screen, std::move(coach), idleSeconds));
  hint->addPictures();
  scene->addChild(hint, kAboveTheScreen);
}

HintHand::HintHand(Layer* screen, std::unique_ptr<Coach> coach, float idleSeconds)
    : screen_(screen),
      coach_(std::move(coach)),
      idleSeconds_(idleSeconds),
      nextPlay_(idleSeconds) {}

void HintHand::addPictures() {
  // Returns a plain pointer that stays valid because the child list keeps the sprite. A null
  // result is kept in the pictures, and the mime skips it.
  auto add = [this](const char* image) -> Sprite* {
    auto sprite = Sprite::create(image);
    if (!sprite) return nullptr;
    sprite->setVisible(false);
    addChild(sprite);
    return sprite.get();
  };
  pictures_.ring = add("Coach_ring.png");
  pictures_.tablet = add("Coach_tablet.png");
  pictures_.arrow = add("Coach_tiltArrow.png");
  pictures_.rollArrow = add("Coach_rollArrow.png");
  // Added last, so that the hand is drawn over the ring.
  pictures_.hand = add("Coach_hand.png");
  if (pictures_.hand) pictures_.hand->setAnchorPoint(kFingertip);
}

void HintHand::onEnter() {
  Node::onEnter();
  // Both readings start from the moment of entry, so touches begun earlier and the way the device
  // is already held do not count as play.
  touchesSeen_ = Director::instance().input().touchesBegun();
  tiltSeen_ = Director::instance().input().lastAcceleration();
  scheduleUpdate();
}

void HintHand::onExit() {
  unscheduleUpdate();
  Node::onExit();
}

bool HintHand::playable() const {
  return !Director::instance().isTransitioning() && screen_->isRunning() &&
         screen_->isTouchEnabled() && !hasOverlay(*screen_);
}

bool HintHand::childActed() {
  InputDispatcher& input = Director::instance().input();
  // The counter catches a tap that began and ended between two frames, while the active count
  // keeps a long press from running up idle time.
  bool touched = input.touchesBegun() != touchesSeen_ || input.activeTouchCount() > 0;
  touchesSeen_ = input.touchesBegun();
  const Acceleration& tilt = input.lastAcceleration();
  bool tilted =
      std::fabs(tilt.x - tiltSeen_.x) > kTiltMoved || std::fabs(tilt.y - tiltSeen_.y) > kTiltMoved;
  // The reference moves only once the threshold is passed, so a slow tilt adds up: from 0,
  // readings of 0.05 and 0.10 change nothing, and 0.16 counts. Storing each reading would miss it.
  if (tilted) tiltSeen_ = tilt;
  return touched || tilted;
}

void HintHand::update(float dt) {
  // childActed() comes first because it also updates the last seen values, which then keep up
  // while the screen cannot be played.
  if (childActed() || !playable()) {
    hide();
    idle_ = 0;
    nextPlay_ = idleSeconds_;
    return;
  }
  idle_ += dt;
  if (idle_ >= nextPlay_) playNext();
}

void HintHand::playNext() {
  std::optional<Gesture> gesture = coach_->next(Sight::ofRunningScene());
  if (!gesture) {  // nothing to do yet: look again in a moment
    hide();
    // idle_ runs on, so the next time is set on the same clock: 5 s idle with no gesture asks
    // again at 5.25 s.
    nextPlay_ = idle_ + kLookAgainSeconds;
    return;
  }
  Director& director = Director::instance();
  Rect visible(director.visibleOrigin().x, director.visibleOrigin().y, director.visibleSize().width,
               director.visibleSize().height);
  float seconds = GestureMime::play(*gesture, pictures_, visible);
  showing_ = true;
  // The coach is asked afresh for each play. A tap lasts 2.1 s, so one started at 5 s is followed
  // by the next request at 9.6 s.
  nextPlay_ = idle_ + seconds + kRepeatPause;
}

void HintHand::hide() {
  if (!showing_) return;
  GestureMime::stop(pictures_);
  showing_ = false;
}
