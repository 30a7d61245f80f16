// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "coach/Coach.h"

// The vomiting game, both ways a child can play it. With one thing swallowed the finger takes
// it and leads it up the gullet into the mouth; with two the device leans up and to the left,
// so both roll into the top corner of the stomach, up the gullet and into the mouth one after
// the other. Nothing to do while a thing is being spat out.
class NK_VomitCoach : public Coach {
 public:
  std::optional<Gesture> next(const Sight& sight) override;

 private:
  enum class Way { Unknown, Drag, Tilt };
  Way way_ = Way::Unknown;
};
