// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// The fever ward: the thermometer under the arm, each ice cube onto a blinking spot, the syringe
// to the blinking site and its plunger pushed home, the cup to the mouth and a tap on it.
class WardCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;
};
