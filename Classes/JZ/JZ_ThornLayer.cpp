// SPDX-License-Identifier: MIT
#include "JZ/JZ_ThornLayer.h"

#include <box2d/box2d.h>

#include <string>

#include "Test.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "io/GeometryText.h"
#include "io/PlistReader.h"
#include "layout/JZ_thorn.h"
#include "scene/Sprite.h"

using namespace rex;
namespace L = layout::JZ_thorn;

namespace {

// What each thorn does past its thresholds. Thorns 0 and 1 come out downwards (their y falls to
// the pulled-out threshold, and rises to the pain threshold); thorns 2 to 4 come out upwards.
struct Rule {
  bool outDownwards;
  const char* cry;
  float painPause;  // seconds before it may cry again
  b2Vec2 pushBack;  // m/s, set every frame while the thorn is in too deep
  Vec2 jerk;        // where the flesh bump jerks to, from its start
};
const Rule kRules[JZ_ThornLayer::kThorns] = {
    {true, "mp3/JZ/JZ_pain1_sound.mp3", 2.0f, {1, -0.5f}, {-10, 0}},
    {true, "mp3/JZ/JZ_pain2_sound.mp3", 2.0f, {1, -0.5f}, {-10, 0}},
    {false, "mp3/JZ/JZ_pain3_sound.mp3", 1.0f, {-2, 1}, {10, 0}},
    {false, "mp3/JZ/JZ_pain4_sound.mp3", 1.0f, {-3, 1}, {20, -5}},
    {false, "mp3/JZ/JZ_pain5_sound.mp3", 1.0f, {-3, 1}, {24, 5}},
};

constexpr const char* kOutSound = "mp3/JZ/JZ_thorn_sound.mp3";
constexpr int kThornZ = 9;  // under the hand, which hides the thorns' inner ends
constexpr int kHandZ = 10;
constexpr float kFallSeconds = 0.5f;
constexpr float kFallBelow = 50;  // points under the visible bottom edge
constexpr float kCompleteDelay = 0.5f;
constexpr float kRadiansPerDegree = 3.1415927f / 180.0f;

bool isOut(const Rule& rule, float y, float outY, float margin) {
  return rule.outDownwards ? y <= outY + margin : y >= outY - margin;
}

bool isTooDeep(const Rule& rule, float y, float painY) {
  return rule.outDownwards ? y >= painY : y <= painY;
}

}  // namespace

void JZ_ThornLayer::onEnter() {
  PhysicsGameLayer::onEnter();
  thorns_ = {};
  placedCount_ = 0;
  pulledCount_ = 0;
  startStage(kShapeFile);
  world()->SetGravity(b2Vec2(0.0f, -10.0f));
  world()->SetAllowSleeping(true);
  world()->SetContinuousPhysics(true);
  b2BodyDef anchor;  // static, at the origin: the fixed side of every slot
  anchor_ = world()->CreateBody(&anchor);
  addPicture();
  const ValueMap info = PlistReader::dictionaryFromFile(kInfoFile);
  for (int i = 0; i < kThorns; ++i) {
    const std::string key = std::to_string(i + 1);
    if (const Value* entry = info.find(key); entry && entry->isMap())
      addThorn(i, *entry);
    else
      log("JZ_ThornLayer: %s has no thorn \"%s\"", kInfoFile, key.c_str());
  }
  addBackButton();
  setTouchEnabled(true);
}

void JZ_ThornLayer::addPicture() {
  addSprite("JZ_bg.png", visibleCentre(), 0);
  addSprite("JZ_Thorn_body.png", visibleCentre(), 0);
  addSprite("JZ_Thorn_hand.png", visibleCentre(), kHandZ);
}

