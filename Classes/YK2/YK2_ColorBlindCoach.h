// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// The colour-vision test: the card with the number the plate hides, once the plate and its
// cards have faded in and Rex has finished nodding or shaking his head.
class YK2_ColorBlindCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;
};
