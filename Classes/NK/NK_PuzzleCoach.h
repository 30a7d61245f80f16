// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// The organ puzzle: take a loose organ by its middle (one that no other loose organ lies over,
// else the one highest on the pile) and drag it onto its own place in Rex's tummy, resting
// there until it snaps in. Nothing while an organ glides into place or once all are in.
class NK_PuzzleCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;
};
