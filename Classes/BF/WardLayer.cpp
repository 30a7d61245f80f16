// SPDX-License-Identifier: MIT
#include "BF/WardLayer.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "actions/Animate.h"
#include "audio/AudioEngine.h"
#include "base/Random.h"
#include "core/Touch.h"
#include "io/SpriteFrameCache.h"
#include "io/TextureCache.h"
#include "layout/BF_ward.h"
#include "scene/Animation.h"
#include "scene/ProgressTimer.h"
#include "scene/Sprite.h"

using namespace rex;
// Where the pictures are drawn to meet (assets/layout/BF_ward.json).
using namespace layout::BF_ward;

namespace {

// Runs the ward as a chain of phases. onTouchesBegan() picks a sprite into grabbed_,
// onTouchesMoved() drags it by the rule of the current phase_, and reaching the goal snaps it into
// place and starts the timed change to the next phase. Sprites are looked up by tag instead of
// being held, so removing or retagging one decides what later touches can find. grabbed_ is a
// plain pointer to a child and is cleared whenever a step takes the sprite over.
constexpr const char* kExpressionSheet = "BF_expression.plist";
constexpr const char* kBlinkFrame = "BF_BL1_expression_%02d.png";
constexpr const char* kCryFrame = "BF_KL1_expression_%02d.png";
constexpr int kBlinkFrames = 3, kCryFrames = 6;
constexpr float kExpressionFrameSeconds = 1.0f / 12;
constexpr const char* kHeadNormal = "KL_head_normal.png";
constexpr const char* kHeadOpenMouth = "KL_head_openMouse.png";

constexpr const char* kReminderSound = "mp3/YK2/YK2_least_sound.mp3";
constexpr const char* kMarkSound = "mp3/BF/BF_mark_sound.mp3";
constexpr const char* kThermometerSound = "mp3/BF/BF_tem_sound.mp3";
constexpr const char* kTemperatureSound = "mp3/BF/BF_showTem_sound.mp3";
constexpr const char* kIceSound = "mp3/BF/BF_bound_sound.mp3";
constexpr const char* kBlinkSound = "mp3/BF/BF_blink_sound.mp3";
constexpr const char* kPainSound = "mp3/BF_pain_sound.mp3";
constexpr const char* kSmileSound = "mp3/BF/BF_smile_sound.mp3";
constexpr const char* kInjectionSound = "mp3/JZ/JZ_inject_sound.mp3";
constexpr const char* kDrinkSound = "mp3/YK2/YK2_water_sound.mp3";

constexpr const char* kBlinkKey = "waitAnimation";
constexpr const char* kReminderKey = "thermometerAction";
constexpr float kFirstBlinkSeconds = 2;
constexpr float kReminderSeconds = 8;
constexpr float kReadingFrameSeconds = 2.0f / 3;
constexpr float kFadeSeconds = 0.5f;

// The thermometer at 9 slides under the arm at 10, and the ice targets at 12 stay in sight above a
// cube at 10.
constexpr int kMarkZ = 11, kThermometerZ = 9, kArmZ = 10, kIceZ = 10, kIceTargetZ = 12;
constexpr int kSyringeZ = 15;

// An area of the layout file: left, bottom, width, height.
constexpr Rect area(const float (&r)[4]) {
  return Rect(r[0], r[1], r[2], r[3]);
}
constexpr Rect kArmpitRect = area(kArmpitArea);
constexpr Rect kInjectionRect = area(kInjectionArea);
constexpr Rect kReadingRect(0, 0, kReadingSize.x, kReadingSize.y);

// Builds a new action on each call, so every target runs its own. For the injection site the
// running action is also state: siteBlinks() reads it.
RefPtr<RepeatForever> blinkingForever() {
  return RepeatForever::create(Blink::create(1.0f, 1));
}

}  // namespace

bool WardLayer::init() {
  if (!MiniGameLayer::init()) return false;
  // A working copy of the layout's points: moveIce() erases each one it fills, and the ice step is
  // over when none is left.
  icePoints_.assign(std::begin(kIcePoints), std::end(kIcePoints));
  return true;
}