void JZ_ThornLayer::addThorn(int i, const Value& entry) {
  Thorn& thorn = thorns_[i];
  thorn.start = pointFromString(entry["ci_pos1"].asString());
  thorn.outY = pointFromString(entry["ci_pos2"].asString()).y;
  thorn.painY = pointFromString(entry["ci_pos3"].asString()).y;
  thorn.bumpAt = pointFromString(entry["rou_pos1"].asString());
  thorn.rotation = entry["rotation"].asFloat();
  thorn.lastAt = thorn.start;
  Sprite* sprite = addSprite(kThornImage, thorn.start, kThornZ, kFirstThornTag + i);
  if (!sprite) return;  // the picture's log line is written; no thorn to pull
  sprite->setRotation(thorn.rotation);
  b2Body* body = addBody(sprite, "thorn2");
  body->SetTransform(body->GetPosition(), -thorn.rotation * kRadiansPerDegree);
  stage()->createSlot(anchor_, body, body->GetPosition(),
                      b2Vec2(L::kSlotAxes[i].x, L::kSlotAxes[i].y), L::kSlotLower[i], L::kSlotUpper,
                      L::kMotorForce);
  if (Sprite* bump =
          addSprite(kBumpImage, thorn.bumpAt, kHandZ, kFirstThornTag + i + kBumpTagOffset))
    bump->setRotation(thorn.rotation);
  ++placedCount_;
}

void JZ_ThornLayer::stepped(float) {
  for (b2Body* body = world()->GetBodyList(); body;) {
    b2Body* next = body->GetNext();  // the body may be destroyed below
    Node* sprite = spriteOf(body);
    int i = sprite ? sprite->tag() - kFirstThornTag : -1;
    if (i >= 0 && i < kThorns) follow(body, sprite, i);
    body = next;
  }
  if (pulledCount_ < placedCount_) return;
  unscheduleUpdate();  // the world stands still; the last thorn falls as an action
  after(kCompleteDelay, [this] { gameCompleted(); });
}

void JZ_ThornLayer::follow(b2Body* body, Node* sprite, int i) {
  Thorn& thorn = thorns_[i];
  const Rule& rule = kRules[i];
  Node* bump = getChildByTag(sprite->tag() + kBumpTagOffset);
  // The flesh is dragged along with its thorn.
  if (bump) bump->setPosition(bump->position() + (sprite->position() - thorn.lastAt));
  thorn.lastAt = sprite->position();
  float y = sprite->position().y;
  if (isOut(rule, y, thorn.outY, L::kOutMargins[i])) {
    pullOut(body, sprite);
  } else if (isTooDeep(rule, y, thorn.painY)) {
    hurt(body, i);
  }
}

void JZ_ThornLayer::pullOut(b2Body* body, Node* sprite) {
  removeChildByTag(sprite->tag() + kBumpTagOffset, true);
  // The world destroys the slot and a finger's joint with the body; the stage hears it go.
  world()->DestroyBody(body);
  // Off the bottom of every screen shape: a tall one shows more below the design area.
  Vec2 at = sprite->position();
  sprite->runAction(MoveTo::create(kFallSeconds, {at.x, visibleOrigin_.y - kFallBelow}));
  ++pulledCount_;
  AudioEngine::instance().playEffect(kOutSound);
}

void JZ_ThornLayer::hurt(b2Body* body, int i) {
  Thorn& thorn = thorns_[i];
  const Rule& rule = kRules[i];
  if (thorn.painReady) {
    thorn.painReady = false;
    AudioEngine::instance().playEffect(rule.cry);
    RefPtr<BoxedInt> index = BoxedInt::create(i);
    after(rule.painPause, [this, index] { resetPainTag(index); });
  }
  body->SetLinearVelocity(rule.pushBack);  // wakes it
  if (Node* bump = getChildByTag(kFirstThornTag + i + kBumpTagOffset))
    bump->setPosition(thorn.bumpAt + rule.jerk);
}

void JZ_ThornLayer::resetPainTag(RefPtr<BoxedInt> thorn) {
  if (thorn && thorn->value() >= 0 && thorn->value() < kThorns)
    thorns_[thorn->value()].painReady = true;
}
