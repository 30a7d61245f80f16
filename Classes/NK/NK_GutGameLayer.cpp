// SPDX-License-Identifier: MIT
#include "NK/NK_GutGameLayer.h"

#include <box2d/box2d.h>

#include <iterator>

#include "Test.h"
#include "audio/AudioEngine.h"
#include "base/Random.h"
#include "core/Acceleration.h"
#include "layout/NK_gut.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
using layout::NK_gut::kFoodStarts;
// buildWorld() reads the pictures, the starts and the shape names below by one index, so a food
// added to one table needs its entry at the same place in the other two.
static_assert(std::size(kFoodStarts) == std::size(NK_GutGameLayer::kFoodImages));
constexpr const char* kFoodShapes[] = {"berry", "nut", "bean"};

constexpr const char* kBackground = "NK_gutGame_bg.png";
constexpr const char* kStomach = "NK_gutGame_stomach.png";
constexpr const char* kIntestine = "NK_gutGame_gut.png";

constexpr const char* kFoodInSound = "mp3/NK/NK_gutin_sound.mp3";
constexpr const char* kTouchInSound = "mp3/NK/NK_touchIn_sound.mp3";
constexpr const char* kContactSound = "mp3/NK/NK_gutContact_sound.mp3";
constexpr const char* kPassedSound = "mp3/NK/NK_gutout2_sound.mp3";

// The ceiling lies along the top of the visible area; it is a slab this thick above it (points),
// so that nothing thrown up at it can slip through a line of no thickness.
constexpr float kCeilingThickness = 64.0f;
}  // namespace

void NK_GutGameLayer::onEnter() {
  PhysicsGameLayer::onEnter();
  startStage(kShapeFile);
  // The low random bit plus 2 gives two or three pieces; with two, the bean stays out because it
  // is last in the tables. The count has to stand before buildWorld(), which brings in that many.
  foodTotal_ = static_cast<int>(rex::random().arc4random() & 1) + 2;
  passed_ = 0;
  buildWorld();
  addBackButton();
  setTouchEnabled(true);
  setAccelerometerEnabled(true);
  observe(Test::kTouchIn, [this] { touchInObject(); });
  observe(Test::kContact, [this] { objectsContact(); });
}

void NK_GutGameLayer::buildWorld() {
  world()->SetGravity(b2Vec2(0.0f, kStartGravity));
  // Tilting changes gravity during play, and Box2D doesn't wake a sleeping body when gravity
  // changes, so a piece at rest would stay put.
  world()->SetAllowSleeping(false);
  world()->SetContinuousPhysics(true);
  addCeiling();
  addSprite(kBackground, visibleCentre());
  addSprite(kStomach, layout::NK_gut::kStomachAt);
  // The intestine's picture is drawn from its walls' outlines; its body moves no sprite.
  addSprite(kIntestine, layout::NK_gut::kGutAt);
  addBody("gut", layout::NK_gut::kGutAt, BodyKind::Static);
  for (int i = 0; i < foodTotal_; ++i)
    addBody(addSprite(kFoodImages[i], kFoodStarts[i]), kFoodShapes[i]);
  AudioEngine::instance().playEffect(kFoodInSound);
}

void NK_GutGameLayer::addCeiling() {
  // A default body definition is a static body at the world's origin, so the slab's centre can be
  // given in world coordinates. No sprite goes with it, and firstPassed() skips such bodies.
  b2BodyDef def;
  b2Body* ceiling = world()->CreateBody(&def);
  b2PolygonShape slab;
  const float top = visibleOrigin_.y + visibleSize_.height;
  Vec2 centre(visibleOrigin_.x + visibleSize_.width * 0.5f, top + kCeilingThickness * 0.5f);
  // SetAsBox() takes half sizes. The full width therefore makes the slab twice as wide as the
  // view: for a view from 0 to 1000 it runs from -500 to 1500. The halved thickness puts its
  // underside exactly on the top edge.
  slab.SetAsBox(visibleSize_.width * Test::kMetresPerPoint,
                kCeilingThickness * 0.5f * Test::kMetresPerPoint, Test::toMetres(centre), 0.0f);
  ceiling->CreateFixture(&slab, 0.0f);
}

void NK_GutGameLayer::stepped(float) {
  // At most one piece goes in each step, and the walk through the bodies has ended before digest()
  // removes one. A second piece that is out waits for the next step.
  if (b2Body* piece = firstPassed()) digest(piece);
}

b2Body* NK_GutGameLayer::firstPassed() const {
  for (b2Body* body = world()->GetBodyList(); body; body = body->GetNext()) {
    Node* sprite = spriteOf(body);
    if (sprite && sprite->position().y < visibleOrigin_.y + kPassedY) return body;
  }
  return nullptr;
}

void NK_GutGameLayer::digest(b2Body* piece) {
  removeBody(piece);
  ++passed_;
  AudioEngine::instance().playEffect(kPassedSound);
  if (passed_ == foodTotal_) after(kCompleteDelay, [this] { gameCompleted(); });
}

void NK_GutGameLayer::didAccelerate(const Acceleration& a) {
  gravityFollowsTilt(a);
}

void NK_GutGameLayer::touchInObject() {
  AudioEngine::instance().playEffect(kTouchInSound);
}

void NK_GutGameLayer::objectsContact() {
  AudioEngine::instance().playEffect(kContactSound);
}