void WardLayer::onEnter() {
  MiniGameLayer::onEnter();
  // The blink and cry frames are looked up in this sheet by name, so it is loaded before the first
  // blink is scheduled.
  SpriteFrameCache::instance().addSpriteFramesWithFile(kExpressionSheet);
  addSprite("BF_bg_2.png", {centreX(), visibleOrigin_.y + visibleSize_.height * 0.5f});
  addSprite("BF_water.png", kDripAt);
  addSprite("BF_bottle.png", kDripAt);
  if (Sprite* tail = addSprite("KL_tail.png", kTailAt, 0, kTailTag))
    tail->setAnchorPoint(kTailAnchor);
  addSprite("BF_body.png", kBodyAt, 0, kBodyTag);
  addSprite(kHeadNormal, kHeadAt, 0, kHeadTag);
  addSprite("BF_arm_down.png", kArmAt, kArmZ, kArmTag);
  addSprite("KL_eye_normal2.png", kEyeAt, 0, kEyeTag);
  addSprite(kThermometerImage, kThermometerHome, kThermometerZ, kThermometerTag);
  addSprite("warm1.png", kFaceFeverAt, 0, kFaceFeverTag);
  addSprite("warm2.png", kBodyFeverAt, 0, kBodyFeverTag);
  addBackButton();

  setTouchEnabled(true);
  phase_ = kThermometer;
  thermometerHintPending_ = true;
  schedule([this](float) { waitAnimation(); }, kBlinkKey, kFirstBlinkSeconds);
  // Repeats until grabThermometer() unschedules it by its key.
  schedule([this](float) { thermometerAction(); }, kReminderKey, kReminderSeconds);
}

void WardLayer::onExit() {
  grabbed_ = nullptr;
  // The eye frames hold the sheet's texture; let it go with the game.
  SpriteFrameCache::instance().removeSpriteFramesFromFile(kExpressionSheet);
  MiniGameLayer::onExit();
}

// Gives null both for a missing tag and for a child that is not a Sprite, so callers need a single
// check.
Sprite* WardLayer::sprite(int tag) const {
  return dynamic_cast<Sprite*>(getChildByTag(tag));
}

// Tells the two halves of the injection apart: true while the needle still has to reach the site,
// false once moveSyringe() has stopped the blinking. Visibility would not do as the test, because
// the blink itself keeps switching it. A missing site counts as not blinking.
bool WardLayer::siteBlinks() const {
  Node* site = getChildByTag(kTargetTag);
  return site && site->numberOfRunningActions() > 0;
}

// ------------------------------------------------------------------ Rex's face

void WardLayer::showHead(const char* image) {
  Sprite* head = sprite(kHeadTag);
  // A picture that cannot be loaded leaves the head as it was.
  if (auto texture = TextureCache::instance().addImage(image); head && texture)
    head->setSpriteFrame(SpriteFrame::createWithTexture(texture));
}

void WardLayer::playOnEye(const char* frameFormat, int frames, bool trailingPause) {
  Sprite* eye = sprite(kEyeTag);
  if (!eye) return;
  std::vector<RefPtr<SpriteFrame>> list;
  // Frame names count from 1, so three blink frames end in 01, 02 and 03. A missing frame is
  // skipped, and with none found the eye is left alone.
  for (int k = 1; k <= frames; ++k) {
    if (auto frame = SpriteFrameCache::instance().spriteFrameByName(numbered(frameFormat, k)))
      list.push_back(frame);
  }
  if (list.empty()) return;
  auto animate = Animate::create(Animation::create(std::move(list), kExpressionFrameSeconds), true);
  // The pause keeps the eye busy for another second, and a busy eye refuses new expressions. A
  // blink of 3 frames at 1/12 second thus blocks the next one for about 1.25 seconds, a cry of 6
  // frames for about 1.5.
  if (trailingPause)
    eye->runAction(Sequence::create({animate, DelayTime::create(1.0f)}));
  else
    eye->runAction(animate);
}

void WardLayer::eyeBlink() {
  Node* eye = getChildByTag(kEyeTag);
  // Any action on the eye counts as busy. The sound is skipped along with the frames, so the two
  // stay together.
  if (!eye || eye->numberOfRunningActions() > 0) return;
  playOnEye(kBlinkFrame, kBlinkFrames, true);
  AudioEngine::instance().playEffect(kBlinkSound);
}

void WardLayer::dinosaurCry() {
  Node* eye = getChildByTag(kEyeTag);
  if (!eye || eye->numberOfRunningActions() > 0) return;
  playOnEye(kCryFrame, kCryFrames, true);
  AudioEngine::instance().playEffect(kPainSound);
}

