// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// The blood-pressure check-up: squeeze the bulb until the mercury has climbed to the top; while
// it sinks there is nothing to do but watch.
class TJ_BloodPresureCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;

 private:
  float highest_ = 0;  // the highest the column's top has been seen
};
