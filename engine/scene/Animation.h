// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "base/Ref.h"
#include "base/RefPtr.h"
#include "scene/SpriteFrame.h"

namespace rex {

// A list of sprite frames shown delayPerUnit seconds each, `loops` times over (Animate plays it).
class Animation : public Ref {
 public:
  static RefPtr<Animation> create(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit,
                                  unsigned loops = 1);

  const std::vector<RefPtr<SpriteFrame>>& frames() const { return frames_; }
  float delayPerUnit() const { return delay_; }
  unsigned loops() const { return loops_; }
  // Seconds for all loops.
  float duration() const;

 private:
  Animation() = default;

  std::vector<RefPtr<SpriteFrame>> frames_;
  float delay_ = 0;
  unsigned loops_ = 1;
};

}  // namespace rex
