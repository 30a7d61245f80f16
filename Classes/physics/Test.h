// SPDX-License-Identifier: MIT
#pragma once

#include <box2d/box2d.h>

#include <memory>

#include "DestructionListener.h"
#include "base/Geometry.h"

namespace rex {
class Node;
}

// The physics stage a physics mini-game owns: a Box2D world with gravity (0, -10) m/s² and a
// static ground body, finger dragging through a mouse joint, and contact notifications.
//
// Notifications (no object attached), posted through the engine's notification centre:
//   "TouchIn"      MouseDown found a dynamic body under the finger, just before it is grabbed;
//   "Contact"      two non-static bodies begin to touch and both fixtures have a density above 0;
//   "OtherContact" the same, but at least one of the two densities is 0 or less.
// A fixture's density is its contact tag: walls and silent parts get 0.
//
// "Contact" and "OtherContact" observers run inside the world's step, while Box2D has the world
// locked: nothing they call may create or destroy bodies, fixtures or joints (Box2D aborts).
// "TouchIn" observers run inside MouseDown and must not destroy the touched body.
//
// A body that moves a sprite carries it (setSprite); step() then moves the sprite with it. The
// body does not own its sprite: a game that removes a sprite first destroys its body or clears
// the sprite. A layer deletes its stage before its children go, so that order holds at the end.
class Test : public b2ContactListener {
 public:
  // Units of every physics game: 32 points per metre.
  static constexpr float kMetresPerPoint = 0.03125f;
  static constexpr float kPointsPerMetre = 32.0f;
  // Body angle (radians, counter-clockwise) to sprite rotation (degrees, clockwise).
  static constexpr float kSpriteDegreesPerRadian = -57.29578f;
  // Solver iterations of every step.
  static constexpr int32 kVelocityIterations = 8;
  static constexpr int32 kPositionIterations = 1;

  static constexpr const char* kTouchIn = "TouchIn";
  static constexpr const char* kContact = "Contact";
  static constexpr const char* kOtherContact = "OtherContact";

  static b2Vec2 toMetres(rex::Vec2 points) {
    return {points.x * kMetresPerPoint, points.y * kMetresPerPoint};
  }
  static rex::Vec2 toPoints(const b2Vec2& metres) {
    return {metres.x * kPointsPerMetre, metres.y * kPointsPerMetre};
  }
  // The sprite a body moves (null for none), kept in the body's user data.
  static void setSprite(b2Body* body, rex::Node* sprite);
  static rex::Node* sprite(b2Body* body);

  Test();
  // Deletes the world with all its bodies, fixtures and joints.
  ~Test() override;
  Test(const Test&) = delete;
  Test& operator=(const Test&) = delete;

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact*) override {}

  // A finger goes down at p (metres). Grabs the dynamic body whose shape contains p, unless one is
  // being dragged already; true when a body was grabbed.
  virtual bool MouseDown(const b2Vec2& p);
  // The finger moves to p (metres): the dragged body, if any, is pulled toward it.
  void MouseMove(const b2Vec2& p);
  // The finger is lifted: the dragged body, if any, is let go.
  virtual void MouseUp(const b2Vec2& p);
  // The world destroyed a joint other than the finger's (its body was destroyed).
  virtual void JointDestroyed(b2Joint*) {}

  // One frame: steps the world by dt seconds, then moves and turns every body's sprite with it.
  void step(float dt);

  // A static body whose four walls (density 0, so they never sound) keep bodies on a screen of
  // visible width w and height h in points with visible origin (ox, oy).
  b2Body* createScreenBounds(float w, float h, float ox, float oy);

  // A straight slot: `body` slides along `axis` (any length; the body's motion along +axis is
  // positive travel) through `anchor` (metres) and keeps its turn relative to `fixed`. Its travel
  // from where it is now stays between `lower` and `upper` metres, and a motor at speed 0 holds
  // it with up to `maxForce` newtons: friction along the slot, which a body whose weight along
  // the axis stays under it rests against. The world destroys the joint with either body.
  b2PrismaticJoint* createSlot(b2Body* fixed, b2Body* body, const b2Vec2& anchor,
                               const b2Vec2& axis, float lower, float upper, float maxForce);

  b2World* world() const { return world_.get(); }
  b2Body* groundBody() const { return groundBody_; }
  b2MouseJoint* mouseJoint() const { return mouseJoint_; }
  // The last point given to MouseDown or MouseMove, metres.
  const b2Vec2& touchPoint() const { return touchPoint_; }

 private:
  friend class DestructionListener;

  // Declared before the world so that it outlives it.
  DestructionListener destructionListener_{*this};
  std::unique_ptr<b2World> world_;
  b2Body* groundBody_ = nullptr;
  b2MouseJoint* mouseJoint_ = nullptr;
  b2Vec2 touchPoint_{0.0f, 0.0f};
};
