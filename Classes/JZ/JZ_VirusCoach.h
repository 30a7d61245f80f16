// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// The virus wipe, played as a child plays it: pick up the cotton ball, carry it to a virus and
// rub there until the virus shakes; wait while it fades, then the next one. A virus that
// shakes or fades is on its way out and is left alone.
class JZ_VirusCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;
};
