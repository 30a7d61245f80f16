// SPDX-License-Identifier: MIT
#pragma once

#include "autoplay/GamePlayer.h"
#include "base/Geometry.h"

namespace rex::autoplay {

// The cavity filling: scrubs every germ off with the toothbrush, washes the foam away with the
// water gun, puts the suction pipe into the pool, drills the dark spot (coming at it from below,
// clear of the tongue), attaches the filler and pushes its plunger in, then holds the lamp's
// light on the filling.
class YK_FilingPlayer : public GamePlayer {
 public:
  Script play(Pilot& pilot) override;

 private:
  Script brush(Pilot& pilot);
  Script wash(Pilot& pilot);
  Script suck(Pilot& pilot);
  Script drill(Pilot& pilot);
  Script fill(Pilot& pilot);
  Script cure(Pilot& pilot);
  // The finger, held down, goes to `to` at an unhurried pace, a move each frame.
  Script slide(Pilot& pilot, Vec2 to);

  Vec2 finger_;
};

}  // namespace rex::autoplay
