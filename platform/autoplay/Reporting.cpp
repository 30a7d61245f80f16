// SPDX-License-Identifier: MIT
#include "autoplay/Reporting.h"

#include <algorithm>
#include <cstdio>

#include "autoplay/Pilot.h"
#include "headless/NumberText.h"

namespace rex::autoplay {

namespace {
// Takes the time limit out of the command line, prints a line per game to standard output through
// a callback, and sums the round up on standard error together with an exit status.
std::string seedText(std::optional<uint64_t> seed) {
  return seed ? std::to_string(*seed) : "none";
}
}  // namespace

bool takeTimeLimit(std::vector<std::string>& args, double& limit) {
  auto it = std::find(args.begin(), args.end(), "--time-limit");
  if (it == args.end()) return true;
  if (it + 1 == args.end()) return false;
  const std::string& v = *(it + 1);
  double value = 0;
  // Written as a negated comparison so that a NaN, which compares false with everything, would be
  // refused too; args and limit are then left unchanged.
  if (!parseNumberText(v, value) || !(value > 0)) return false;
  limit = value;
  // v refers into args, so its number has to be copied out before this erase.
  args.erase(it, it + 2);
  return true;
}

TourOptions reporting(double timeLimit, std::optional<uint64_t> seed) {
  TourOptions options;
  options.gameTimeLimit = timeLimit;
  options.report = [seed](const GameResult& r) {
    if (r.completed)
      std::printf("%s seed=%s seconds=%.2f\n", r.className.c_str(), seedText(seed).c_str(),
                  r.seconds);
    else
      std::printf("%s seed=%s FAILED after %.2f s: %s\n", r.className.c_str(),
                  seedText(seed).c_str(), r.seconds, r.failure.c_str());
    std::fflush(stdout);
  };
  return options;
}

int verdict(const Pilot& pilot, const Tour& tour) {
  int status = 0;
  if (!pilot.finished()) {
    std::fprintf(stderr, "autoplay: the round did not finish\n");
    status = 1;
  } else if (std::string why = pilot.failure(); !why.empty()) {
    std::fprintf(stderr, "autoplay: the round stopped: %s\n", why.c_str());
    status = 1;
  }
  // A round can end without a failure and still hold a game that did not complete, because the
  // tour records it and goes on.
  if (!tour.allCompleted()) status = 1;
  if (tour.results().empty()) std::fprintf(stderr, "autoplay: no mini-game is built yet\n");
  std::fprintf(stderr, "autoplay: %zu game(s) played, %s\n", tour.results().size(),
               status == 0 ? "all completed" : "NOT all completed");
  return status;
}

}  // namespace rex::autoplay
