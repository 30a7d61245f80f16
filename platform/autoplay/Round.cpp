// SPDX-License-Identifier: MIT
#include "autoplay/Round.h"

#include "autoplay/Pilot.h"

namespace rex::autoplay {

namespace {
// The shell screens of a round (title, corridor, departments) beyond the games' own limits.
constexpr double kShellSeconds = 600;
}  // namespace

RoundOutcome playRound(HeadlessHost& host, TourOptions options) {
  const double longest = kShellSeconds + 24 * options.gameTimeLimit;
  Pilot pilot;
  Tour tour(pilot, std::move(options));
  pilot.start(tour.run());
  while (!pilot.finished() && host.time() < longest) host.frames(1);
  return {pilot.finished(), pilot.failure(), tour.results()};
}

}  // namespace rex::autoplay