void WardLayer::dinosaurSmile() {
  Node* eye = getChildByTag(kEyeTag);
  // A busy eye also leaves the mouth as it was, since the head changes only after this check.
  if (!eye || eye->numberOfRunningActions() > 0) return;
  showHead(kHeadOpenMouth);
  playOnEye(kBlinkFrame, kBlinkFrames, false);
  AudioEngine::instance().playEffect(kSmileSound);
}

// Books itself again under the same key, dropping the old timer first so that the interval can
// change. The remainder is 0 to 4, which makes the next gap 5 to 9 seconds. The next blink is
// booked even when a busy eye refused this one.
void WardLayer::waitAnimation() {
  unschedule(kBlinkKey);
  eyeBlink();
  float next = 5 + static_cast<float>(rex::random().arc4random() % 5);
  schedule([this](float) { waitAnimation(); }, kBlinkKey, next);
}

void WardLayer::thermometerAction() {
  AudioEngine::instance().playEffect(kReminderSound);
  // The scales are absolute and end at 1, so repeated reminders do not add up. One round takes 0.9
  // seconds, well within the 8 between reminders.
  if (Node* thermometer = getChildByTag(kThermometerTag))
    thermometer->runAction(Sequence::create(
        {ScaleTo::create(0.3f, 1.15f), ScaleTo::create(0.3f, 0.85f), ScaleTo::create(0.3f, 1.0f)}));
}

// ------------------------------------------------------------------ touches

void WardLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
  if (touches.empty()) return;
  Vec2 p = touchPoint(touches.front());
  // The back button's press goes on to the tests below with the same touch.
  touchEndsAtBackButton(p);
  // A cry does not use up the press: grab() still runs, so a sprite lying over the head can be
  // picked up by the same touch.
  if ((phase_ == kThermometer || phase_ == kIce) && hitByTag(kHeadTag, p)) dinosaurCry();
  grab(p);
}

void WardLayer::grab(Vec2 p) {
  if (phase_ == kThermometer) {
    if (hitByTag(kThermometerTag, p)) grabThermometer();
  } else if (phase_ == kIce) {
    // Cubes already on Rex carry kPlacedCubeTag, so only the one in the tray can be taken.
    if (Node* cube = hitByTag(kTrayCubeTag, p)) grabbed_ = cube;
  } else if (phase_ == kInjection) {
    Node* rod = getChildByTag(kRodTag);
    // Before the needle is in, the rod or the barrel picks up the whole syringe, but grabbed_ is
    // the rod either way because onTouchesMoved() tests for it. Afterwards only the rod answers,
    // and the sound is made ready for the first push.
    if (siteBlinks()) {
      if (hitByTag(kRodTag, p) || hitByTag(kBarrelTag, p)) grabbed_ = rod;
    } else if (hitByTag(kRodTag, p)) {
      grabbed_ = rod;
      injectionSoundDue_ = true;
    }
  }
  grabCup(p);
}

void WardLayer::grabThermometer() {
  unschedule(kReminderKey);
  grabbed_ = getChildByTag(kThermometerTag);
  // The target and the ghost are laid out on the first grab only; they stay until the thermometer
  // is in place.
  if (!thermometerHintPending_) return;
  thermometerHintPending_ = false;
  AudioEngine::instance().playEffect(kMarkSound);
  if (Sprite* target = addSprite("BF_mark1.png", kArmpit, kMarkZ, kTargetTag))
    target->runAction(blinkingForever());
  addFadingSprite("BF_tem_0.png", kThermometerPlaced, kThermometerZ, kGhostTag, kFadeSeconds);
}

// The cup answers in every phase, but only exists in the last one.
void WardLayer::grabCup(Vec2 p) {
  Sprite* cup = sprite(kCupTag);
  if (!cup) return;
  // Until the cup has been at the mouth, a press on the cup or its water only starts a drag.
  if (cupNotYetOffered_) {
    if (hitByTag(kCupTag, p) || hitByTag(kWaterTag, p)) grabbed_ = cup;
    return;
  }
  Rect box = cup->boundingBox();
  // The doubled box keeps its origin, so it grows to the right and upwards only: a box of 100 by
  // 80 at (500, 270) answers from 500 to 700 and from 270 to 430. A press in the added margin
  // takes hold of the cup, one on the cup itself is the drink.
  Rect doubled(box.origin, Size(box.size.width * 2, box.size.height * 2));
  if (!doubled.containsPoint(p)) return;
  grabbed_ = cup;
  if (!box.containsPoint(p)) return;
  // A tap on the cup at the mouth: Rex drinks.
  if (auto texture = TextureCache::instance().addImage("22.png"))
    cup->setSpriteFrame(SpriteFrame::createWithTexture(texture));
  // No touch handler has a branch for this phase, and with grabbed_ cleared the lifting finger
  // cannot send the cup home.
  phase_ = kDrinking;
  grabbed_ = nullptr;
  setTouchEnabled(false);
  simulateDropper();
  AudioEngine::instance().playEffect(kDrinkSound);
}

