// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "autoplay/Tour.h"
#include "headless/HeadlessHost.h"

namespace rex::autoplay {

struct RoundOutcome {
  bool finished = false;
  std::string failure;  // why the round stopped early; empty when it did not
  std::vector<GameResult> results;
};

// Plays the whole self-play round on a host that has just started, frame by frame, until it
// ends on the title (or, for a round that never ends, for the longest a round may take).
RoundOutcome playRound(HeadlessHost& host, TourOptions options = {});

}  // namespace rex::autoplay
