// SPDX-License-Identifier: MIT
#pragma once

#include "actions/Action.h"
#include "scene/Animation.h"

namespace rex {

class SpriteFrame;

// Plays an animation's frames on a sprite target, delayPerUnit seconds each, for the
// animation's loops. With restoreOriginalFrame the sprite shows again, when the animation ends
// or is stopped, the frame it showed when the animation started. A target that is no sprite is
// left alone (one log line).
class Animate : public ActionInterval {
 public:
  static RefPtr<Animate> create(RefPtr<Animation> animation, bool restoreOriginalFrame = false);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

  Animation* animation() const { return animation_.get(); }

 private:
  Animate(RefPtr<Animation> animation, bool restore);

  RefPtr<Animation> animation_;
  bool restore_;
  RefPtr<SpriteFrame> original_;
  int shown_ = -1;  // index of the frame last put on the sprite
};

}  // namespace rex
