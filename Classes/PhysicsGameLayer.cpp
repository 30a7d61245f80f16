// SPDX-License-Identifier: MIT
#include "PhysicsGameLayer.h"

#include <box2d/box2d.h>

#include "GB2ShapeCache-x/GB2ShapeCache.h"
#include "Test.h"
#include "core/Acceleration.h"
#include "core/Observation.h"
#include "core/Touch.h"
#include "scene/Node.h"

using namespace rex;

namespace {
// Runs a Box2D stage for a mini-game: it builds bodies from named shapes at layer points, hands
// each touch to the stage and then to the game's hook, and steps the world once per update.
// startStage has to come first; until then addBody returns null and updates and touches are
// dropped. Notifications raised inside a step wait in a queue that update empties before it calls
// stepped, so handlers find the world unlocked.
b2BodyType box2dType(PhysicsGameLayer::BodyKind kind) {
  switch (kind) {
    case PhysicsGameLayer::BodyKind::Static:
      return b2_staticBody;
    case PhysicsGameLayer::BodyKind::Kinematic:
      return b2_kinematicBody;
    case PhysicsGameLayer::BodyKind::Dynamic:
      break;
  }
  return b2_dynamicBody;
}
}  // namespace

PhysicsGameLayer::PhysicsGameLayer(const GameEntry& entry) : MiniGameLayer(entry) {}

PhysicsGameLayer::~PhysicsGameLayer() = default;

void PhysicsGameLayer::startStage(const std::string& shapeFile) {
  GB2ShapeCache::sharedGB2ShapeCache()->addShapesWithFile(shapeFile);
  // The old stage is deleted once the new one is built, so body pointers kept from it are invalid
  // from here on.
  stage_ = std::make_unique<Test>();
  scheduleUpdate();
}

b2World* PhysicsGameLayer::world() const {
  return stage_ ? stage_->world() : nullptr;
}

void PhysicsGameLayer::addScreenWalls() {
  if (stage_)
    stage_->createScreenBounds(visibleSize_.width, visibleSize_.height, visibleOrigin_.x,
                               visibleOrigin_.y);
}

b2Body* PhysicsGameLayer::addBody(const std::string& shape, Vec2 at, BodyKind kind, Node* sprite) {
  if (!stage_) return nullptr;
  b2BodyDef def;
  def.type = box2dType(kind);
  def.position = Test::toMetres(at);
  b2Body* body = stage_->world()->CreateBody(&def);
  if (sprite) Test::setSprite(body, sprite);
  GB2ShapeCache::sharedGB2ShapeCache()->addFixturesToBody(body, shape);
  return body;
}

b2Body* PhysicsGameLayer::addBody(Node* sprite, const std::string& shape, BodyKind kind) {
  return sprite ? addBody(shape, sprite->position(), kind, sprite) : nullptr;
}

void PhysicsGameLayer::removeBody(b2Body* body) {
  if (!stage_ || !body) return;
  // Read before DestroyBody, which frees the body and with it the link to the sprite.
  Node* sprite = spriteOf(body);
  // The world destroys a joint that drags the body; the stage hears it go.
  stage_->world()->DestroyBody(body);
  if (sprite) sprite->removeFromParent(true);
}

Node* PhysicsGameLayer::spriteOf(b2Body* body) {
  return Test::sprite(body);
}

void PhysicsGameLayer::observe(const std::string& name, std::function<void()> handler) {
  Call* call = handlers_.emplace_back(std::make_unique<Call>(std::move(handler))).get();
  observations_.push_back(Observation::of(name, [this, call] {
    // Box2D forbids creating or destroying bodies during a step, so the call waits. It is queued
    // once per notification: two contacts in one step call the handler twice.
    if (stepping_)
      pending_.push_back(call);
    else
      (*call)();
  }));
}

void PhysicsGameLayer::update(float dt) {
  if (!stage_) return;
  stepping_ = true;
  stage_->step(dt);
  stepping_ = false;
  // Box2D has let go of the world: the handlers may change it.
  std::vector<Call*> due;
  // The swap empties the queue before any handler runs, so the loop does not walk a list that a
  // handler may change.
  due.swap(pending_);
  for (Call* call : due) (*call)();
  stepped(dt);
}

void PhysicsGameLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
  if (touches.empty() || !stage_) return;
  Vec2 p = touchPoint(touches.front());
  // The stage takes the touch first: a body under the back button is grabbed as well.
  stage_->MouseDown(Test::toMetres(p));
  touchBegan(p);
}

void PhysicsGameLayer::onTouchesMoved(const std::vector<Touch*>& touches) {
  if (touches.empty() || !stage_) return;
  Vec2 p = touchPoint(touches.front());
  stage_->MouseMove(Test::toMetres(p));
  touchMoved(p);
}

void PhysicsGameLayer::onTouchesEnded(const std::vector<Touch*>& touches) {
  if (touches.empty() || !stage_) return;
  Vec2 p = touchPoint(touches.front());
  stage_->MouseUp(Test::toMetres(p));
  touchEnded(p);
}

void PhysicsGameLayer::onTouchesCancelled(const std::vector<Touch*>& touches) {
  onTouchesEnded(touches);
}

void PhysicsGameLayer::onExit() {
  // The observations go first because their callbacks hold raw pointers into handlers_; pending_
  // holds the same pointers and must not outlive them either.
  observations_.clear();
  pending_.clear();
  handlers_.clear();
  MiniGameLayer::onExit();
}

void PhysicsGameLayer::gravityFollowsTilt(const Acceleration& a) {
  if (!world()) return;
  // Replaces the gravity instead of adding to it: a reading of (0, -1) gives (0, -15).
  world()->SetGravity(
      b2Vec2(kTiltGravity * static_cast<float>(a.x), kTiltGravity * static_cast<float>(a.y)));
}
