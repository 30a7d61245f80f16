// SPDX-License-Identifier: MIT
#include "autoplay/Autoplay.h"

#include <algorithm>

#include "autoplay/Pilot.h"
#include "autoplay/Reporting.h"
#include "autoplay/Tour.h"

namespace rex::autoplay {

// Sets up self-play for the window from the command line and joins its verdict to the host's exit
// status. Null means that --autoplay is absent or that its time limit is unusable; in the second
// case --autoplay has already been removed from args.
std::unique_ptr<WindowAutoplay> WindowAutoplay::fromArguments(std::vector<std::string>& args,
                                                              std::optional<uint64_t> seed) {
  auto it = std::find(args.begin(), args.end(), "--autoplay");
  if (it == args.end()) return nullptr;
  args.erase(it);
  double limit = kDefaultTimeLimit;
  if (!takeTimeLimit(args, limit)) return nullptr;
  return std::unique_ptr<WindowAutoplay>(new WindowAutoplay(limit, seed));
}

WindowAutoplay::WindowAutoplay(double timeLimit, std::optional<uint64_t> seed)
    : pilot_(std::make_unique<Pilot>()),
      tour_(std::make_unique<Tour>(*pilot_, reporting(timeLimit, seed))) {
  pilot_->start(tour_->run());
}

WindowAutoplay::~WindowAutoplay() = default;

int WindowAutoplay::exitStatus(int hostStatus) const {
  int status = verdict(*pilot_, *tour_);
  // The verdict is printed either way, but a failing host status takes precedence.
  return hostStatus != 0 ? hostStatus : status;
}

}  // namespace rex::autoplay
