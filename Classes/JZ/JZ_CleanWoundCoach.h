// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// Wound cleaning, as a child sees it: while the wound is not yet clean, take the cotton ball
// onto it and rub; when the tube stands there, tap it; when the bandage's outline shows, drag
// the bandage onto it and wiggle until it snaps on.
class JZ_CleanWoundCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;
};
