// SPDX-License-Identifier: MIT
#include "actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "scene/Sprite.h"

namespace rex {

// Shows an animation's frames on a sprite by mapping progress to a frame index. Starting resets
// the index and may save the sprite's frame, update() swaps frames when the index changes, and
// stop() puts the saved frame back.
RefPtr<Animate> Animate::create(RefPtr<Animation> animation, bool restoreOriginalFrame) {
  if (!animation) {
    logAssert("Animate: no animation");
    return nullptr;
  }
  return RefPtr<Animate>(new Animate(std::move(animation), restoreOriginalFrame));
}

Animate::Animate(RefPtr<Animation> animation, bool restore)
    : ActionInterval(animation->duration()), animation_(std::move(animation)), restore_(restore) {}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // No index equals -1, so the first update of a rerun sets its frame again.
  shown_ = -1;
  original_ = nullptr;
  auto* sprite = dynamic_cast<Sprite*>(target);
  if (!sprite) {
    log("ACTION: Animate needs a sprite, not a %s", target ? target->className() : "null");
    return;
  }
  if (restore_) original_ = sprite->spriteFrame();
}

void Animate::update(float t) {
  auto* sprite = dynamic_cast<Sprite*>(target_);
  const auto& frames = animation_->frames();
  if (!sprite || frames.empty()) return;
  const int n = int(frames.size());
  int index = n - 1;
  if (t < 1) {
    // With 4 frames and 2 loops, t 0.625 gives 1.25 loops, so 0.25 within the second and index 1.
    // A loop count of 0 plays once.
    double loops = double(t) * std::max(1u, animation_->loops());
    double within = loops - std::floor(loops);
    // The small bias keeps a frame boundary that float rounding puts a hair early on time.
    index = std::min(n - 1, int(within * n + 1e-4));
  }
  if (index == shown_) return;
  shown_ = index;
  if (frames[index]) sprite->setSpriteFrame(frames[index]);
}

void Animate::stop() {
  if (auto* sprite = dynamic_cast<Sprite*>(target_); sprite && original_)
    sprite->setSpriteFrame(original_);
  original_ = nullptr;
  ActionInterval::stop();
}

}  // namespace rex
