// SPDX-License-Identifier: MIT
#pragma once

#include "PhysicsGameLayer.h"
#include "base/Geometry.h"

class b2Body;

namespace rex {
struct Acceleration;
}

// The vomiting game: Rex has swallowed one or two things (a coin, a button, a marble). A cut-away
// from his mouth down to his stomach fills the screen and the things lie in the stomach as
// bodies. Tilting the device turns gravity and a finger can drag them up the gullet; Rex opens
// his mouth while one is high in his neck, and one that reaches his mouth is spat out. Once
// every one is out, the game completes.
class NK_VomitLayer : public MiniGame<NK_VomitLayer, PhysicsGameLayer> {
 public:
  static constexpr int kHeadTag = 0;
  static constexpr int kFirstObjectTag = 1;  // the second object has tag 2
  static constexpr const char* kClosedImage = "NK_Vomit_close.png";
  static constexpr const char* kOpenImage = "NK_Vomit_open.png";

  void onEnter() override;
  void didAccelerate(const rex::Acceleration& acceleration) override;

  // The end of a spit: the object's body and sprite go, the mouth shows shut, and the world
  // steps again.
  void callBack(rex::Node* object);
  // "TouchIn": a finger took hold of an object.
  void touchInObject();
  // "Contact": two objects knocked together.
  void objectsContact();

  int objectCount() const { return objectCount_; }
  int spatOut() const { return spatOut_; }
  bool mouthClosed() const { return mouthClosed_; }

 private:
  void stepped(float dt) override;
  void addObject(int index);
  // Starts spitting the object out; the world stands still until callBack.
  void spit(rex::Node* object);
  // Opens or shuts the mouth with the height of the objects it watches while `object` is
  // walked; true when it did either (the walk ends there).
  bool followHeight(rex::Node* object);
  b2Body* bodyOf(rex::Node* sprite) const;

  int objectCount_ = 1;
  int spatOut_ = 0;
  bool mouthClosed_ = true;
};
