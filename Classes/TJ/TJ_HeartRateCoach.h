// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// The heart-rate check-up: the stethoscope goes onto the blinking spot on Rex's chest; then the
// stopwatch runs and there is nothing more to do (a tap on Rex would make his heart race).
class TJ_HeartRateCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;
};
