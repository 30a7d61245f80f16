// SPDX-License-Identifier: MIT
#include "MiniGameLayer.h"

#include <cstdio>

#include "CompletedLayer.h"
#include "Navigation.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "coach/HintHand.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "core/Transition.h"
#include "io/TextureCache.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
// Gives a mini-game its way out and the tools it builds its screen with. The back key, the back
// button's pulse and a finished game all end in goBack, where leaving_ lets one of them replace
// the scene. The button and the completion get there through timed actions, so either can come due
// after another has already left. The visible area must be recorded before addBackButton or the
// centring helpers read it; init does this, and a game may do it again on entering the stage.
constexpr float kPulseSeconds = 0.2f;
constexpr float kBackToDepartmentSeconds = 0.5f;
constexpr float kOverlaySeconds = 2.5f;  // the overlay shows this long before the game leaves

RefPtr<BoxedInt> boxed(EntryReason reason) {
  return BoxedInt::create(static_cast<int>(reason));
}
}  // namespace

bool MiniGameLayer::init() {
  recordVisibleArea();
  setKeypadEnabled(true);
  return true;
}

void MiniGameLayer::recordVisibleArea() {
  visibleSize_ = Director::instance().visibleSize();
  visibleOrigin_ = Director::instance().visibleOrigin();
}

void MiniGameLayer::addBackButton() {
  addSprite(kBackImage, {visibleOrigin_.x + 60, visibleOrigin_.y + visibleSize_.height - 60},
            frame().backButtonZOrder, frame().backButtonTag);
}

bool MiniGameLayer::touchEndsAtBackButton(Vec2 p) {
  Node* back = hitByTag(frame().backButtonTag, p);
  if (!back) return false;
  // Touches go off at the hit, not when the screen leaves: the pulse takes 0.2 + 0.2 = 0.4 seconds
  // before goBack runs, and a second tap in that time would start another.
  setTouchEnabled(false);
  AudioEngine::instance().playEffect(kButtonSound);
  back->runAction(
      Sequence::create({ScaleTo::create(kPulseSeconds, 1.1f), ScaleTo::create(kPulseSeconds, 1.0f),
                        CallFunc::create([this] { goBack(boxed(EntryReason::Left)); })}));
  // False also comes back for a hit when this game goes on after it, so a caller can't read it as
  // a miss.
  return !frame().touchGoesOnAfterBack;
}

void MiniGameLayer::keyBackClicked() {
  goBack(boxed(EntryReason::Left));
}

void MiniGameLayer::goBack(RefPtr<BoxedInt> reason) {
  // The back key, the back button's pulse and the completion's delay may all ask; one leaves.
  if (leaving_) return;
  leaving_ = true;
  // A null box counts as leaving early, never as completed.
  int entryReason = reason ? reason->value() : static_cast<int>(EntryReason::Left);
  Director::instance().replaceScene(
      TransitionCrossFade::create(kBackToDepartmentSeconds, Navigation::department(entryReason)));
}

void MiniGameLayer::gameCompleted() {
  // A completion due while the screen already fades back (the back key came first) stays away.
  if (leaving_) return;
  if (frame().applauseOnCompletion) AudioEngine::instance().playEffect(kApplause);
  setTouchEnabled(false);
  if (auto overlay = CompletedLayer::create()) addChild(overlay, frame().overlayZOrder);
  // The return is timed on this layer and not on the overlay, so the game still leaves when no
  // overlay could be made.
  after(kOverlaySeconds, [this] { goBack(boxed(EntryReason::Completed)); });
}

void MiniGameLayer::onEnter() {
  Layer::onEnter();
  if (entry().coach) HintHand::attach(this, entry().coach(), HintHand::kGameIdleSeconds);
}

void MiniGameLayer::onExit() {
  TextureCache::instance().removeUnusedTextures();
  Layer::onExit();
}

Sprite* MiniGameLayer::addSprite(const std::string& image, Vec2 at, int z, int tag, Node* parent) {
  auto sprite = Sprite::create(image);
  if (!sprite) return nullptr;
  sprite->setPosition(at);
  (parent ? parent : this)->addChild(sprite, z, tag);
  // The parent holds the sprite from here on; the plain pointer owns nothing and must not be used
  // once the node is gone.
  return sprite.get();
}

Sprite* MiniGameLayer::addFadingSprite(const std::string& image, Vec2 at, int z, int tag,
                                       float seconds, Node* parent) {
  Sprite* sprite = addSprite(image, at, z, tag, parent);
  if (sprite) {
    sprite->setOpacity(0);
    sprite->runAction(FadeIn::create(seconds));
  }
  return sprite;
}

void MiniGameLayer::after(float seconds, std::function<void()> step) {
  runAction(Sequence::create({DelayTime::create(seconds), CallFunc::create(std::move(step))}));
}

void MiniGameLayer::showImage(Sprite* sprite, const std::string& image) {
  if (!sprite) return;
  if (auto texture = TextureCache::instance().addImage(image)) {
    sprite->setTexture(texture);
    // Without a new rectangle the sprite would go on showing an area measured for its former
    // picture.
    sprite->setTextureRect(Rect({0, 0}, texture->contentSize()));
  }
}

std::string MiniGameLayer::numbered(const char* format, int n) {
  // Room for 63 characters and the terminator; snprintf cuts a longer name short.
  char name[64];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

Vec2 MiniGameLayer::touchPoint(const Touch* touch, bool previous) const {
  return convertToNodeSpace(previous ? touch->previousLocation() : touch->location());
}

Node* MiniGameLayer::hitByTag(int tag, Vec2 p) const {
  Node* node = getChildByTag(tag);
  return node && node->boundingBox().containsPoint(p) ? node : nullptr;
}

void MiniGameLayer::swapPicture(int tag, const std::string& image) {
  showImage(dynamic_cast<Sprite*>(getChildByTag(tag)), image);
}

void MiniGameLayer::eyeMove(Node* firstPupil, Node* secondPupil) {
  // Remainders 0, 1 and 2 become -10, 0 and 10. The cast comes before the subtraction, as an
  // unsigned 0 - 10 would wrap round to a huge number.
  auto step = [] { return float(int(rex::random().arc4random() % 3) * 10 - 10); };
  float dx = step();
  float dy = step();
  for (Node* pupil : {firstPupil, secondPupil}) {
    if (!pupil) continue;
    // Home is wherever the pupil stands at the call, so a glance should start with both pupils at
    // rest; it lasts 0.3 + 0.6 + 0.3 = 1.2 seconds.
    Vec2 home = pupil->position();
    pupil->runAction(Sequence::create({MoveTo::create(0.3f, home + Vec2(dx, dy)),
                                       DelayTime::create(0.6f), MoveTo::create(0.3f, home)}));
  }
}

void MiniGameLayer::eyeMove1(Vec2 p, Node* pupil, Vec2 rest) {
  if (!pupil) return;
  // Measured from the rest, so the pupil looks 10 points that way and never leaves its eye
  // (from its moved place, a finger beside it threw it far out).
  float d = p.distance(rest);
  // A finger exactly on the rest gives no direction and would divide by zero, so the pupil stays
  // as it is. Otherwise, with rest (100, 100) and p (130, 140), d is 50 and the pupil goes to
  // (106, 108), 10 points away.
  if (d == 0) return;
  pupil->setPosition(rest + (p - rest) * (10 / d));
}
