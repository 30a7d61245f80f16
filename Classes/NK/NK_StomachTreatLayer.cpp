// SPDX-License-Identifier: MIT
#include "NK/NK_StomachTreatLayer.h"

#include <box2d/box2d.h>

#include <iterator>
#include <string>
#include <vector>

#include "Test.h"
#include "actions/Actions.h"
#include "audio/AudioEngine.h"
#include "core/Acceleration.h"
#include "io/TextureCache.h"
#include "layout/NK_stomach.h"
#include "scene/Animation.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrame.h"

using namespace rex;

namespace {
namespace ns = layout::NK_stomach;
// Up to three germs take their places from a shuffled list of these points, so the layout needs at
// least three.
constexpr int kGermPlaces = static_cast<int>(std::size(ns::kGermPoints));

constexpr const char* kBackground = "NK_gutGame_bg.png";
constexpr const char* kHealthyStomach = "NK_ST_Gstomach.png";
constexpr const char* kSickStomach = "NK_ST_Bstomach.png";
constexpr const char* kOutlet = "NK_ST_pics_01.png";
constexpr const char* kPill = "NK_ST_pics_02.png";
constexpr const char* kSoreSpot = "NK_ST_pics_06.png";
// Three pictures at a twelfth of a second each make a burst of a quarter of a second.
constexpr int kFirstBurstFrame = 3, kLastBurstFrame = 5;
constexpr float kBurstFrameSeconds = 1.0f / 12;

constexpr const char* kDropInSound = "mp3/NK/NK_gutin_sound.mp3";
constexpr const char* kTouchInSound = "mp3/NK/NK_touchIn_sound.mp3";
constexpr const char* kKillSound = "mp3/NK/NK_explode_sound.mp3";
constexpr const char* kPassSound = "mp3/NK/NK_drop_sound.mp3";

constexpr float kNextPillDelay = 1.5f;   // from a kill to the next pill
constexpr float kHealDelay = 1.5f;       // from the last kill to the healing
constexpr float kFirstFoodDelay = 3.0f;  // from the last kill to the first food
constexpr float kNextFoodDelay = 1.5f;   // from a pass to the next food, or to completion
constexpr float kGermFade = 0.5f;        // the germ and then its sore spot fade this long
// These count from the start of the healing, 1.5 seconds after the last kill. Measured from that
// kill, the sick stomach is gone at 2.5 seconds, the outlet fades in from 2.7 to 3.2, and the
// first food drops in at 3.0. Changing one delay shifts this overlap.
constexpr float kOutletWait = 1.2f, kOutletFade = 0.5f, kSickFade = 1.0f;
constexpr float kPassSeconds = 0.5f;  // the food shrinks away down the outlet
constexpr float kPassDrop = 50.0f;    // points it sinks while it does

uint32_t randomNumber() {
  return rex::random().arc4random();
}
}  // namespace

void NK_StomachTreatLayer::onEnter() {
  PhysicsGameLayer::onEnter();
  recordVisibleArea();
  startStage(kShapeFile);
  // Each count is its own random low bit plus 2, so two or three. Both are drawn before
  // addGerms(), which places germCount_ of them.
  foodCount_ = static_cast<int>(randomNumber() & 1) + 2;
  germCount_ = static_cast<int>(randomNumber() & 1) + 2;
  foodPassed_ = germsKilled_ = 0;
  world()->SetGravity(b2Vec2(0.0f, kStartGravity));
  // As gravity turns with the device, a sleeping pill or piece of food would not answer a tilt.
  world()->SetAllowSleeping(false);
  world()->SetContinuousPhysics(true);

  addSprite(kBackground, visibleCentre());
  addSprite(kHealthyStomach, ns::kStomachAt);
  // Both stomachs stand at the same point, so fading this one out in treatingCompleted() leaves
  // the healthy one to be seen.
  addSprite(kSickStomach, ns::kStomachAt, 0, kSickStomachTag);
  addBody("stomach", ns::kStomachAt, BodyKind::Static);
  addGerms();
  addPill();
  addBackButton();

  setTouchEnabled(true);
  // While this is false stepped() tests the pill against the germs; killGerm() sets it at the last
  // kill, and from then on stepped() watches for food reaching the outlet.
  feeding_ = false;
  setAccelerometerEnabled(true);
  observe(Test::kTouchIn, [this] { touchInObject(); });
  observe(Test::kContact, [this] { objectsContact(); });
}

