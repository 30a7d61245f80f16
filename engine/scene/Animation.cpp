// SPDX-License-Identifier: MIT
#include "scene/Animation.h"

#include <algorithm>

#include "base/Log.h"

namespace rex {

// Builds an animation from its frames, leaving out null ones and forcing the delay to at least 0
// and the loops to at least 1.
RefPtr<Animation> Animation::create(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit,
                                    unsigned loops) {
  RefPtr<Animation> a(new Animation);
  size_t before = frames.size();
  std::erase_if(frames, [](const RefPtr<SpriteFrame>& f) { return !f; });
  if (frames.size() != before)
    log("ANIMATION: %zu missing frame(s) left out", before - frames.size());
  a->frames_ = std::move(frames);
  a->delay_ = std::max(0.0f, delayPerUnit);
  a->loops_ = std::max(1u, loops);
  return a;
}

float Animation::duration() const {
  // Counts kept frames only: 3 frames at 0.5 s, twice over, give 3 seconds.
  return delay_ * float(frames_.size()) * float(loops_);
}

}  // namespace rex
