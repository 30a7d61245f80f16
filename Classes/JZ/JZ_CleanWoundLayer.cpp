// SPDX-License-Identifier: MIT
#include "JZ/JZ_CleanWoundLayer.h"

#include <box2d/box2d.h>

#include <string>

#include "Test.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "base/Random.h"
#include "layout/JZ_clean.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
// By side (assets/layout/JZ_clean.json, where the pictures are drawn to meet).
using layout::JZ_clean::kCreamAt;
using layout::JZ_clean::kStartAt;
using layout::JZ_clean::kTubeAt;
using layout::JZ_clean::kWoundAt;

constexpr float kGravity = -10.0f;
constexpr int kTubeZ = 9;
constexpr float kFade = 0.5f;
constexpr float kCleanPause = 1.0f;    // from the clean wound to the tube
constexpr float kCreamPause = 1.5f;    // from the cream to the bandage
constexpr float kSnap = 0.5f;          // the bandage turns straight and slides on
constexpr float kDressedPause = 1.0f;  // from the snap to the completion

constexpr const char* kWipeSound = "mp3/JZ/JZ_cashangkou.mp3";
constexpr const char* kCreamSound = "mp3/JZ/JZ_cream_sound.mp3";
constexpr const char* kBandageSound = "mp3/JZ/JZ_bound_sound.mp3";

constexpr const char* kTubeImage = "JZ_clean_tubular.png";
constexpr const char* kPressedTubeImage = "JZ_clean_tubular1.png";

// The wound looks cleaner at these rub counts: (count, picture).
struct Stage {
  int count;
  const char* image;
};
constexpr Stage kStages[] = {
    {50, "JZ_clean_wound2.png"}, {25, "JZ_clean_wound3.png"}, {0, "JZ_clean_wound4.png"}};
}  // namespace

void JZ_CleanWoundLayer::onEnter() {
  PhysicsGameLayer::onEnter();
  startStage(kShapeFile);
  world()->SetGravity(b2Vec2(0.0f, kGravity));
  world()->SetAllowSleeping(false);
  addScreenWalls();

  addSprite("JZ_bg.png", visibleCentre());
  addSprite("JZ_PP.png", visibleCentre());
  rubCount_ = kRubs;
  side_ = static_cast<int>(rex::random().arc4random() & 1);
  addSprite("JZ_clean_wound1.png", kWoundAt[side_], 0, kWoundTag);
  addBackButton();
  setTouchEnabled(true);
  addBody(addSprite("JZ_Nose_cottonBall1.png", kStartAt, 0, kCottonTag), "JZ_cottonBall");
  phase_ = kClean;
  dressed_ = false;
}

void JZ_CleanWoundLayer::touchBegan(Vec2 p) {
  touchEndsAtBackButton(p);  // the touch goes on after a back-button press
  if (phase_ != kCream) return;
  if (Node* tube = hitByTag(kTubeTag, p)) {
    heldTube_ = tube;
    swapPicture(kTubeTag, kPressedTubeImage);
    AudioEngine::instance().playEffect(kCreamSound);
  }
}

void JZ_CleanWoundLayer::touchMoved(Vec2) {
  if (phase_ == kClean)
    rub();
  else if (phase_ == kDress)
    dockBandage();
}

// One stroke: it counts while the cotton ball's box covers the wound, finger or no finger.
void JZ_CleanWoundLayer::rub() {
  Node* cotton = getChildByTag(kCottonTag);
  if (!cotton || !cotton->boundingBox().containsPoint(kWoundAt[side_])) return;
  if (rubCount_ <= 0) return;
  --rubCount_;
  for (const Stage& stage : kStages) {
    if (rubCount_ != stage.count) continue;
    AudioEngine::instance().playEffect(kWipeSound);
    swapPicture(kWoundTag, stage.image);
  }
  if (rubCount_ == 0) after(kCleanPause, [this] { showTubular(); });
}

void JZ_CleanWoundLayer::dockBandage() {
  Node* bandage = getChildByTag(kBandageTag);
  if (!bandage || !bandage->boundingBox().containsPoint(kWoundAt[side_])) return;
  AudioEngine::instance().playEffect(kBandageSound);
  unscheduleUpdate();  // the world stands still; the bandage is the snap's now
  setTouchEnabled(false);
  dressed_ = true;
  removeChildByTag(kOutlineTag, true);
  bandage->runAction(Sequence::create(
      {Spawn::create({RotateTo::create(kSnap, 0.0f), MoveTo::create(kSnap, kWoundAt[side_])}),
       DelayTime::create(kDressedPause), CallFunc::create([this] { gameCompleted(); })}));
}

void JZ_CleanWoundLayer::touchEnded(Vec2 p) {
  if (phase_ != kCream || !heldTube_) return;
  // A press lifted off the tube counts nothing and leaves it pressed.
  if (heldTube_->boundingBox().containsPoint(p)) {
    swapPicture(kTubeTag, kTubeImage);
    if (--squeezeCount_ == 0) {
      addFadingSprite("JZ_clean_cream.png", kCreamAt[side_], 0, kNoTag, kFade);
      heldTube_->runAction(Sequence::create({DelayTime::create(kFade), FadeOut::create(kFade)}));
      after(kCreamPause, [this] { showBound(); });
    }
  }
  heldTube_ = nullptr;
}

void JZ_CleanWoundLayer::showTubular() {
  for (b2Body* body = world()->GetBodyList(); body;) {
    b2Body* next = body->GetNext();
    if (spriteOf(body)) world()->DestroyBody(body);  // the sprite stays, to fade out
    body = next;
  }
  if (Node* cotton = getChildByTag(kCottonTag)) cotton->runAction(FadeOut::create(kFade));
  squeezeCount_ = kSqueezes;
  addFadingSprite(kTubeImage, kTubeAt[side_], kTubeZ, kTubeTag, kFade);
  phase_ = kCream;
}

void JZ_CleanWoundLayer::showBound() {
  removeChildByTag(kTubeTag, true);
  heldTube_ = nullptr;  // a press still down on the tube goes with it
  int image = static_cast<int>(rex::random().arc4random() & 1) + 1;
  Sprite* bandage = addFadingSprite("JZ_clean_bound" + std::to_string(image) + "_hd.png", kStartAt,
                                    0, kBandageTag, kFade);
  addBody(bandage, "JZ_bound");
  phase_ = kDress;
  after(kFade, [this] { showBoundShadow(); });
}

void JZ_CleanWoundLayer::showBoundShadow() {
  if (dressed_) return;  // a bandage snapped on at once needs no outline over it
  addFadingSprite("JZ_clean_bound0_hd.png", kWoundAt[side_], 0, kOutlineTag, kFade);
}