void NK_StomachTreatLayer::addGerms() {
  std::vector<int> places;
  for (int i = 0; i < kGermPlaces; ++i) places.push_back(i);
  randomlySort(places);  // the first germCount_ places, so no two germs share one
  for (int i = 0; i < germCount_; ++i) {
    Vec2 at = ns::kGermPoints[places[i]];
    // Spot i and germ i share a point and an index, which is how killGerm() finds the pair. The
    // spot is left to be seen while the germ fades.
    addSprite(kSoreSpot, at, 0, kFirstSpotTag + i);
    // The random bit plus 7 picks picture 07 or 08 for each germ separately, so a round may have
    // both kinds or only one.
    addSprite(numbered("NK_ST_pics_%02d.png", static_cast<int>(randomNumber() & 1) + 7), at, 0,
              kFirstGermTag + i);
  }
}

b2Body* NK_StomachTreatLayer::dropIn(const std::string& image, int tag, const std::string& shape) {
  b2Body* body = addBody(addSprite(image, ns::kPillStart, 0, tag), shape);
  AudioEngine::instance().playEffect(kDropInSound);
  return body;
}

void NK_StomachTreatLayer::addPill() {
  dropIn(kPill, kPillTag, "pill");
}

void NK_StomachTreatLayer::randomlyAddFeed() {
  // Foods 1 to 4 share the first case and one body shape, so each of them comes about once in
  // twelve times, while foods 5 and 6 each come about once in three.
  switch (randomNumber() % 3) {
    case 0:
      dropIn(numbered("NK_feeding_food%d.png", static_cast<int>(randomNumber() & 3) + 1), kFoodTag,
             "feeding_food1");
      break;
    case 1:
      dropIn("NK_feeding_food5.png", kFoodTag, "feeding_food5");
      break;
    default:
      dropIn("NK_feeding_food6.png", kFoodTag, "feeding_food6");
      break;
  }
}

void NK_StomachTreatLayer::stepped(float) {
  // The last kill sets feeding_ in the middle of this walk. The bodies still to come then have no
  // sprite, since the first food is added only after kFirstFoodDelay.
  for (b2Body* body = world()->GetBodyList(); body;) {
    b2Body* next = body->GetNext();  // the body may go below
    Node* sprite = spriteOf(body);
    if (!sprite) {
      // the wall and the stage's ground
    } else if (!feeding_) {
      // Only the pill is tested against the germs: no food drops in before they are all gone.
      if (sprite->tag() == kPillTag) treatGermUnder(body);
    } else if (sprite->position().y <= ns::kPassY) {
      foodPassed(body);
    }
    body = next;
  }
}

void NK_StomachTreatLayer::treatGermUnder(b2Body* pill) {
  Rect box = spriteOf(pill)->boundingBox();
  for (int i = 0; i < germCount_; ++i) {
    // A germ that is fading still has its tag and would be found here. The next pill comes 1.5
    // seconds after a kill and the fade takes 0.5, so keep kNextPillDelay above kGermFade, or one
    // germ could be counted twice.
    Node* germ = getChildByTag(kFirstGermTag + i);
    if (germ && box.containsPoint(germ->position())) {
      killGerm(pill, i);
      return;  // a pill kills one germ
    }
  }
}

