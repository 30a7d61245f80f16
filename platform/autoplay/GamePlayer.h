// SPDX-License-Identifier: MIT
#pragma once

#include "autoplay/Pilot.h"
#include "autoplay/Script.h"

namespace rex::autoplay {

// Plays one mini-game as a child would: from the moment its screen shows (the cross-fade over)
// until the child has done what completes it; the tour then waits for the completion overlay.
// A player reads only the screen (pilot.look()) and acts only through the pilot's input; it
// throws a Failure when the screen does not show what it waits for. The player outlives the
// script it returns.
class GamePlayer {
 public:
  virtual ~GamePlayer() = default;
  virtual Script play(Pilot& pilot) = 0;
};

}  // namespace rex::autoplay
