// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MiniGameLayer.h"
#include "base/Geometry.h"

class Test;
class b2Body;
class b2World;

namespace rex {
struct Acceleration;
class Node;
class Observation;
class Touch;
}  // namespace rex

// The frame of a mini-game on the physics stage (Classes/physics): the layer owns its stage,
// steps it once a frame, hands every touch to it before the game sees it, and binds sprites to
// bodies. The stage's notifications ("TouchIn", "Contact", "OtherContact") reach the game's
// handlers outside Box2D's call-backs: a contact after the world step, so a handler may create
// or destroy bodies.
//
//   class JZ_NoseLayer : public MiniGame<JZ_NoseLayer, PhysicsGameLayer> {
//     void onEnter() override {
//       PhysicsGameLayer::onEnter();
//       startStage("JZ_noseShapes.plist");
//       observe(Test::kContact, [this] { objectsContact(); });
//       addBody(addSprite("JZ_nose_drop.png", {500, 400}), "drop");
//     }
//     void stepped(float) override { ... }  // win tests, once the sprites have moved
//   };
class PhysicsGameLayer : public MiniGameLayer {
 public:
  enum class BodyKind { Static, Kinematic, Dynamic };

  ~PhysicsGameLayer() override;

  void update(float dt) override;
  void onTouchesBegan(const std::vector<rex::Touch*>& touches) override;
  void onTouchesMoved(const std::vector<rex::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<rex::Touch*>& touches) override;
  // A touch taken away (a call, the game going to the background) lets go as a lifted finger.
  void onTouchesCancelled(const std::vector<rex::Touch*>& touches) override;
  // Stops observing the stage before the frame's clean-up.
  void onExit() override;

 protected:
  explicit PhysicsGameLayer(const GameEntry& entry);

  // A new stage (the old one, if any, goes with its world) with the shape file loaded into the
  // body-shape library, stepped from the next frame on.
  void startStage(const std::string& shapeFile);
  Test* stage() const { return stage_.get(); }
  b2World* world() const;
  // Walls round the visible screen, so that nothing thrown or dropped leaves it.
  void addScreenWalls();

  // A body of `shape` at `at` (layer points) carrying `sprite` (none: a body with no picture).
  b2Body* addBody(const std::string& shape, rex::Vec2 at, BodyKind kind,
                  rex::Node* sprite = nullptr);
  // A body of `shape` at the sprite's position, carrying it.
  b2Body* addBody(rex::Node* sprite, const std::string& shape, BodyKind kind = BodyKind::Dynamic);
  // Removes the body and the sprite it carries; a finger dragging it lets go.
  void removeBody(b2Body* body);
  // The sprite a body carries, or null.
  static rex::Node* spriteOf(b2Body* body);

  // Tilting games: the world's gravity is kStartGravity m/s^2 straight down until the first
  // reading, then follows the device, kTiltGravity m/s^2 per g of the reading, at once and in
  // any direction.
  static constexpr float kStartGravity = -10.0f;
  static constexpr float kTiltGravity = 15.0f;
  void gravityFollowsTilt(const rex::Acceleration& a);

  // Calls `handler` for each of the stage's notifications `name` until the layer leaves.
  void observe(const std::string& name, std::function<void()> handler);

  // The game's part of a touch, in layer points, after the stage has had it. By default the
  // back button's test (touchBegan) and nothing.
  virtual void touchBegan(rex::Vec2 p) { touchEndsAtBackButton(p); }
  virtual void touchMoved(rex::Vec2) {}
  virtual void touchEnded(rex::Vec2) {}
  // Every frame, once the world has stepped, the sprites have moved and the contacts are told.
  virtual void stepped(float) {}

 private:
  using Call = std::function<void()>;

  // Deleted before the children go (the bodies name their sprites), and with it the world.
  std::unique_ptr<Test> stage_;
  std::vector<std::unique_ptr<Call>> handlers_;  // kept apart so that their addresses stay
  std::vector<std::unique_ptr<rex::Observation>> observations_;
  std::vector<Call*> pending_;  // handlers of notifications posted inside the world step
  bool stepping_ = false;
};
