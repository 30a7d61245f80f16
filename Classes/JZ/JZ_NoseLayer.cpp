// SPDX-License-Identifier: MIT
#include "JZ/JZ_NoseLayer.h"

#include <box2d/box2d.h>

#include <iterator>

#include "Test.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "layout/JZ_nose.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
using namespace layout::JZ_nose;
constexpr int kLeft = 0, kRight = 1;  // nostril, ball start and drop start: left first

// A nostril and what belongs to it: the ball that plugs it, the drop that runs from it and the
// sound it plugs with (the sounds are named the other way round, from the patient's side).
struct Nostril {
  int ballTag;
  int dropTag;
  const char* sound;
};
constexpr Nostril kNostrilParts[] = {
    {JZ_NoseLayer::kLeftBallTag, JZ_NoseLayer::kLeftDropTag, "mp3/JZ/JZ_nose_right_sound.mp3"},
    {JZ_NoseLayer::kRightBallTag, JZ_NoseLayer::kRightDropTag, "mp3/JZ/JZ_nose_left_sound.mp3"},
};
static_assert(std::size(kNostrilParts) == std::size(kNostrils));

constexpr const char* kDripSound = "mp3/YK2/YK2_water_sound.mp3";
constexpr float kDripSeconds = 2.0f;
constexpr float kRightDripPause = 0.5f;
constexpr float kSnapSeconds = 0.2f;
constexpr float kPluggedScale = 0.8f;
constexpr int kPluggedZ = 9;  // under the nose
constexpr float kCompleteDelay = 0.5f;
constexpr float kGlanceSeconds = 5.0f;
constexpr int kBothPlugged = 2;
constexpr int kCompleting = 3;  // the plugged count once completion is on its way
}  // namespace

void JZ_NoseLayer::onEnter() {
  PhysicsGameLayer::onEnter();
  pluggedCount_ = 0;
  recordVisibleArea();
  startStage(kShapeFile);
  world()->SetGravity(b2Vec2(0.0f, -10.0f));
  world()->SetAllowSleeping(true);
  world()->SetContinuousPhysics(true);
  addScreenWalls();
  addFace();
  addBall(kRightBallTag, kBallStarts[kRight]);
  addBall(kLeftBallTag, kBallStarts[kLeft]);
  addBackButton();
  setTouchEnabled(true);
  schedule([this](float) { glance(); }, "eyeMove", kGlanceSeconds);
}

void JZ_NoseLayer::addFace() {
  addSprite("JZ_bg.png", visibleCentre(), 0);
  addSprite("JZ_Nose_face.png", visibleCentre(), 8);
  addSprite("JZ_Nose_nose.png", kNoseAt, 10);
  addSprite("JZ_eys1.png", kPupils[0], 10, kPupil1Tag);
  addSprite("JZ_eys2.png", kPupils[1], 10, kPupil2Tag);
  addSprite("JZ_Nose_blood1.png", kNostrils[kLeft], 9, kLeftBloodTag);
  addSprite("JZ_Nose_blood1.png", kNostrils[kRight], 9, kRightBloodTag);
  Node* left = addSprite("JZ_Nose_blood2.png", kDropStarts[kLeft], 9, kLeftDropTag);
  if (left) bleed1CallBack(left);
  Node* right = addSprite("JZ_Nose_blood2.png", kFirstRightDrop, 9, kRightDropTag);
  if (right) bleed2CallBack(right);
}

void JZ_NoseLayer::addBall(int tag, Vec2 at) {
  addBody(addSprite(kBallImage, at, 11, tag), "JZ_cottonBall");
}

void JZ_NoseLayer::bleed1CallBack(Node* drop) {
  AudioEngine::instance().playEffect(kDripSound);
  const Vec2 start = kDropStarts[kLeft];
  drop->setPosition(start);
  drop->runAction(Sequence::create({MoveTo::create(kDripSeconds, {start.x, kDropBottom}),
                                    CallFunc::create([this, drop] { bleed1CallBack(drop); })}));
}

void JZ_NoseLayer::bleed2CallBack(Node* drop) {
  AudioEngine::instance().playEffect(kDripSound);
  const Vec2 start = kDropStarts[kRight];
  drop->setPosition(start);
  drop->runAction(Sequence::create({DelayTime::create(kRightDripPause),
                                    MoveTo::create(kDripSeconds, {start.x, kDropBottom}),
                                    CallFunc::create([this, drop] { bleed2CallBack(drop); })}));
}

void JZ_NoseLayer::stepped(float) {
  for (b2Body* body = world()->GetBodyList(); body;) {
    b2Body* next = body->GetNext();  // the body may be destroyed below
    Node* ball = spriteOf(body);
    for (int n = 0; ball && n < static_cast<int>(std::size(kNostrils)); ++n) {
      if (ball->tag() == kNostrilParts[n].ballTag &&
          ball->boundingBox().containsPoint(kNostrils[n])) {
        plug(body, ball, n);
        break;
      }
    }
    body = next;
  }
  if (pluggedCount_ != kBothPlugged) return;
  pluggedCount_ = kCompleting;
  after(kCompleteDelay, [this] { gameCompleted(); });
}

void JZ_NoseLayer::plug(b2Body* body, Node* ball, int n) {
  const Nostril& nostril = kNostrilParts[n];
  ball->setLocalZOrder(kPluggedZ);
  ball->runAction(
      Spawn::create({MoveTo::create(kSnapSeconds, kPlugAt[n]), RotateTo::create(kSnapSeconds, 0),
                     ScaleTo::create(kSnapSeconds, kPluggedScale)}));
  // Removing the drop stops its cycle; the blood on the face stays.
  removeChildByTag(nostril.dropTag, true);
  // The world destroys a joint that drags the ball: the finger lets go of it.
  world()->DestroyBody(body);
  ++pluggedCount_;
  AudioEngine::instance().playEffect(nostril.sound);
}

void JZ_NoseLayer::glance() {
  eyeMove(getChildByTag(kPupil2Tag), getChildByTag(kPupil1Tag));
}
