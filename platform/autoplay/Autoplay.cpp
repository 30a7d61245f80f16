// SPDX-License-Identifier: MIT
#include "autoplay/Autoplay.h"

#include <cstdio>

#include "autoplay/Pilot.h"
#include "autoplay/Reporting.h"
#include "autoplay/Tour.h"

namespace rex::autoplay {

namespace {
// Beyond the games' own limits: the shell screens of the round (title, corridor, departments).
constexpr double kShellSeconds = 600;
}  // namespace

int runHeadless(HeadlessOptions options, const std::vector<std::string>& args) {
  std::vector<std::string> rest = args;
  double limit = kDefaultTimeLimit;
  if (!takeTimeLimit(rest, limit)) {
    std::fprintf(stderr, "rexclinic: --time-limit needs a number of seconds (see --help)\n");
    return 2;
  }
  if (!rest.empty()) {
    std::fprintf(stderr, "rexclinic: unknown option %s (see --help)\n", rest.front().c_str());
    return 2;
  }
  std::optional<uint64_t> seed = options.seed;
  const std::string game = options.startGame;
  HeadlessHost host(std::move(options));
  Pilot pilot;
  Tour tour(pilot, reporting(limit, seed));
  pilot.start(game.empty() ? tour.run() : tour.runGame(game));
  // Every wait of the round times out by itself; this only guards against a wait that never
  // ends, with room for 24 games at their limit.
  const double longest = kShellSeconds + 24 * limit;
  while (!pilot.finished() && host.time() < longest) host.frames(1);
  return verdict(pilot, tour);
}

}  // namespace rex::autoplay
