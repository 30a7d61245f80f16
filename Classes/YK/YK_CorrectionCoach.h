// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// Braces: a finger circles each crooked tooth the way it must turn (against its lean) until it
// snaps upright; then each brace is carried from its corner onto the teeth.
class YK_CorrectionCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;
};
