// SPDX-License-Identifier: MIT
#include "NK/NK_VomitLayer.h"

#include <box2d/box2d.h>

#include <iterator>
#include <string>
#include <vector>

#include "GB2ShapeCache-x/GB2ShapeCache.h"
#include "Test.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "base/Random.h"
#include "core/Acceleration.h"
#include "layout/NK_vomit.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
namespace L = layout::NK_vomit;
// Runs the game from two sides: onEnter builds the room, the wall body and one or two object
// bodies, and stepped then looks at the objects after physics has moved them. An object touching
// the mouth goes to spit, which halts the steps until callBack has removed it; otherwise
// followHeight picks the head picture. spatOut_ and objectCount_ decide when the game completes.
// The assert ties the layout to the most objects a round can have, two.
static_assert(std::size(L::kObjectStarts) == 2);

constexpr const char* kBackground = "NK_match_bg.png";
constexpr const char* kWallShapes = "outu2.plist";
constexpr const char* kObjectShapes = "ball.plist";
constexpr const char* kWallBody = "outu";
constexpr const char* kObjectBody = "ball";
constexpr const char* kTouchInSound = "mp3/NK/NK_touchIn_sound.mp3";
constexpr const char* kContactSound = "mp3/NK/NK_nkContact_sound.mp3";
constexpr const char* kSpitSound = "mp3/NK/NK_penti_sound.mp3";

const Rect kMouth({L::kMouth[0], L::kMouth[1]}, {L::kMouth[2], L::kMouth[3]});
constexpr float kSpitSeconds = 0.3f;
constexpr float kCompleteDelay = 1.2f;  // from the last spit to the completion

std::string objectImage() {
  return "NK_Vomit_Foreign" + std::to_string(rex::random().arc4random() % 3 + 1) + ".png";
}
}  // namespace

void NK_VomitLayer::onEnter() {
  PhysicsGameLayer::onEnter();
  recordVisibleArea();
  spatOut_ = 0;
  mouthClosed_ = true;
  // The lowest random bit gives 0 or 1, so a round has one or two objects.
  objectCount_ = static_cast<int>(rex::random().arc4random() & 1) + 1;
  startStage(kWallShapes);
  GB2ShapeCache::sharedGB2ShapeCache()->addShapesWithFile(kObjectShapes);
  // The room on the visible area's middle, on both axes: on a tall screen it still covers it.
  addSprite(kBackground, visibleCentre());
  world()->SetGravity(b2Vec2(0.0f, kStartGravity));
  // Box2D does not wake a sleeping body when gravity changes, so an object at rest could ignore a
  // tilt if sleeping were allowed.
  world()->SetAllowSleeping(false);
  world()->SetContinuousPhysics(true);
  addBody(kWallBody, L::kHeadAt, BodyKind::Static);
  addSprite(kClosedImage, L::kHeadAt, 0, kHeadTag);
  for (int i = 0; i < objectCount_; ++i) addObject(i);
  addBackButton();
  setTouchEnabled(true);
  setAccelerometerEnabled(true);
  observe(Test::kTouchIn, [this] { touchInObject(); });
  observe(Test::kContact, [this] { objectsContact(); });
}

void NK_VomitLayer::addObject(int index) {
  // Index 0 gets tag 1 and index 1 gets tag 2, the two tags followHeight looks up.
  addBody(addSprite(objectImage(), L::kObjectStarts[index], 0, kFirstObjectTag + index),
          kObjectBody);
}

// Bodies without a sprite are passed over. The walk ends at the first spit or mouth change, so one
// step handles at most one of these.
void NK_VomitLayer::stepped(float) {
  for (b2Body* body = world()->GetBodyList(); body; body = body->GetNext()) {
    Node* object = spriteOf(body);
    if (!object) continue;
    if (object->boundingBox().intersectsRect(kMouth)) {
      spit(object);
      return;
    }
    if (followHeight(object)) return;
  }
}

bool NK_VomitLayer::followHeight(Node* object) {
  // Until the first spit the mouth watches both objects; then only the one walked.
  std::vector<Node*> watched = {object};
  // With two objects the mouth opens as soon as one is high and shuts only when both are low;
  // judging them singly would flip it back and forth.
  if (objectCount_ == 2 && spatOut_ == 0)
    watched = {getChildByTag(kFirstObjectTag), getChildByTag(kFirstObjectTag + 1)};
  bool anyAbove = false, allBelow = true;
  for (Node* o : watched) {
    if (!o) continue;
    // Both tests are strict, so an object exactly at kMouthOpenY leaves the mouth as it is.
    anyAbove = anyAbove || o->position().y > L::kMouthOpenY;
    allBelow = allBelow && o->position().y < L::kMouthOpenY;
  }
  if (anyAbove && mouthClosed_) {
    swapPicture(kHeadTag, kOpenImage);
    mouthClosed_ = false;
    return true;
  }
  if (allBelow && !mouthClosed_) {
    swapPicture(kHeadTag, kClosedImage);
    mouthClosed_ = true;
    return true;
  }
  return false;
}

void NK_VomitLayer::spit(Node* object) {
  // Without this the next step would find the object still in the mouth and spit and count it
  // again.
  unscheduleUpdate();
  object->runAction(Sequence::create(
      {Spawn::create({FadeOut::create(kSpitSeconds), MoveTo::create(kSpitSeconds, L::kSpitTo)}),
       CallFunc::create([this, object] { callBack(object); })}));
  ++spatOut_;
  AudioEngine::instance().playEffect(kSpitSound);
  // The count rises as the spit starts, so completion comes 1.2 s from here, about 0.9 s after the
  // 0.3 s fade has ended.
  if (spatOut_ == objectCount_) after(kCompleteDelay, [this] { gameCompleted(); });
}

void NK_VomitLayer::callBack(Node* object) {
  // Destroying the body lets go of a finger that holds it; the sprite goes with it.
  removeBody(bodyOf(object));
  // The mouth shows shut, though the flag keeps what the last height test said.
  swapPicture(kHeadTag, kClosedImage);
  scheduleUpdate();
}

// Searches the world's body list; null means that no body carries this sprite.
b2Body* NK_VomitLayer::bodyOf(Node* sprite) const {
  for (b2Body* body = world()->GetBodyList(); body; body = body->GetNext())
    if (spriteOf(body) == sprite) return body;
  return nullptr;
}

void NK_VomitLayer::didAccelerate(const Acceleration& a) {
  gravityFollowsTilt(a);
}

void NK_VomitLayer::touchInObject() {
  AudioEngine::instance().playEffect(kTouchInSound);
}

void NK_VomitLayer::objectsContact() {
  AudioEngine::instance().playEffect(kContactSound);
}
