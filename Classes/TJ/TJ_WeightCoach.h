// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// The weight check-up: the dinosaur goes onto the scale, and once the dial shows its numbers
// the card with the one missing from the dial goes into the gap.
class TJ_WeightCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;
};
