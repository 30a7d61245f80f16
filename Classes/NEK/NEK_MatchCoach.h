// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// The gear match: while an outline is still empty on the machine, take the gear of that number
// by its middle and drag it onto the outline's centre, resting there until it clicks in.
class NEK_MatchCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;
};
