// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// The head maze, by tilting alone: while a ball is still up in the chamber the device leans to
// the right and down, so the balls roll off the shelf's right end and drop into the bottom
// corridor; once every ball is down there it leans to the left, and they roll out of the tube.
class NEK_MazeCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;
};
