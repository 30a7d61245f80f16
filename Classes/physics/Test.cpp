// SPDX-License-Identifier: MIT
#include "Test.h"

#include "QueryCallback.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "scene/Node.h"

namespace {

// Half the side of the box the touch point is looked up with, metres.
constexpr float kTouchSlop = 0.001f;
// The finger pulls with up to this many times the body's mass, newtons per kilogram.
constexpr float kDragForcePerMass = 1000.0f;
constexpr float kDragFrequency = 5.0f;  // Hz
constexpr float kDragDamping = 0.7f;

void post(const char* name) {
  rex::NotificationCenter::instance().postNotification(name);
}

}  // namespace

void Test::setSprite(b2Body* body, rex::Node* sprite) {
  body->GetUserData().pointer = reinterpret_cast<uintptr_t>(sprite);
}

rex::Node* Test::sprite(b2Body* body) {
  return reinterpret_cast<rex::Node*>(body->GetUserData().pointer);
}

Test::Test() : world_(std::make_unique<b2World>(b2Vec2(0.0f, -10.0f))) {
  world_->SetDestructionListener(&destructionListener_);
  world_->SetContactListener(this);
  b2BodyDef ground;
  groundBody_ = world_->CreateBody(&ground);
}

Test::~Test() = default;

void Test::BeginContact(b2Contact* contact) {
  b2Fixture* a = contact->GetFixtureA();
  b2Fixture* b = contact->GetFixtureB();
  if (a->GetBody()->GetType() == b2_staticBody || b->GetBody()->GetType() == b2_staticBody) return;
  post(a->GetDensity() > 0 && b->GetDensity() > 0 ? kContact : kOtherContact);
}

bool Test::MouseDown(const b2Vec2& p) {
  touchPoint_ = p;
  if (mouseJoint_) return false;
  b2AABB box;
  box.lowerBound = p - b2Vec2(kTouchSlop, kTouchSlop);
  box.upperBound = p + b2Vec2(kTouchSlop, kTouchSlop);
  QueryCallback query(p);
  world_->QueryAABB(&query, box);
  if (!query.fixture()) return false;
  // Posted once the query is over, so an observer never runs inside the broad-phase walk.
  post(kTouchIn);
  b2Body* body = query.fixture()->GetBody();
  b2MouseJointDef def;
  def.bodyA = groundBody_;
  def.bodyB = body;
  def.target = p;
  def.maxForce = kDragForcePerMass * body->GetMass();
  b2LinearStiffness(def.stiffness, def.damping, kDragFrequency, kDragDamping, def.bodyA, def.bodyB);
  mouseJoint_ = static_cast<b2MouseJoint*>(world_->CreateJoint(&def));
  body->SetAwake(true);
  return true;
}

void Test::MouseMove(const b2Vec2& p) {
  touchPoint_ = p;
  rex::log("-----MouseMove");
  if (mouseJoint_) mouseJoint_->SetTarget(p);
}

void Test::MouseUp(const b2Vec2&) {
  if (!mouseJoint_) return;
  world_->DestroyJoint(mouseJoint_);
  mouseJoint_ = nullptr;
}

void Test::step(float dt) {
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
    rex::Node* node = sprite(body);
    if (!node) continue;
    node->setPosition(toPoints(body->GetPosition()));
    node->setRotation(body->GetAngle() * kSpriteDegreesPerRadian);
  }
}

b2Body* Test::createScreenBounds(float w, float h, float ox, float oy) {
  b2BodyDef def;
  b2Body* bounds = world_->CreateBody(&def);
  auto wall = [bounds](double hx, double hy, double cx, double cy) {
    b2PolygonShape box;
    box.SetAsBox(static_cast<float>(hx), static_cast<float>(hy),
                 b2Vec2(static_cast<float>(cx), static_cast<float>(cy)), 0.0f);
    bounds->CreateFixture(&box, 0.0f);
  };
  const double W = w, H = h, ox32 = ox / double(kPointsPerMetre);
  const double bottom = oy / double(kPointsPerMetre), top = (oy + H) / kPointsPerMetre;
  // The floor's and ceiling's half-width takes the width in points as metres, so both run far
  // past the sides of the screen; the side walls, twice the screen's height, still close the
  // visible rectangle. The walls lie on the visible edges on both axes: on a tall screen the
  // visible area reaches below the design area's bottom.
  wall(W + ox32, 0, 0, bottom);                                      // floor
  wall(W + ox32, 0, 0, top);                                         // ceiling
  wall(0, H / kPointsPerMetre, ox32, bottom);                        // left
  wall(0, H / kPointsPerMetre, (ox + W) / kPointsPerMetre, bottom);  // right
  return bounds;
}

b2PrismaticJoint* Test::createSlot(b2Body* fixed, b2Body* body, const b2Vec2& anchor,
                                   const b2Vec2& axis, float lower, float upper, float maxForce) {
  b2PrismaticJointDef def;
  def.Initialize(fixed, body, anchor, axis);  // normalises the axis
  def.enableLimit = true;
  def.lowerTranslation = lower;
  def.upperTranslation = upper;
  def.enableMotor = true;
  def.motorSpeed = 0.0f;
  def.maxMotorForce = maxForce;
  return static_cast<b2PrismaticJoint*>(world_->CreateJoint(&def));
}
