// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "headless/HeadlessHost.h"

namespace rex::autoplay {

class Pilot;
class Tour;

// rexclinic --headless --autoplay [--time-limit S]: plays the tour in virtual time (with --game
// CLASS: that game only, started straight away) and prints
// one line per game on standard output ("CLASS seed=N seconds=S", or "CLASS seed=N FAILED
// after S s: why"). The status: 0 when every built game completed, 1 otherwise, 2 for bad
// arguments.
int runHeadless(HeadlessOptions options, const std::vector<std::string>& args);

// rexclinic --autoplay: the tour in the desktop window, in real time, on the window's frames.
// Made before the window host runs (the pilot rides the director's scheduler), it ends the
// tour with the back key on the title, which closes the window.
class WindowAutoplay {
 public:
  // Takes "--autoplay" (and "--time-limit S") out of the arguments; null when it is not there.
  // A bad time limit is left in place for the caller to reject.
  static std::unique_ptr<WindowAutoplay> fromArguments(std::vector<std::string>& args,
                                                       std::optional<uint64_t> seed);
  ~WindowAutoplay();
  // The window host's status, or 1 when a game did not complete or the tour did not finish.
  int exitStatus(int hostStatus) const;

 private:
  WindowAutoplay(double timeLimit, std::optional<uint64_t> seed);

  std::unique_ptr<Pilot> pilot_;
  std::unique_ptr<Tour> tour_;
};

}  // namespace rex::autoplay
