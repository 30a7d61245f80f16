// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// The nosebleed: while a nostril still drips, a cotton ball not yet in a nostril is dragged
// into the dripping one, the left-most ball to the left nostril first. A ball that belongs to
// the other side stays put there, so after a drag that stopped nothing the next one tries the
// other ball.
class JZ_NoseCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;

 private:
  int drops_ = -1;  // drops seen when the last drag was answered
  int turn_ = 0;    // which free ball to take, counted on after a drag that stopped nothing
};
