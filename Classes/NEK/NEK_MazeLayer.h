// SPDX-License-Identifier: MIT
#pragma once

#include "PhysicsGameLayer.h"

class b2Body;

namespace rex {
struct Acceleration;
}

// The head maze: three balls lie in a maze drawn inside the patient's head. Tilting the device
// turns gravity, a finger can drag a ball, and each ball that rolls out past the left edge of
// the screen is gone with a sound; when the third has left, the game applauds and completes.
class NEK_MazeLayer : public MiniGame<NEK_MazeLayer, PhysicsGameLayer> {
 public:
  static constexpr int kFirstBallTag = 0;  // ball i (0..2) has tag i
  static constexpr int kBallCount = 3;
  static constexpr const char* kShapeFile = "NEK_mazeShapes2.plist";
  static constexpr const char* kMazeImage = "NEK_maze_bg.png";
  // A ball has left the maze once its sprite's x is below this (layer points).
  static constexpr float kOutX = -5.0f;

  void onEnter() override;
  void didAccelerate(const rex::Acceleration& acceleration) override;

  // "TouchIn": a finger took hold of a ball.
  void touchInObject();
  // "Contact": two balls met.
  void objectsContact();

 private:
  void stepped(float dt) override;
  void buildMaze();
  void addBall(int index);
  // Removes a ball that has rolled out, with its body; completes after the last one.
  void ballLeft(b2Body* body);

  int outCount_ = 0;
};
