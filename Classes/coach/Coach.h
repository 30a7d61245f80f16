// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>

#include "coach/Gesture.h"
#include "coach/Sight.h"

// Knows one screen the way a grown-up who has played it does: from what the screen shows alone
// (images, boxes, visibility, running actions; never a game's fields) it answers the next
// gesture a child should make, or nothing while there is nothing to do (an animation plays,
// the game is waiting, it is over). Two users ask: the hint hand shows the gesture to a child
// who is stuck, and self-play performs it through the real input path. Performing every answer
// in turn, as it comes, must finish the game.
//
// A coach may remember what it has seen, but each user asks its own.
class Coach {
 public:
  virtual ~Coach() = default;
  virtual std::optional<Gesture> next(const Sight& sight) = 0;
};

using CoachFactory = std::unique_ptr<Coach> (*)();

template <class C>
std::unique_ptr<Coach> makeCoach() {
  return std::make_unique<C>();
}
