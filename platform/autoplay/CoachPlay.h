// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "coach/Coach.h"

namespace rex::autoplay {

class Pilot;

// A mini-game played on by its coach from where it stands, along with every frame that passes,
// until its completion overlay shows (the driver's `selfplay`, for pictures of a game in play).
class CoachPlay {
 public:
  CoachPlay();
  ~CoachPlay();

  // Starts playing the running mini-game of that class (again from its coach's first look when
  // it already plays). False, with the reason, when it is no built game with a coach.
  bool start(const std::string& className, std::string& error);

 private:
  std::unique_ptr<Pilot> pilot_;
  std::unique_ptr<Coach> coach_;
};

}  // namespace rex::autoplay
