// SPDX-License-Identifier: MIT
#include "YK/YK_FilingRepair.h"

#include <cmath>
#include <string>
#include <vector>

#include "YK/YK_FilingLayer.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "io/TextureCache.h"
#include "scene/Animation.h"
#include "scene/Sprite.h"

using namespace rex;
using namespace yk_filing;

namespace {
constexpr const char* kDrillTapSound = "mp3/YK/buya/sound_TapDrill.mp3";
constexpr const char* kDrillMoveSound = "mp3/YK/buya/sound_drillMove.mp3";
constexpr const char* kDrillToothSound = "mp3/YK/buya/sound_drillTooth.mp3";
constexpr const char* kBiteSound = "mp3/YK/YK2_drillInMouse_sound.mp3";
constexpr const char* kFillerSound = "mp3/YK/buya/sound_filler.mp3";
constexpr const char* kLampSound = "mp3/YK/buya/sound_laser.mp3";
constexpr const char* kApplause = "sound_guzhang.mp3";  // at the top of the resources

constexpr float kDrillSoundWhileMoving = 0.3f;  // seconds between drill sounds, held
constexpr float kDrillSoundOffTooth = 1;        // and after it has left the cavity
constexpr float kLampSoundSeconds = 1;
constexpr float kBiteDelay = 0.25f;
// A contact has lasted long enough once the clock's whole seconds have gone on by more than
// this: between just over 1 s and 2 s of touching.
constexpr double kRestSeconds = 1;

AudioEngine& audio() {
  return AudioEngine::instance();
}

// Frames 1..count of an animation, each the rectangle (0, 0, w, h) of its own picture.
RefPtr<Animation> framesOf(const std::string& prefix, int count, float w, float h) {
  std::vector<RefPtr<SpriteFrame>> frames;
  const Rect rect(0, 0, w, h);
  for (int k = 1; k <= count; ++k) {
    if (auto texture = TextureCache::instance().addImage(prefix + std::to_string(k) + ".png"))
      frames.push_back(SpriteFrame::create(texture, rect, false, {}, rect.size));
  }
  return frames.empty() ? nullptr : Animation::create(std::move(frames), kFrameSeconds);
}

// Delay, fade out, then maybe a step.
RefPtr<Action> fadeAway(float delay, std::function<void()> then = nullptr) {
  std::vector<RefPtr<FiniteTimeAction>> steps = {DelayTime::create(delay),
                                                 FadeOut::create(kFadeSeconds)};
  if (then) steps.push_back(CallFunc::create(std::move(then)));
  return Sequence::create(std::move(steps));
}
}  // namespace

void YK_FilingRepair::release() {
  drillSpin_ = nullptr;
  lampLight_ = nullptr;
}

// The drill ------------------------------------------------------------------------------------

void YK_FilingRepair::showDrill() {
  layer_.setTouchEnabled(true);
  layer_.removeChildByTag(kPipeTag);
  layer_.removeChildByTag(kGunTag);
  Sprite* body =
      layer_.addFadingSprite("YK_fill_drill1.png", kDrillHome, 11, kDrillTag, kFadeSeconds);
  if (body) {
    body->setAnchorPoint(kDrillAnchor);
    if (Sprite* head = layer_.addFadingSprite("YK_fill_drill2.png", kDrillHeadAt, 0, kDrillHeadTag,
                                              kFadeSeconds, body)) {
      if ((drillSpin_ = Sprite::create("YK_fill_drillAction1.png"))) {
        drillSpin_->setPosition(kSpinAt);
        drillSpin_->setVisible(false);
        head->addChild(drillSpin_);
      }
    }
  }
  layer_.phase_ = YK_FilingLayer::Phase::Drill;
}

void YK_FilingRepair::drillAction() {
  if (auto animation = framesOf("YK_fill_drillAction", 3, kSpinFrameWidth, kSpinFrameHeight))
    drillSpin_->runAction(RepeatForever::create(Animate::create(animation)));
}

