// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// The fracture treatment: the viewer goes over one bone after another until the sign blinks,
// the blinking spot is tapped, and the glowing loose piece is pushed.
class OrthopedicCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;
};
