// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// Thorn removal: a thorn still in the hand is taken by its end that sticks out and drawn
// straight out along itself, the way its picture points (its round base is outside the hand),
// until it pops out. A thorn that is falling, or has fallen off the screen, is done with.
class JZ_ThornCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;
};