void YK_FilingRepair::playDrillSound() {
  audio().stopEffect(drillMoveSound_);
  drillMoveSound_ = audio().playEffect(kDrillMoveSound);
}

void YK_FilingRepair::drill(Vec2 finger) {
  const Vec2 bit = finger + kBitFromFinger;
  Node* cavity = layer_.tagged(kCavityTag);
  // The tongue is tested first: the dinosaur bites before the bit can reach the cavity.
  if (kBiteZone.containsPoint(bit) && layer_.mouthOpen_) {
    audio().playEffect(kBiteSound);
    layer_.after(kBiteDelay, [this] { layer_.closeMouth(); });
    layer_.unschedule("Timing");
    layer_.mouthOpen_ = false;
    return;
  }
  if (cavity && cavity->boundingBox().containsPoint(bit)) {
    if (cavity->userFlag()) return;
    startTiming(cavity);
    layer_.unschedule("playDrillSound");
    audio().stopEffect(drillMoveSound_);
    drillToothSound_ = audio().playEffect(kDrillToothSound);
    if (drillSpin_ && !drillSpin_->isVisible()) {
      drillSpin_->setVisible(true);
      drillAction();
    }
    return;
  }
  stopTiming(cavity);
  if (drillSpin_ && drillSpin_->isVisible()) {
    stopSpin();
    drillMoveSound_ = audio().playEffect(kDrillMoveSound);
    layer_.schedule([this](float) { playDrillSound(); }, "playDrillSound", kDrillSoundOffTooth);
  }
}

void YK_FilingRepair::stopSpin() {
  drillSpin_->stopAllActions();
  drillSpin_->setVisible(false);
  audio().stopEffect(drillToothSound_);
}

void YK_FilingRepair::drillBitten() {
  // A drilling the finger began on the cavity after the bite ends with it: the mouth shuts on
  // the drill, and the cavity is never drilled behind it.
  stopTiming(layer_.tagged(kCavityTag));
  layer_.unschedule("playDrillSound");
  audio().stopEffect(drillMoveSound_);
  // A bit still turning on the tooth a moment ago stops as the drill goes back to its place.
  if (drillSpin_ && drillSpin_->isVisible()) stopSpin();
}

void YK_FilingRepair::drilled() {
  Node* cavity = layer_.tagged(kCavityTag);
  if (!cavity || !cavity->userFlag()) return;
  if (auto clean = TextureCache::instance().addImage("YK_fill_hole2.png"))
    static_cast<Sprite*>(cavity)->setTexture(clean);
  layer_.setTouchEnabled(false);
  if (drillSpin_) {
    drillSpin_->stopAllActions();
    drillSpin_->removeFromParent();
  }
  layer_.grabbed_ = nullptr;
  if (Node* body = layer_.tagged(kDrillTag)) {
    if (Node* head = body->getChildByTag(kDrillHeadTag)) head->runAction(fadeAway(kFadeSeconds));
    body->runAction(fadeAway(kFadeSeconds, [this] { showFiller(); }));
  } else {
    showFiller();
  }
}

// Resting on a target --------------------------------------------------------------------------

void YK_FilingRepair::startTiming(Node* target) {
  target->setUserFlag(true);
  begin_ = rex::clock().timeOfDay();
  layer_.schedule([this](float) { Timing(); }, "Timing");
}

void YK_FilingRepair::stopTiming(Node* target) {
  if (!target || !target->userFlag()) return;
  target->setUserFlag(false);
  layer_.unschedule("Timing");
}

void YK_FilingRepair::Timing() {
  // Whole seconds of the time of day only, as a wall clock with a seconds hand would show them.
  double elapsed = std::floor(rex::clock().timeOfDay()) - std::floor(begin_);
  rex::log("-----%f", elapsed);
  if (elapsed <= kRestSeconds) return;
  if (layer_.phase_ == YK_FilingLayer::Phase::Drill) {
    audio().stopEffect(drillToothSound_);
    layer_.unschedule("Timing");
    drilled();
  } else if (layer_.phase_ == YK_FilingLayer::Phase::Lamp) {
    layer_.unschedule("playLaserSound");
    audio().stopEffect(lampSound_);
    layer_.unschedule("Timing");
    cured();
  }
}