void NK_StomachTreatLayer::killGerm(b2Body* pill, int i) {
  // Fetched first, because the body is destroyed further down while the sprite lives on until its
  // burst has ended.
  Node* sprite = spriteOf(pill);
  std::vector<RefPtr<SpriteFrame>> frames;
  for (int k = kFirstBurstFrame; k <= kLastBurstFrame; ++k) {
    // A picture that can't be loaded is left out, and the burst is shorter by that frame.
    if (auto texture = TextureCache::instance().addImage(numbered("NK_ST_pics_%02d.png", k)))
      frames.push_back(SpriteFrame::createWithTexture(texture));
  }
  sprite->runAction(
      Sequence::create({Animate::create(Animation::create(std::move(frames), kBurstFrameSeconds)),
                        CallFuncN::create([this](Node* n) { callBack(n); })}));
  // The burst shows on its own: the body goes (a finger holding it lets go), the picture stays.
  world()->DestroyBody(pill);

  // The spot waits out the germ's half second and then fades for its own, so both are gone one
  // second after the kill, before another pill drops in.
  if (Node* spot = getChildByTag(kFirstSpotTag + i)) {
    spot->runAction(Sequence::create({DelayTime::create(kGermFade), FadeOut::create(kGermFade),
                                      CallFuncN::create([this](Node* n) { callBack(n); })}));
  }
  // Needs no null check: treatGermUnder() has just found this germ under the same index, and
  // nothing in between removes it.
  Node* germ = getChildByTag(kFirstGermTag + i);
  germ->runAction(Sequence::create(
      {FadeOut::create(kGermFade), CallFuncN::create([this](Node* n) { callBack(n); })}));

  ++germsKilled_;
  AudioEngine::instance().playEffect(kKillSound);
  if (germsKilled_ < germCount_) {
    after(kNextPillDelay, [this] { addPill(); });
    return;
  }
  after(kHealDelay, [this] { treatingCompleted(); });
  after(kFirstFoodDelay, [this] { randomlyAddFeed(); });
  // Set at once, although the first food is seconds away; until then no body with a sprite is left
  // for stepped() to test.
  feeding_ = true;
}

void NK_StomachTreatLayer::treatingCompleted() {
  Sprite* outlet = addSprite(kOutlet, ns::kOutletAt);
  if (outlet) {
    outlet->setOpacity(0);
    outlet->runAction(
        Sequence::create({DelayTime::create(kOutletWait), FadeIn::create(kOutletFade)}));
  }
  if (Node* sick = getChildByTag(kSickStomachTag)) sick->runAction(FadeOut::create(kSickFade));
}

void NK_StomachTreatLayer::foodPassed(b2Body* food) {
  Node* sprite = spriteOf(food);
  // The body goes at the first step that finds the food low enough. If it stayed while the picture
  // shrinks, each further step would count the same food again.
  world()->DestroyBody(food);
  Vec2 below = sprite->position() - Vec2(0, kPassDrop);
  sprite->runAction(Sequence::create(
      {Spawn::create({ScaleTo::create(kPassSeconds, 0), MoveTo::create(kPassSeconds, below),
                      FadeOut::create(kPassSeconds)}),
       CallFuncN::create([this](Node* n) { callBack(n); })}));
  ++foodPassed_;
  AudioEngine::instance().playEffect(kPassSound);
  // One piece is in play at a time: a pass either brings the next or ends the game. With a count
  // of 2, the first pass drops in another food and the second completes.
  if (foodPassed_ == foodCount_)
    after(kNextFoodDelay, [this] { gameCompleted(); });
  else
    after(kNextFoodDelay, [this] { randomlyAddFeed(); });
}

// The shared end of the burst, the germ, its sore spot and the swallowed food. Once a germ is
// removed here, its tag finds nothing and treatGermUnder() passes over it.
void NK_StomachTreatLayer::callBack(Node* sprite) {
  sprite->removeFromParent(true);
}

void NK_StomachTreatLayer::didAccelerate(const Acceleration& a) {
  gravityFollowsTilt(a);
}

void NK_StomachTreatLayer::touchInObject() {
  AudioEngine::instance().playEffect(kTouchInSound);
}
