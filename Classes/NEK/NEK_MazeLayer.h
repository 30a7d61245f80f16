// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include "MiniGameLayer.h"
#include "base/RefPtr.h"
#include "scene/Scene.h"

class Test;
class b2Body;
class b2World;

namespace rex {
class Touch;
struct Acceleration;
}  // namespace rex

// The head maze: three balls lie in a maze drawn inside the patient's head. Tilting the device
// turns gravity, a finger can drag a ball, and each ball that rolls out past the left edge of
// the screen is gone with a sound; when the third has left, the game applauds and completes.
class NEK_MazeLayer : public MiniGameLayer {
 public:
  static const MiniGameFrame kFrame;
  static constexpr int kBackTag = 3;
  static constexpr int kFirstBallTag = 0;  // ball i (0..2) has tag i
  static constexpr int kBallCount = 3;
  static constexpr const char* kShapeFile = "NEK_mazeShapes2.plist";
  static constexpr const char* kMazeImage = "NEK_maze_bg.png";
  // A ball has left the maze once its sprite's x is below this (layer points).
  static constexpr float kOutX = -5.0f;
  // Metres per second squared of gravity per g of accelerometer reading.
  static constexpr float kGravityPerG = 15.0f;
  static constexpr float kStartGravity = -10.0f;  // straight down until the first reading

  static rex::RefPtr<NEK_MazeLayer> create();
  static rex::RefPtr<rex::Scene> scene();

  NEK_MazeLayer();
  ~NEK_MazeLayer() override;
  bool init() { return MiniGameLayer::init(); }

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void onTouchesBegan(const std::vector<rex::Touch*>& touches) override;
  void onTouchesMoved(const std::vector<rex::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<rex::Touch*>& touches) override;
  void onTouchesCancelled(const std::vector<rex::Touch*>& touches) override;
  void didAccelerate(const rex::Acceleration& acceleration) override;

  // "TouchIn": a finger took hold of a ball.
  void touchInObject();
  // "Contact": two balls met.
  void objectsContact();

 private:
  void buildMaze();
  void addBall(int index);
  // Removes a ball that has rolled out, with its body; completes after the last one.
  void ballLeft(b2Body* body, rex::Node* sprite);
  rex::Vec2 touchPoint(const std::vector<rex::Touch*>& touches) const;

  // Deleted before the children go (the bodies name their sprites), and with it the world.
  std::unique_ptr<Test> stage_;
  b2World* world_ = nullptr;  // the stage's
  int outCount_ = 0;
};