void WardLayer::onTouchesMoved(const std::vector<Touch*>& touches) {
  if (touches.empty() || !grabbed_) return;
  Vec2 p = touchPoint(touches.front());
  if (phase_ == kThermometer && grabbed_ == getChildByTag(kThermometerTag)) {
    moveThermometer(p);
  } else if (phase_ == kIce && grabbed_ == getChildByTag(kTrayCubeTag)) {
    moveIce(p);
  } else if (phase_ == kInjection && grabbed_ == getChildByTag(kRodTag)) {
    // The syringe follows the finger's position, while the plunger takes only the sideways
    // distance since the previous touch point, so it does not jump to the finger.
    if (siteBlinks())
      moveSyringe(p);
    else
      pushPlunger(p.x - touchPoint(touches.front(), true).x);
  } else if (phase_ == kDrink && grabbed_ == getChildByTag(kCupTag)) {
    moveCup(p);
  }
}

void WardLayer::moveThermometer(Vec2 p) {
  grabbed_->setPosition(p);
  // Overlapping boxes are enough; the finger itself need not reach the armpit.
  if (!grabbed_->boundingBox().intersectsRect(kArmpitRect)) return;
  AudioEngine::instance().playEffect(kThermometerSound);
  // Touch stays off through the reading and its enlarged display, until progress2() turns it on
  // again.
  setTouchEnabled(false);
  grabbed_->setPosition(kThermometerPlaced);
  removeChildByTag(kTargetTag);
  removeChildByTag(kGhostTag);
  std::vector<RefPtr<SpriteFrame>> frames;
  for (int k = 1; k <= 3; ++k) {
    if (auto texture = TextureCache::instance().addImage(numbered("BF_tem_%d.png", k)))
      frames.push_back(SpriteFrame::create(texture, kReadingRect, false, {}, kReadingRect.size));
  }
  // With all three pictures loaded the climb takes 3 times 2/3, or 2 seconds, and with both pauses
  // showTemperature() comes after 3.
  grabbed_->runAction(Sequence::create(
      {DelayTime::create(0.5f), Animate::create(Animation::create(frames, kReadingFrameSeconds)),
       DelayTime::create(0.5f), CallFunc::create([this] { showTemperature(); })}));
  grabbed_ = nullptr;
}

void WardLayer::moveIce(Vec2 p) {
  grabbed_->setPosition(p);
  Rect box = grabbed_->boundingBox();
  // The first free point inside the cube's box wins, so when two are in reach the earlier in the
  // list is taken.
  auto point = std::find_if(icePoints_.begin(), icePoints_.end(),
                            [&](Vec2 q) { return box.containsPoint(q); });
  if (point != icePoints_.end()) {
    Vec2 at = *point;
    // The target is found by position because erasing shifts the list: once the first point is
    // gone, the second sits at index 0 while its target still has tag 201. Exact comparison works
    // as both positions come from the same layout values.
    for (int tag = kFirstIceTargetTag; tag <= kFirstIceTargetTag + 6; ++tag) {
      Node* target = getChildByTag(tag);
      if (target && target->position() == at) removeChild(target);
    }
    grabbed_->setPosition(at);
    // Retagged before the next cube is added, so that the tray tag finds the new one.
    grabbed_->setTag(kPlacedCubeTag);
    grabbed_ = nullptr;
    icePoints_.erase(point);
    addSprite(kIceImage, kTrayCubeAt, kIceZ, kTrayCubeTag);
    AudioEngine::instance().playEffect(kIceSound);
  }
  // The last placement has also put a spare cube in the tray, which iceCompleted() removes. With
  // no tray cube left to drag, this point is not reached again.
  if (icePoints_.empty()) iceCompleted();
}

