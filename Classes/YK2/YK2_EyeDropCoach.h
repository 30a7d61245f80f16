// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// Eye drops: tap the bottle when it stands at rest and the eye under it still looks sore (its
// second picture at most); wait while Rex blinks, while the bottle moves and once both eyes are
// well.
class YK2_EyeDropCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;
};