// The filler -----------------------------------------------------------------------------------

void YK_FilingRepair::showFiller() {
  layer_.removeChildByTag(kDrillTag);
  layer_.addFadingSprite("YK_fill_filler2.png", kFillerHome, 11, kPlungerTag, kFadeSeconds);
  layer_.addFadingSprite("YK_fill_filler1.png", kFillerHome, 11, kTubeTag, kFadeSeconds);
  layer_.phase_ = YK_FilingLayer::Phase::Filler;
  layer_.setTouchEnabled(true);
}

// The tube goes onto the cavity with one touch; after that its plunger can be taken.
void YK_FilingRepair::attachFiller(Vec2 p) {
  auto* tube = static_cast<Sprite*>(layer_.tagged(kTubeTag));
  Node* plunger = layer_.tagged(kPlungerTag);
  if (!tube || !plunger) return;
  if (tube->boundingBox().containsPoint(p) && plunger->position() == kFillerHome) {
    audio().playEffect(MiniGameLayer::kButtonSound);
    if (auto attached = TextureCache::instance().addImage("YK_fill_filler1.1.png"))
      tube->setTexture(attached);
    fillerHome_ = tube->getPointByAnchorPoint(kTubeNozzle, layer_.cavityAt_);
    tube->setPosition(fillerHome_);
    plunger->setPosition(fillerHome_);
    layer_.grabbed_ = nullptr;
  }
  if (plunger->position() == kFillerHome) return;
  Rect r = plunger->boundingBox();
  if (Rect(r.origin.x + kThumbRestLeft, r.origin.y, kThumbRestWidth, kThumbRestHeight)
          .containsPoint(p)) {
    layer_.grabbed_ = plunger;
    plungerGrabbed_ = true;
  }
}

// Pushed far enough, the next level move to the left presses the filling in.
void YK_FilingRepair::pushPlunger(float dx) {
  Node* plunger = layer_.tagged(kPlungerTag);
  if (plungerGrabbed_ && plunger && plunger->position().x < fillerHome_.x - kPushedIn) {
    layer_.setTouchEnabled(false);
    audio().playEffect(kFillerSound);
    if (Sprite* filling =
            layer_.addSprite("YK_fill_cream1.png", layer_.cavityAt_, 0, kFillingTag)) {
      filling->setOpacity(0);
      filling->runAction(
          Sequence::create({FadeIn::create(kFadeSeconds), DelayTime::create(kFadeSeconds)}));
    }
    if (Node* tube = layer_.tagged(kTubeTag)) tube->runAction(fadeAway(0.3f));
    if (Node* cavity = layer_.tagged(kCavityTag)) cavity->runAction(FadeOut::create(kFadeSeconds));
    plunger->runAction(fadeAway(0.3f, [this] { showLaser(); }));
    return;
  }
  Node* grabbed = layer_.grabbed_;
  grabbed->setPosition(grabbed->position() + Vec2(dx, 0));
}

// The curing lamp ------------------------------------------------------------------------------

void YK_FilingRepair::showLaser() {
  for (int tag : {kTubeTag, kPlungerTag, kFillingTag}) layer_.removeChildByTag(tag);
  layer_.addSprite("YK_fill_cream4.png", layer_.cavityAt_, 0, kFillingTag);
  layer_.removeChildByTag(kCavityTag);
  if (Sprite* lamp =
          layer_.addFadingSprite("YK_fill_laser.png", kLampHome, 11, kLampTag, kFadeSeconds)) {
    if ((lampLight_ = Sprite::create("YK_fill_laserLight.png"))) {
      lampLight_->setPosition(kLightAt);
      lampLight_->setVisible(false);
      lamp->addChild(lampLight_);
    }
  }
  layer_.phase_ = YK_FilingLayer::Phase::Lamp;
  layer_.setTouchEnabled(true);
  layer_.grabbed_ = nullptr;
}

