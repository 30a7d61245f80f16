// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "coach/Coach.h"

// The gut game, one piece at a time, the one furthest down first: it is led along the middle of
// the intestine's loops, to each loop's turning end, down into the next, and out at the bottom.
// A round with the bean (three pieces) is played by tilting alone, the device leaning the way
// the piece must go and a little down; a round of two by dragging alone.
class NK_GutCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;

 private:
  std::optional<bool> byTilt_;  // decided by the first look at the food
};
