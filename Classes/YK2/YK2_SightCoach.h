// SPDX-License-Identifier: MIT
#pragma once

#include "base/Value.h"
#include "coach/Coach.h"

// The sight test, played as two children play it: on the first chart a child who reads every
// row and taps the card with the symbol the pointer marks; on the second a child who cannot
// make out the symbols and taps the card beside the right one, so the test ends after its
// misses. Which symbol each card shows is the answer key the pictures are drawn from.
class YK2_SightCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;

 private:
  rex::ValueMap key_;  // read when first needed
};
