// SPDX-License-Identifier: MIT
#pragma once

#include "PhysicsGameLayer.h"

class b2Body;

// The gear match: three gears of Rex's toy machine lie about the playroom floor; the child
// drags each onto its own outline on the machine, where it clicks into place upright. When the
// third is in, the machine runs (the three gears turn together, meshed), the applause plays and
// the game completes.
class NEK_MatchLayer : public MiniGame<NEK_MatchLayer, PhysicsGameLayer> {
 public:
  static constexpr int kGearCount = 3;
  static constexpr int kFirstGearTag = 3;    // gear k (1..3) has tag k + 2
  static constexpr int kOutlineTagStep = 3;  // and its outline the gear's tag + 3
  static constexpr int kGearZ = 9;           // gears come in at this z, then move above
  static constexpr int kLooseGearZ = 90;     // every frame, while they have a body
  static constexpr const char* kShapeFile = "NEK_gearShapes.plist";
  // Seconds a snapped gear takes to come upright; the machine starts once the last one is.
  static constexpr float kUprightSeconds = 0.5f;
  // The first gear turns this far each half second once all three are in.
  static constexpr float kTurnDegrees = 50.0f;
  static constexpr float kTurnSeconds = 0.5f;

  void onEnter() override;

  // The machine's tune, half a second after the third gear is in.
  void showMusic();
  // "TouchIn": a finger took hold of a gear.
  void touchInObject();
  // "Contact": two gears knocked together.
  void objectsContact();

 private:
  void stepped(float dt) override;
  void addOutlines();
  void addGear(int index);
  // The gear's body goes (a finger holding it lets go), its outline with it, and the gear
  // comes upright on the outline's centre.
  void snap(b2Body* body, rex::Node* gear, int index);
  void allInPlace();
  // Each gear turns at the rate its teeth mesh at: the middle one the other way round.
  void turnGears();

  int matchedCount_ = 0;
};
