// SPDX-License-Identifier: MIT
#include "NEK/NEK_MatchLayer.h"

#include <box2d/box2d.h>

#include <iterator>
#include <string>
#include <vector>

#include "Test.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "base/Random.h"
#include "layout/NEK_match.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
// The outline centres, gear 1 to 3, in layer points on every screen.
using layout::NEK_match::kTargets;
using layout::NEK_match::kTeeth;
static_assert(std::size(kTargets) == NEK_MatchLayer::kGearCount);
// Gear 3 sits between the other two on the machine and meshes with both.
constexpr int kMiddleGear = 2;

constexpr float kShowMusicDelay = 0.5f;  // seconds from the third snap to the tune
constexpr float kCompleteDelay = 1.5f;   // and from the tune to the overlay
constexpr float kGravity = -10.0f;

constexpr const char* kTouchInSound = "mp3/NEK/NEK_touchIn.mp3";
constexpr const char* kContactSound = "mp3/NEK/NEK_contact.mp3";
constexpr const char* kSnapSound = "mp3/NEK/NEK_completed1_sound.mp3";
constexpr const char* kRunningSound = "mp3/NEK/NEK_completed2_sound.mp3";

std::string gearImage(int index, int variant) {
  return "NEK_match_gear" + std::to_string(index + 1) + "." + std::to_string(variant) + ".png";
}

int gearTag(int index) {
  return NEK_MatchLayer::kFirstGearTag + index;
}
}  // namespace

void NEK_MatchLayer::onEnter() {
  PhysicsGameLayer::onEnter();
  matchedCount_ = 0;
  setTouchEnabled(true);
  recordVisibleArea();
  startStage(kShapeFile);
  addSprite("NEK_match_bg.png", visibleCentre());
  addBackButton();
  addOutlines();
  world()->SetGravity(b2Vec2(0.0f, kGravity));
  world()->SetAllowSleeping(true);
  world()->SetContinuousPhysics(true);
  addScreenWalls();
  for (int i = 0; i < kGearCount; ++i) addGear(i);
  observe(Test::kTouchIn, [this] { touchInObject(); });
  observe(Test::kContact, [this] { objectsContact(); });
}

void NEK_MatchLayer::addOutlines() {
  // Shuffled, so that which outline lies over which differs from round to round.
  std::vector<int> order = {0, 1, 2};
  randomlySort(order);
  for (int n : order) addSprite(gearImage(n, 0), kTargets[n], 0, gearTag(n) + kOutlineTagStep);
}

void NEK_MatchLayer::addGear(int index) {
  // Where the gears start: on the right, whatever the screen's width.
  const float x[] = {0.75f, 0.75f, 2.0f / 3.0f};
  const float y[] = {286, 470, 270};
  int variant = static_cast<int>(rex::random().arc4random() % 3) + 1;
  Vec2 at(visibleOrigin_.x + visibleSize_.width * x[index], y[index]);
  addBody(addSprite(gearImage(index, variant), at, kGearZ, gearTag(index)),
          "gear" + std::to_string(index + 1));
}

void NEK_MatchLayer::stepped(float) {
  for (b2Body* body = world()->GetBodyList(); body; body = body->GetNext()) {
    Node* gear = spriteOf(body);
    if (!gear) continue;
    int index = gear->tag() - kFirstGearTag;
    reorderChild(gear, kLooseGearZ);
    if (gear->boundingBox().containsPoint(kTargets[index])) {
      // The rest are looked at next frame: the body list has just changed.
      snap(body, gear, index);
      return;
    }
  }
}

void NEK_MatchLayer::snap(b2Body* body, Node* gear, int index) {
  world()->DestroyBody(body);
  removeChildByTag(gear->tag() + kOutlineTagStep, true);
  gear->setPosition(kTargets[index]);
  gear->runAction(RotateTo::create(kUprightSeconds, 0.0f));
  ++matchedCount_;
  AudioEngine::instance().playEffect(kSnapSound);
  if (matchedCount_ == kGearCount) allInPlace();
}

void NEK_MatchLayer::allInPlace() {
  unscheduleUpdate();  // the world stops; from here on only actions move the gears
  after(kUprightSeconds, [this] { turnGears(); });
  runAction(Sequence::create(
      {DelayTime::create(kShowMusicDelay), CallFunc::create([this] { showMusic(); }),
       DelayTime::create(kCompleteDelay), CallFunc::create([this] { gameCompleted(); })}));
  AudioEngine::instance().playEffect(kApplause);
}

void NEK_MatchLayer::turnGears() {
  for (int i = 0; i < kGearCount; ++i) {
    Node* gear = getChildByTag(gearTag(i));
    if (!gear) continue;
    // Upright, as the teeth were drawn to mesh; the last gear's own turn upright ends now too.
    gear->stopAllActions();
    gear->setRotation(0.0f);
    float ratio = kTeeth[0] / kTeeth[i] * (i == kMiddleGear ? -1.0f : 1.0f);
    gear->runAction(RepeatForever::create(RotateBy::create(kTurnSeconds, kTurnDegrees * ratio)));
  }
}

void NEK_MatchLayer::showMusic() {
  AudioEngine::instance().playEffect(kRunningSound);
}

void NEK_MatchLayer::touchInObject() {
  AudioEngine::instance().playEffect(kTouchInSound);
}

void NEK_MatchLayer::objectsContact() {
  AudioEngine::instance().playEffect(kContactSound);
}
