// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "PhysicsGameLayer.h"
#include "base/BoxedInt.h"
#include "base/RefPtr.h"
#include "base/Value.h"

class b2Body;

// Thorn removal: five thorns stick out of Rex's open hand. Each is a body that only slides along
// its own straight slot, held there by the slot's friction; the child drags it. Drawn far enough
// out, a thorn pops out and falls; pushed in too deep it hurts: Rex cries (again only after a
// pause), the flesh bump round it jerks aside and the thorn is pushed back out. All five out
// completes. Where the thorns sit and how far out or in counts comes from "JZ_thornInfo.plist".
class JZ_ThornLayer : public MiniGame<JZ_ThornLayer, PhysicsGameLayer> {
 public:
  static constexpr int kThorns = 5;
  static constexpr int kFirstThornTag = 10;  // thorn i has tag 10 + i
  static constexpr int kBumpTagOffset = 90;  // its flesh bump has the thorn's tag + 90
  static constexpr const char* kShapeFile = "JZ_thornShape_hd.plist";
  static constexpr const char* kInfoFile = "JZ_thornInfo.plist";
  static constexpr const char* kThornImage = "JZ_Thorn_thorn.png";
  static constexpr const char* kBumpImage = "JZ_Thorn_meat.png";

  void onEnter() override;

  // The thorn with the boxed index may cry again.
  void resetPainTag(rex::RefPtr<rex::BoxedInt> thorn);

 private:
  // What the info file says of one thorn, read once.
  struct Thorn {
    rex::Vec2 start;     // "ci_pos1"
    float outY = 0;      // "ci_pos2".y
    float painY = 0;     // "ci_pos3".y
    rex::Vec2 bumpAt;    // "rou_pos1"
    float rotation = 0;  // degrees clockwise
    rex::Vec2 lastAt;    // where its sprite was after the last frame
    bool painReady = true;
  };

  void stepped(float dt) override;
  void addPicture();
  void addThorn(int i, const rex::Value& entry);
  // One frame of the thorn on `body` carrying `sprite`, once the world has stepped.
  void follow(b2Body* body, rex::Node* sprite, int i);
  void pullOut(b2Body* body, rex::Node* sprite);
  void hurt(b2Body* body, int i);

  std::array<Thorn, kThorns> thorns_{};
  b2Body* anchor_ = nullptr;
  int placedCount_ = 0;
  int pulledCount_ = 0;
};
