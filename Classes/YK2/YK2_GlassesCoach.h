// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// Glasses fitting: for the first eye that still sees a blurred picture, the lens after the one
// sitting in its hole (the first lens into an empty hole) goes from the box to that eye.
class YK2_GlassesCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;
};
