// SPDX-License-Identifier: MIT
#include "autoplay/Autoplay.h"

#include <algorithm>
#include <cstdio>

#include "autoplay/Pilot.h"
#include "autoplay/Tour.h"
#include "headless/NumberText.h"

namespace rex::autoplay {

namespace {
constexpr double kDefaultTimeLimit = 120;  // seconds per game
// Beyond the games' own limits: the shell screens of the round (title, corridor, departments).
constexpr double kShellSeconds = 600;

// Takes "--time-limit S" out of args. False when its value is missing or not a positive number.
bool takeTimeLimit(std::vector<std::string>& args, double& limit) {
  auto it = std::find(args.begin(), args.end(), "--time-limit");
  if (it == args.end()) return true;
  if (it + 1 == args.end()) return false;
  const std::string& v = *(it + 1);
  double value = 0;
  if (!parseNumberText(v, value) || !(value > 0)) return false;
  limit = value;
  args.erase(it, it + 2);
  return true;
}

std::string seedText(std::optional<uint64_t> seed) {
  return seed ? std::to_string(*seed) : "none";
}

// One line per game on standard output, as soon as it is over.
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

// The round's verdict on standard error; 0 when every built game completed.
int verdict(const Pilot& pilot, const Tour& tour) {
  int status = 0;
  if (!pilot.finished()) {
    std::fprintf(stderr, "autoplay: the round did not finish\n");
    status = 1;
  } else if (std::string why = pilot.failure(); !why.empty()) {
    std::fprintf(stderr, "autoplay: the round stopped: %s\n", why.c_str());
    status = 1;
  }
  if (!tour.allCompleted()) status = 1;
  if (tour.results().empty()) std::fprintf(stderr, "autoplay: no mini-game is built yet\n");
  std::fprintf(stderr, "autoplay: %zu game(s) played, %s\n", tour.results().size(),
               status == 0 ? "all completed" : "NOT all completed");
  return status;
}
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
  return hostStatus != 0 ? hostStatus : status;
}

}  // namespace rex::autoplay
