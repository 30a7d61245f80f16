// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// The injection, as a child sees it: while the cotton ball lies there, take it onto the mark and
// rub; when the syringe has come, carry it by its plunger up onto its ghost; once the needle is
// in, push the plunger to the left; when the bandage's outline shows, drag the bandage onto the
// mark.
class JZ_InjectCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;
};
