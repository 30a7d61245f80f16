// SPDX-License-Identifier: MIT
#pragma once

#include <box2d/box2d.h>

class Test;

// Tells the physics stage when the world destroys a joint behind its back (the body a finger
// drags was destroyed), so the stage never keeps a joint that is gone.
class DestructionListener : public b2DestructionListener {
 public:
  explicit DestructionListener(Test& stage) : stage_(stage) {}

  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}

 private:
  Test& stage_;
};
