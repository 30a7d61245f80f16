// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// Ear inflammation: a tap tilts the straw into the ear, a tap on the tilted straw (squeeze and
// let go) for each virus still in the canal, then a tap on the bottle for each swelling left.
class NEK_InflamCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;
};
