// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "coach/Coach.h"

// The stomach treatment: the pill onto a germ, then each piece of food down into the outlet.
// The coach steers either by leading the pill or the food with a finger, or by tilting the
// device so that it falls towards where it should go, a little at a time, looking again after
// each lean. Left to itself it tilts when the first germ it sees is the green one and leads by
// finger otherwise, so both ways are played; a coach told how to steer always steers that way.
class NK_StomachTreatCoach : public Coach {
 public:
  enum class Steering { ByFirstGerm, Tilt, Drag };

  explicit NK_StomachTreatCoach(Steering steering = Steering::ByFirstGerm) : steering_(steering) {}
  std::optional<Gesture> next(const Sight& sight) override;

 private:
  Gesture steer(rex::Vec2 from, rex::Vec2 to);

  Steering steering_;
};
