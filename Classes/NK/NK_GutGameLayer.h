// SPDX-License-Identifier: MIT
#pragma once

#include "PhysicsGameLayer.h"

class b2Body;

namespace rex {
struct Acceleration;
}

// The gut game: Rex's tummy with his winding intestine, and two or three pieces of food (a
// berry, a nut, sometimes a bean) in its top loop. Tilting the device turns gravity and a finger
// can drag a piece; the food works its way down the loops, and a piece that drops out below the
// screen has been digested. When every piece has passed, the game completes.
//
// The intestine is closed everywhere but its way out at the bottom, which runs past the bottom
// of every screen: however the device is shaken, a piece can leave only that way, and it passes
// exactly once.
class NK_GutGameLayer : public MiniGame<NK_GutGameLayer, PhysicsGameLayer> {
 public:
  static constexpr int kBackTag = 11;
  static constexpr const char* kShapeFile = "gut.plist";
  static constexpr const char* kFoodImages[] = {"NK_gutGame_berry.png", "NK_gutGame_nut.png",
                                                "NK_gutGame_bean.png"};
  // A piece has passed once its sprite's centre is this far below the visible bottom edge (layer
  // points): out of sight on every screen, a tablet showing more of the way out.
  static constexpr float kPassedY = -5.0f;
  static constexpr float kCompleteDelay = 1.5f;  // seconds from the last piece to the overlay

  void onEnter() override;
  void didAccelerate(const rex::Acceleration& acceleration) override;

  // "TouchIn": a finger took hold of a piece.
  void touchInObject();
  // "Contact": two pieces knocked together.
  void objectsContact();

  int foodTotal() const { return foodTotal_; }
  int passed() const { return passed_; }

 private:
  void stepped(float dt) override;
  void buildWorld();
  void addCeiling();
  // The first piece (in the world's order) whose sprite has dropped out of the screen, or null.
  b2Body* firstPassed() const;
  void digest(b2Body* piece);

  int foodTotal_ = 2;
  int passed_ = 0;
};
