// SPDX-License-Identifier: MIT
#include "JZ/JZ_InjectLayer.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <string>

#include "Test.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "base/Random.h"
#include "core/Touch.h"
#include "layout/JZ_inject.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
namespace place = layout::JZ_inject;

constexpr float kGravity = -10.0f;
constexpr int kCottonZ = 11;
constexpr int kWetPatchZ = 8;
constexpr float kFade = 0.5f;
constexpr float kBlinkSeconds = 1.0f;
constexpr unsigned kBlinksEach = 2;
constexpr float kMusicDelay = 0.5f;
constexpr int kWetAt = 30;            // the rub count at which the mark turns wet
constexpr int kRubSoundEvery = 10;    // a swish at each tenth of the way down
constexpr float kCleanPause = 1.0f;   // from the clean mark to the cotton ball going
constexpr float kCottonGone = 1.0f;   // from the cotton ball faded out to the syringe
constexpr float kSyringeFade = 0.5f;  // after the dose: a pause, then the syringe fades
constexpr float kDosePause = 1.5f;    // from the dose to the bandage
constexpr float kSnap = 0.3f;         // the bandage turns straight
constexpr float kDressedPause = 0.5f;

constexpr const char* kMarkSound = "mp3/BF/BF_mark_sound.mp3";
constexpr const char* kRubSound = "mp3/JZ/JZ_cashangkou.mp3";
constexpr const char* kNeedleSound = "mp3/BF_pain_sound.mp3";
constexpr const char* kInjectionSound = "mp3/JZ/JZ_inject_sound.mp3";
constexpr const char* kBandageSound = "mp3/JZ/JZ_bound_sound.mp3";
constexpr const char* kDockedBarrelImage = "JZ_inject_inject2.2.png";

// The finger docks the syringe while it is inside this area, tested kDockShift to its left.
constexpr Rect kDockArea(place::kDockArea[0], place::kDockArea[1], place::kDockArea[2],
                         place::kDockArea[3]);
}  // namespace

void JZ_InjectLayer::onEnter() {
  PhysicsGameLayer::onEnter();
  startStage(kShapeFile);
  soundArmed_ = true;
  world()->SetGravity(b2Vec2(0.0f, kGravity));
  world()->SetAllowSleeping(true);
  addScreenWalls();

  addSprite("JZ_bg.png", visibleCentre());
  addSprite("JZ_PP.png", visibleCentre());
  addSprite("JZ_mark.png", place::kMarkAt, 0, kMarkTag);
  blinkMark();
  rubCount_ = kRubs;
  addBody(addSprite("JZ_Nose_cottonBall1.png", place::kCottonAt, kCottonZ, kCottonTag),
          "JZ_cottonBall");
  addBackButton();
  setTouchEnabled(true);
  after(kMusicDelay, [this] { showMusic(); });
  phase_ = kDisinfect;
}

void JZ_InjectLayer::onExit() {
  stopInjectionSound();
  PhysicsGameLayer::onExit();
}

void JZ_InjectLayer::showMusic() {
  AudioEngine::instance().playEffect(kMarkSound);
}

void JZ_InjectLayer::blinkMark() {
  if (Node* mark = getChildByTag(kMarkTag)) {
    mark->setVisible(true);
    mark->runAction(RepeatForever::create(Blink::create(kBlinkSeconds, kBlinksEach)));
  }
}

void JZ_InjectLayer::touchBegan(Vec2 p) {
  touchEndsAtBackButton(p);  // the touch goes on after a back-button press
  if (phase_ != kInject) return;
  // While it is carried the whole syringe is a handle; once in place, only the plunger.
  bool onSyringe = hitByTag(kPlungerTag, p) || (!syringeDocked_ && hitByTag(kBarrelTag, p));
  if (onSyringe) heldPart_ = getChildByTag(kPlungerTag);
}

void JZ_InjectLayer::onTouchesMoved(const std::vector<Touch*>& touches) {
  if (!touches.empty()) previousTouch_ = touchPoint(touches.front(), true);
  PhysicsGameLayer::onTouchesMoved(touches);
}

void JZ_InjectLayer::touchMoved(Vec2 p) {
  float dx = p.x - previousTouch_.x;
  if (phase_ == kDisinfect) {
    rub();
  } else if (phase_ == kInject && heldPart_) {
    if (syringeDocked_)
      pushPlunger(dx);
    else
      carrySyringe(p);
  }
}

void JZ_InjectLayer::touchEnded(Vec2) {
  if (phase_ == kInject && heldPart_) stopInjectionSound();
}

// One stroke: it counts while the cotton ball's box covers the mark, wherever the finger is.
void JZ_InjectLayer::rub() {
  Node* cotton = getChildByTag(kCottonTag);
  if (!cotton || !cotton->boundingBox().containsPoint(place::kMarkAt)) return;
  --rubCount_;
  if (rubCount_ > 0 && rubCount_ % kRubSoundEvery == 0)
    AudioEngine::instance().playEffect(kRubSound);
  if (rubCount_ == kWetAt) {
    addFadingSprite("JZ_Virus_water3.png", place::kMarkAt, kWetPatchZ, kWetPatchTag, kFade);
    if (Node* mark = getChildByTag(kMarkTag)) {
      mark->stopAllActions();
      mark->setVisible(false);
    }
  }
  if (rubCount_ == 0) after(kCleanPause, [this] { deleteCottonBall(); });
}

