// SPDX-License-Identifier: MIT
#pragma once

#include "PhysicsGameLayer.h"

class b2Body;

namespace rex {
struct Acceleration;
class Node;
}  // namespace rex

// The stomach treatment: Rex's sick stomach fills the screen with two or three germs on its
// back wall. Pills drop in at the top of the gullet one at a time; the child steers each onto a
// germ by dragging it or tilting the device, and the pill bursts and kills the germ it touches.
// With every germ gone the stomach turns healthy and its outlet opens; then two or three pieces
// of food drop in one at a time, and each one guided down through the outlet is digested. When
// the last has passed, the game completes.
class NK_StomachTreatLayer : public MiniGame<NK_StomachTreatLayer, PhysicsGameLayer> {
 public:
  static constexpr int kSickStomachTag = 1;
  static constexpr int kPillTag = 2;
  static constexpr int kFoodTag = 3;
  static constexpr int kFirstSpotTag = 10;  // the sore spot under germ i has tag 10 + i
  static constexpr int kFirstGermTag = 20;  // germ i has tag 20 + i
  static constexpr const char* kShapeFile = "stomach.plist";

  void onEnter() override;
  void didAccelerate(const rex::Acceleration& acceleration) override;

  // Drops a new pill in at the top of the gullet.
  void addPill();
  // Drops a new piece of food in, one of the six at random.
  void randomlyAddFeed();
  // The sick stomach fades to the healthy one and the outlet opens.
  void treatingCompleted();
  // Removes the sprite from the layer (the end of a sprite's last action).
  void callBack(rex::Node* sprite);
  // "TouchIn": a finger took hold of the pill or the food.
  void touchInObject();
  // "Contact": nothing to hear.
  void objectsContact() {}

 private:
  void stepped(float dt) override;
  void addGerms();
  // Kills the first germ (in tag order) that the pill's box covers, bursting the pill.
  void treatGermUnder(b2Body* pill);
  void killGerm(b2Body* pill, int germ);
  // The food has gone down through the outlet.
  void foodPassed(b2Body* food);
  b2Body* dropIn(const std::string& image, int tag, const std::string& shape);

  int foodCount_ = 0;
  int foodPassed_ = 0;
  int germCount_ = 0;
  int germsKilled_ = 0;
  bool feeding_ = false;
};
