// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// The height check-up: the dinosaur goes onto the stand, the head-piece comes down onto its
// head, and the card with the number missing from the ruler goes into the gap.
class TJ_HeightCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;
};