void WardLayer::moveSyringe(Vec2 p) {
  for (int tag : {kRodTag, kBarrelTag, kDropsTag})
    if (Node* part = getChildByTag(tag)) part->setPosition(p);
  // The finger's position decides here, not the box of the syringe.
  if (!kInjectionRect.containsPoint(p)) return;
  for (int tag : {kRodTag, kBarrelTag, kDropsTag})
    if (Node* part = getChildByTag(tag)) part->setPosition(kSyringeIn);
  if (Node* site = getChildByTag(kTargetTag)) {
    // Stopping the blink switches the step from moving the syringe to pushing the plunger. The
    // site is hidden explicitly, since a blink can be stopped while it shows.
    site->stopAllActions();
    site->setVisible(false);
  }
  if (Sprite* barrel = sprite(kBarrelTag)) {
    if (auto texture = TextureCache::instance().addImage("BF_inject_inject2.2.png"))
      barrel->setSpriteFrame(SpriteFrame::createWithTexture(texture));
  }
  // The needle always says ouch once: in the cry, or on its own when the eyes are busy.
  Node* eye = getChildByTag(kEyeTag);
  if (eye && eye->numberOfRunningActions() == 0)
    dinosaurCry();
  else
    AudioEngine::instance().playEffect(kPainSound);
  // The touch that brought the needle in cannot push; the plunger needs a new press on the rod.
  grabbed_ = nullptr;
}

void WardLayer::pushPlunger(float dx) {
  if (dx >= 0) {
    // A push that pauses or goes back stops the sound; the next push starts it again.
    stopInjectionSound();
    injectionSoundDue_ = true;
    return;
  }
  if (injectionSoundDue_) {
    injectionSoundId_ = AudioEngine::instance().playEffect(kInjectionSound);
    injectionSoundDue_ = false;
  }
  // Pushes to the left add up over several moves and drags: with 46 points of travel, three moves
  // of -20 reach the end.
  grabbed_->setPosition(grabbed_->position().x + dx, grabbed_->position().y);
  if (grabbed_->position().x > kPushedRodX) return;
  setTouchEnabled(false);
  stopInjectionSound();
  for (int tag : {kRodTag, kBarrelTag, kDropsTag}) {
    // The parts are gone after 0.5 + 0.5 = 1 second, half a second before showBound() removes
    // them.
    if (Node* part = getChildByTag(tag))
      part->runAction(Sequence::create({DelayTime::create(0.5f), FadeOut::create(kFadeSeconds)}));
  }
  grabbed_ = nullptr;
  after(1.5f, [this] { showBound(); });
}

void WardLayer::stopInjectionSound() {
  AudioEngine::instance().stopEffect(injectionSoundId_);
}

void WardLayer::moveCup(Vec2 p) {
  grabbed_->setPosition(p);
  Node* water = getChildByTag(kWaterTag);
  if (water) water->setPosition(p + kWaterFromCup);
  // Snapping to the mouth happens once, at the first arrival.
  if (!cupNotYetOffered_ || !grabbed_->boundingBox().containsPoint(kMouth)) return;
  if (water) water->setPosition(kMouth);
  grabbed_->setPosition(kCupAtMouth);
  grabbed_ = nullptr;
  // From now on grabCup() takes a press on the cup as the drink.
  cupNotYetOffered_ = false;
}

void WardLayer::onTouchesEnded(const std::vector<Touch*>& /*touches*/) {
  letGo();
}

// A touch taken away (the game going to the background) lets go as a lifted finger does.
void WardLayer::onTouchesCancelled(const std::vector<Touch*>& /*touches*/) {
  letGo();
}

void WardLayer::letGo() {
  // A sprite that has reached its goal is no longer in grabbed_, so lifting the finger does not
  // undo the placement.
  if (!grabbed_) return;
  if (phase_ == kInjection) {
    // Once the needle is in, the rod stays in hand: a later drag anywhere goes on pushing.
    if (!siteBlinks()) return;
    stopInjectionSound();
    injectionSoundDue_ = true;
    for (int tag : {kRodTag, kBarrelTag, kDropsTag})
      if (Node* part = getChildByTag(tag)) part->setPosition(kSyringeHome);
  } else if (phase_ == kThermometer || phase_ == kIce) {
    grabbed_->setPosition(kDropSpot);
  } else if (phase_ == kDrink) {
    grabbed_->setPosition(kCupHome);
    if (Node* water = getChildByTag(kWaterTag)) water->setPosition(kWaterHome);
  }
  grabbed_ = nullptr;
}

// ------------------------------------------------------------------ the steps