// The lamp hums on: each sound plays out while the next one starts.
void YK_FilingRepair::playLaserSound() {
  lampSound_ = audio().playEffect(kLampSound);
}

void YK_FilingRepair::cure() {
  auto* lamp = static_cast<Sprite*>(layer_.grabbed_);
  Node* filling = layer_.tagged(kFillingTag);
  if (!filling) return;
  Vec2 l = lamp->getPointByAnchorPoint(kBeamPoint);
  if (Rect(l.x - kBeamWidth, l.y, kBeamWidth, kBeamHeight).containsPoint(filling->position())) {
    if (!filling->userFlag()) startTiming(filling);
  } else {
    stopTiming(filling);
  }
}

void YK_FilingRepair::cured() {
  auto* filling = static_cast<Sprite*>(layer_.tagged(kFillingTag));
  if (!filling || !filling->userFlag()) return;
  if (auto hard = TextureCache::instance().addImage("YK_fill_cream5.png"))
    filling->setTexture(hard);
  layer_.setTouchEnabled(false);
  if (lampLight_) lampLight_->runAction(FadeOut::create(kFadeSeconds));
  if (Node* lamp = layer_.tagged(kLampTag)) lamp->runAction(FadeOut::create(kFadeSeconds));
  audio().playEffect(kApplause);
  layer_.after(1, [this] { layer_.gameCompleted(); });
}

// Touches --------------------------------------------------------------------------------------

void YK_FilingRepair::touchBegan(Vec2 p) {
  auto hit = [&](int tag) { return layer_.hitByTag(tag, p); };
  switch (layer_.phase_) {
    case YK_FilingLayer::Phase::Drill:
      if (!layer_.mouthOpen_) return;
      if (Node* body = hit(kDrillTag)) {
        layer_.grabbed_ = body;
        audio().playEffect(kDrillTapSound);
        layer_.schedule([this](float) { playDrillSound(); }, "playDrillSound",
                        kDrillSoundWhileMoving);
      }
      return;
    case YK_FilingLayer::Phase::Filler:
      attachFiller(p);
      return;
    case YK_FilingLayer::Phase::Lamp:
      if (Node* lamp = hit(kLampTag)) {
        layer_.grabbed_ = lamp;
        if (lampLight_) lampLight_->setVisible(true);
        lampSound_ = audio().playEffect(kLampSound);
        layer_.schedule([this](float) { playLaserSound(); }, "playLaserSound", kLampSoundSeconds);
      }
      return;
    default:
      return;
  }
}

void YK_FilingRepair::touchMoved(Vec2 finger, Vec2 delta) {
  switch (layer_.phase_) {
    case YK_FilingLayer::Phase::Drill:
      drill(finger);
      return;
    case YK_FilingLayer::Phase::Filler:
      // Only a strictly leftward, level move pushes; any other does nothing at all.
      if (delta.x < 0 && std::fabs(delta.y) < kLevelMove) pushPlunger(delta.x);
      return;
    case YK_FilingLayer::Phase::Lamp:
      cure();
      return;
    default:
      return;
  }
}

// A contact flag left set by lifting the finger over the target is cleared by the next move
// of the tool off it.
void YK_FilingRepair::touchEnded() {
  Node* grabbed = layer_.grabbed_;
  switch (layer_.phase_) {
    case YK_FilingLayer::Phase::Drill:
      if (drillSpin_) stopSpin();
      grabbed->setPosition(kDrillHome);
      layer_.unschedule("playDrillSound");
      layer_.unschedule("Timing");
      audio().stopEffect(drillMoveSound_);
      return;
    case YK_FilingLayer::Phase::Lamp:
      grabbed->setPosition(kLampHome);
      if (lampLight_) lampLight_->setVisible(false);
      layer_.unschedule("playLaserSound");
      layer_.unschedule("Timing");
      audio().stopEffect(lampSound_);
      return;
    default:
      return;  // the plunger stays where it is
  }
}
