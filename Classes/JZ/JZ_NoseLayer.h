// SPDX-License-Identifier: MIT
#pragma once

#include "PhysicsGameLayer.h"

class b2Body;

// The nosebleed: Rex's face fills the screen and a drop of blood runs from each nostril again
// and again. Two cotton balls lie left and right; each one, dragged (or rolled) into its own
// nostril, snaps in and stops the bleeding on that side. Both plugged completes the game.
class JZ_NoseLayer : public MiniGame<JZ_NoseLayer, PhysicsGameLayer> {
 public:
  static constexpr int kLeftBloodTag = 0;
  static constexpr int kRightBloodTag = 1;
  static constexpr int kRightBallTag = 2;
  static constexpr int kLeftBallTag = 3;
  static constexpr int kLeftDropTag = 4;
  static constexpr int kRightDropTag = 5;
  static constexpr int kPupil1Tag = 6;
  static constexpr int kPupil2Tag = 7;
  static constexpr const char* kShapeFile = "JZ_clean_shapes_hd.plist";
  static constexpr const char* kBallImage = "JZ_Nose_cottonBall1.png";

  void onEnter() override;

  // One drip cycle of the left and of the right drop; each ends by starting the next.
  void bleed1CallBack(rex::Node* drop);
  void bleed2CallBack(rex::Node* drop);

 private:
  void stepped(float dt) override;
  void addFace();
  void addBall(int tag, rex::Vec2 at);
  // Nostril 0 is the left one, 1 the right. The ball's body goes (a finger holding it lets go); its
  // sprite snaps into the nostril.
  void plug(b2Body* body, rex::Node* ball, int nostril);
  void glance();

  int pluggedCount_ = 0;
};
