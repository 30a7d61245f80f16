// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// The corridor: a tap on a door. Only the doors of departments with a built game, one after the
// other at each asking.
class CorridorCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;

 private:
  int asked_ = 0;
};
