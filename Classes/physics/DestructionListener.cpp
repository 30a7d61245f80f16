// SPDX-License-Identifier: MIT
#include "DestructionListener.h"

#include "Test.h"

// Clears the stage's mouse joint or passes another one on; Box2D frees the joint itself.
void DestructionListener::SayGoodbye(b2Joint* joint) {
  if (joint == stage_.mouseJoint_)
    stage_.mouseJoint_ = nullptr;
  else
    stage_.JointDestroyed(joint);
}