void WardLayer::showTemperature() {
  Node* thermometer = getChildByTag(kThermometerTag);
  if (thermometer) {
    Vec2 middle(centreX(), visibleOrigin_.y + visibleSize_.height * 0.5f);
    // The reading grows for 0.5 seconds, holds for 1.5 and fades for 0.5, so the ice begins after
    // 2.5. The sound booked below falls at 1.2, while the reading stands still.
    thermometer->runAction(
        Sequence::create({Spawn::create({MoveTo::create(0.5f, middle), ScaleTo::create(0.5f, 2),
                                         RotateTo::create(0.5f, -5)}),
                          DelayTime::create(1.5f), FadeTo::create(0.5f, 0),
                          CallFunc::create([this] { progress2(); })}));
  }
  after(1.2f, [this] { showMusic(); });
}

void WardLayer::showMusic() {
  AudioEngine::instance().playEffect(kTemperatureSound);
}

void WardLayer::progress2() {
  removeChildByTag(kThermometerTag);
  addSprite(kIceImage, kTrayCubeAt, kIceZ, kTrayCubeTag);
  phase_ = kIce;
  for (int i = 0; i < static_cast<int>(std::size(kIcePoints)); ++i) {
    if (Sprite* target =
            addSprite("BF_mark1.png", kIcePoints[i], kIceTargetZ, kFirstIceTargetTag + i))
      target->runAction(blinkingForever());
  }
  // Touch returns last, when the phase, the cube and its targets are all in place.
  setTouchEnabled(true);
}

void WardLayer::iceCompleted() {
  removeChildByTag(kTrayCubeTag);
  for (int tag : {kFaceFeverTag, kBodyFeverTag})
    if (Node* sign = getChildByTag(tag)) sign->runAction(FadeOut::create(kFadeSeconds));
  // The smile comes after 0.5 seconds and the injection after 2.5. Touch stays on and the phase is
  // still kIce, so nothing can be grabbed but a press on the head can still make Rex cry; the
  // smile is then skipped if the eye is busy.
  if (Node* head = getChildByTag(kHeadTag))
    head->runAction(
        Sequence::create({DelayTime::create(0.5f), CallFunc::create([this] { dinosaurSmile(); }),
                          DelayTime::create(2.0f), CallFunc::create([this] { progress3(); })}));
}

void WardLayer::progress3() {
  // Reuses the tag of the thermometer's target, which moveThermometer() has removed. The blink has
  // to start with the site, as it marks the needle as not yet in.
  if (Sprite* site = addSprite("BF_inject_inject0.png", kInjectionSite, kSyringeZ, kTargetTag))
    site->runAction(blinkingForever());
  AudioEngine::instance().playEffect(kMarkSound);
  showHead(kHeadNormal);
  while (getChildByTag(kPlacedCubeTag)) removeChildByTag(kPlacedCubeTag);
  removeChildByTag(kTrayCubeTag);
  addFadingSprite("BF_drops.png", kSyringeHome, kSyringeZ, kDropsTag, kFadeSeconds);
  addFadingSprite("BF_inject_inject1.png", kSyringeHome, kSyringeZ, kRodTag, kFadeSeconds);
  addFadingSprite("BF_inject_inject2.1.png", kSyringeHome, kSyringeZ, kBarrelTag, kFadeSeconds);
  phase_ = kInjection;
}

void WardLayer::showBound() {
  for (int tag : {kRodTag, kBarrelTag, kDropsTag}) removeChildByTag(tag);
  addSprite("shui.png", kWaterHome, kSyringeZ, kWaterTag);
  addSprite("11.png", kCupHome, kSyringeZ, kCupTag);
  // grabCup() does not look at the phase, but dragging the cup and sending it home both need
  // kDrink.
  phase_ = kDrink;
  setTouchEnabled(true);
  cupNotYetOffered_ = true;
  showHead(kHeadOpenMouth);
}

void WardLayer::simulateDropper() {
  Node* water = getChildByTag(kWaterTag);
  if (!water) return;
  Vec2 at = water->position();
  removeChild(water);
  // The bar takes over the water's place and tag. Its fixed point is the left edge and only its
  // width changes, so it empties from the right: half is left after 1.5 of the 3 seconds.
  if (auto bar = ProgressTimer::create(Sprite::create("shui.png"))) {
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(100);
    bar->setPosition(at);
    addChild(bar, 0, kWaterTag);
    bar->runAction(ProgressFromTo::create(3.0f, 100, 0));
  }
  after(3.5f, [this] { close(); });
}

void WardLayer::close() {
  showHead(kHeadNormal);
  // Opens the mouth again if the eye is idle; otherwise the normal head set above stays.
  dinosaurSmile();
  removeChildByTag(kCupTag);
  after(1.0f, [this] { gameCompleted(); });
}
