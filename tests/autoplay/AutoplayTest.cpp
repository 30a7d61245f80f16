// SPDX-License-Identifier: MIT
// The round in process: a game that misses its time limit is reported, left with the back key,
// and the round still goes on to its end on the title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/CoachPlay.h"
#include "autoplay/Pilot.h"
#include "autoplay/Tour.h"
#include "headless/Driver.h"
#include "headless/HeadlessHost.h"
#include "scene/Node.h"

using namespace rex;
using namespace rex::autoplay;

namespace {

// Plays whole rounds and single games without a window and checks how they end. playRound() steps
// a headless host frame by frame while the pilot follows the tour, and copies reports, events,
// failure and last screen into a Round that outlives the host. The two round tests differ in the
// time limit per game and read the Round through the helpers. The self-play test instead drives a
// host through the driver's text commands.
struct Round {
  std::vector<GameResult> reported;
  nlohmann::json events = nlohmann::json::array();
  std::string failure;
  std::string lastScreen;
};

Round playRound(double gameTimeLimit) {
  Round round;
  HeadlessOptions options;
  options.seed = 5;
  HeadlessHost host(options);
  Pilot pilot;
  TourOptions tour;
  tour.gameTimeLimit = gameTimeLimit;
  tour.report = [&](const GameResult& r) { round.reported.push_back(r); };
  Tour t(pilot, tour);
  pilot.start(t.run());
  // The cap on host time makes a stuck round fail the check below and not hang the test.
  while (!pilot.finished() && host.time() < 600) {
    host.frames(1);
    for (auto& e : host.events()) round.events.push_back(e);
  }
  EXPECT_TRUE(pilot.finished());
  round.failure = pilot.failure();
  // Read here because the host is destroyed on return.
  round.lastScreen = host.runningLayerClass();
  return round;
}

// Gives the first report for the game, or null if there is none. The pointer leads into
// round.reported, so the Round must stay alive and unchanged.
const GameResult* resultOf(const Round& round, const std::string& game) {
  for (const GameResult& r : round.reported) {
    if (r.className == game) return &r;
  }
  return nullptr;
}

bool askedToLeave(const Round& round) {
  for (const auto& e : round.events) {
    // "call" is looked up only for host events; [] on a const json needs the key to exist.
    if (e["kind"] == "host" && e["call"] == "exitGame1") return true;
  }
  return false;
}

TEST(AutoplayRound, PlaysTheHeightGameToItsEndAndLeavesFromTheTitle) {
  Round round = playRound(120);
  EXPECT_EQ(round.failure, "");
  const GameResult* height = resultOf(round, "TJ_HeightLayer");
  // Stops the test here, since the lines below dereference the pointer.
  ASSERT_NE(height, nullptr);
  EXPECT_TRUE(height->completed) << height->failure;
  EXPECT_GT(height->seconds, 0);
  EXPECT_EQ(round.lastScreen, "HelloWorld");
  EXPECT_TRUE(askedToLeave(round));
}

TEST(AutoplayRound, GameOverItsTimeLimitIsReportedAndTheRoundGoesOn) {
  // One second is too short for the game, which forces the time-limit path.
  Round round = playRound(1.0);
  EXPECT_EQ(round.failure, "");
  const GameResult* height = resultOf(round, "TJ_HeightLayer");
  ASSERT_NE(height, nullptr);
  EXPECT_FALSE(height->completed);
  EXPECT_NE(height->failure.find("did not complete within 1 s"), std::string::npos)
      << height->failure;
  EXPECT_EQ(round.lastScreen, "HelloWorld");
  EXPECT_TRUE(askedToLeave(round));
}

// The driver's `selfplay`: a game started straight away plays on by its coach with the frames
// that pass, to its completion overlay; on a screen that is no game it answers an error.
TEST(DriverSelfPlay, PlaysTheRunningGameOnToItsCompletionAndRefusesTheShell) {
  for (const char* start : {"", "TJ_HeightLayer"}) {
    SCOPED_TRACE(*start ? start : "the shell");
    HeadlessOptions options;
    options.startGame = start;
    HeadlessHost host(options);
    CoachPlay selfPlay;
    Driver driver(
        host, [&](std::string& error) { return selfPlay.start(host.runningLayerClass(), error); });
    driver.execute("frames 2");
    const nlohmann::json reply = driver.execute("selfplay");
    if (!*start) {
      EXPECT_EQ(reply["ok"], false);
      EXPECT_NE(reply["error"].get<std::string>().find("Intro"), std::string::npos) << reply;
      EXPECT_EQ(host.runningLayerClass(), "Intro");
      // An empty startGame leaves the shell on Intro, and this case ends with the refusal.
      continue;
    }
    ASSERT_EQ(reply, nlohmann::json({{"ok", true}}));
    bool completed = false;
    // At most 3600 frames, a minute at 60 frames a second; the loop stops once the overlay is
    // found.
    for (int i = 0; i < 60 * 60 && !completed; ++i) {
      host.frames(1);
      completed =
          !host.findNodes([](Node& n) { return n.className() == std::string("CompletedLayer"); })
               .empty();
    }
    EXPECT_TRUE(completed) << "no completion overlay within a minute";
    EXPECT_GT(host.time(), 2.0) << "it completed at once";
  }
}

}  // namespace
