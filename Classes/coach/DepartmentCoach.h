// SPDX-License-Identifier: MIT
#pragma once

#include "coach/Coach.h"

// The department screen: a tap on a game button, once the buttons have risen. Only the buttons
// of games that are built, one after the other at each asking.
class DepartmentCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;

 private:
  int asked_ = 0;
};