void JZ_InjectLayer::carrySyringe(Vec2 p) {
  heldPart_->setPosition(p);
  if (Node* barrel = getChildByTag(kBarrelTag))
    barrel->setPosition({p.x + place::kBarrelFromFinger, p.y});
  if (Node* drops = getChildByTag(kDropsTag))
    drops->setPosition({p.x + place::kDropsFromFinger, p.y});
  if (kDockArea.containsPoint({p.x - place::kDockShift, p.y})) dockSyringe();
}

void JZ_InjectLayer::dockSyringe() {
  heldPart_->setPosition(place::kDockedPlungerAt);
  if (Node* barrel = getChildByTag(kBarrelTag)) barrel->setPosition(place::kDockedBarrelAt);
  if (Node* drops = getChildByTag(kDropsTag)) drops->setPosition(place::kDockedDropsAt);
  if (Node* mark = getChildByTag(kMarkTag)) {
    mark->stopAllActions();
    mark->setVisible(false);
  }
  removeChildByTag(kSyringeOutlineTag, true);
  swapPicture(kBarrelTag, kDockedBarrelImage);
  AudioEngine::instance().playEffect(kNeedleSound);
  syringeDocked_ = true;
  heldPart_ = nullptr;  // the needle is in: the plunger is taken afresh to push
}

void JZ_InjectLayer::pushPlunger(float dx) {
  if (dx >= 0) {
    // A push that pauses or goes back stops the sound; the next push starts it from the start.
    stopInjectionSound();
    return;
  }
  if (soundArmed_) {
    injectionSoundId_ = AudioEngine::instance().playEffect(kInjectionSound);
    soundArmed_ = false;
  }
  // However hard the flick, the plunger stops at the barrel's end and never leaves it.
  float x = std::max(heldPart_->position().x + dx, place::kPushedX);
  heldPart_->setPosition({x, heldPart_->position().y});
  if (x > place::kPushedX) return;
  setTouchEnabled(false);
  stopInjectionSound();
  for (int tag : {kPlungerTag, kBarrelTag, kDropsTag}) {
    if (Node* part = getChildByTag(tag))
      part->runAction(Sequence::create({DelayTime::create(kSyringeFade), FadeOut::create(kFade)}));
  }
  after(kDosePause, [this] { showBound(); });
}

void JZ_InjectLayer::stopInjectionSound() {
  // Stopped by its own id, and only while it plays: an id once used is never another sound's.
  if (!soundArmed_) AudioEngine::instance().stopEffect(injectionSoundId_);
  soundArmed_ = true;
}

void JZ_InjectLayer::stepped(float) {
  if (phase_ != kDress) return;
  for (b2Body* body = world()->GetBodyList(); body;) {
    b2Body* next = body->GetNext();  // the body may be destroyed below
    Node* sprite = spriteOf(body);
    if (sprite && sprite->boundingBox().containsPoint(place::kMarkAt)) dockBandage(body, sprite);
    body = next;
  }
}

// Dragged or falling, the bandage snaps on as soon as its box covers the mark; its body goes,
// so it docks once (a finger holding it lets go).
void JZ_InjectLayer::dockBandage(b2Body* body, Node* bandage) {
  removeChildByTag(kBandageOutlineTag, true);
  removeChildByTag(kMarkTag, true);
  bandage->setPosition(place::kMarkAt);
  bandage->runAction(
      Spawn::create({MoveTo::create(kSnap, place::kMarkAt), RotateTo::create(kSnap, 0.0f)}));
  world()->DestroyBody(body);
  AudioEngine::instance().playEffect(kBandageSound);
  after(kDressedPause, [this] { gameCompleted(); });
}

void JZ_InjectLayer::deleteCottonBall() {
  for (b2Body* body = world()->GetBodyList(); body;) {
    b2Body* next = body->GetNext();
    if (spriteOf(body)) world()->DestroyBody(body);  // the sprite stays, to fade out
    body = next;
  }
  if (Node* wet = getChildByTag(kWetPatchTag)) wet->runAction(FadeOut::create(kFade));
  if (Node* cotton = getChildByTag(kCottonTag)) {
    cotton->runAction(Sequence::create({DelayTime::create(kFade), FadeOut::create(kFade),
                                        DelayTime::create(kCottonGone),
                                        CallFunc::create([this] { showInjection(); })}));
  }
}

void JZ_InjectLayer::showInjection() {
  addFadingSprite("JZ_drops.png", place::kDropsAt, 0, kDropsTag, kFade);
  addFadingSprite("JZ_inject_inject1.png", place::kPlungerAt, 0, kPlungerTag, kFade);
  addFadingSprite("JZ_inject_inject2.1.png", place::kBarrelAt, 0, kBarrelTag, kFade);
  phase_ = kInject;
  blinkMark();
  showInjectionShadow();
}

void JZ_InjectLayer::showInjectionShadow() {
  addFadingSprite("JZ_inject_inject0.png", place::kOutlineAt, 0, kSyringeOutlineTag, kFade);
}

void JZ_InjectLayer::showBound() {
  int image = static_cast<int>(rex::random().arc4random() & 1) + 1;
  addBody(addSprite("JZ_clean_bound" + std::to_string(image) + "_hd.png", place::kBandageAt),
          "JZ_bound");
  blinkMark();
  setTouchEnabled(true);
  phase_ = kDress;
  showBoundShadow();
}

void JZ_InjectLayer::showBoundShadow() {
  addFadingSprite("JZ_clean_bound0_hd.png", place::kBandageOutlineAt, 0, kBandageOutlineTag, kFade);
}
