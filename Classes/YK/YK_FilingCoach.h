// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// The cavity filling: the toothbrush scrubs each germ off, the water gun washes over the foam,
// the suction pipe goes into the pool, the drill comes at the dark spot from below (clear of
// the tongue) and rests there, a tap puts the filler on the tooth and the thumb pushes its
// plunger in, and the lamp's light rests on the filling until it has set.
class YK_FilingCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;
};
