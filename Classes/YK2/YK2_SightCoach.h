// SPDX-License-Identifier: MIT
#pragma once

#include "base/Value.h"
#include "coach/Coach.h"

// The sight test, played as a child who reads every row: it taps the card with the symbol the
// pointer marks, on either chart, so the hint hand always shows a right answer. Which symbol
// each card shows is the answer key the pictures are drawn from.
class YK2_SightCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;

 private:
  rex::ValueMap key_;  // read when first needed
};
