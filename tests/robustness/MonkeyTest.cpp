// SPDX-License-Identifier: MIT
// The monkey on the real game: it reaches every screen and every built mini-game by itself, and
// a seed replays the same run.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "GameManager.h"
#include "GameRegistry.h"
#include "headless/HeadlessHost.h"
#include "monkey/Monkey.h"
#include "monkey/Watchdog.h"

namespace robustness {
namespace {

rex::monkey::MonkeyReport monkeyRun(uint64_t seed, int64_t events) {
  rex::HeadlessOptions options;
  options.resourceRoots = {REX_RESOURCE_DIR};
  options.seed = seed;
  rex::HeadlessHost host(options);
  rex::monkey::MonkeyOptions monkey;
  monkey.events = events;
  return rex::monkey::Monkey(host, monkey).run();
}

// The monkey stays a few hundred events in each game it enters, so its run grows with them.
int64_t eventsForEveryGame() {
  std::set<std::string> built;
  for (int d = 1; d <= GameManager::kDepartmentCount; ++d) {
    for (int g = 1; g <= 5; ++g) {
      const GameEntry* e = GameRegistry::find(d, g);
      if (e && e->scene) built.insert(e->className);
    }
  }
  return 1500 * static_cast<int64_t>(built.size() + 1);
}

TEST(Monkey, ReachesEveryScreenAndEveryBuiltGameWithoutAFault) {
  const int64_t events = eventsForEveryGame();
  const auto report = monkeyRun(4, events);  // a road that plays every game for a while
  EXPECT_EQ(report.faults, std::vector<std::string>{});
  EXPECT_EQ(report.events, events);
  for (const char* screen : {"Intro", "HelloWorld", "ParentScene", "SecondScene", "YK_MainLayer"})
    EXPECT_GT(report.screens.count(screen), 0u) << screen;
  EXPECT_FALSE(report.gamesBuilt.empty());
  EXPECT_EQ(report.gamesVisited, report.gamesBuilt);
  for (const std::string& game : report.gamesBuilt)
    EXPECT_GE(report.eventsOn.count(game) ? report.eventsOn.at(game) : 0, 50) << game;
  for (const char* kind : {"tap", "longPress", "mash", "drag", "multiTouch", "back", "tilt",
                           "lifecycle", "idle", "burst", "stray"})
    EXPECT_GT(report.kinds.count(kind), 0u) << kind;
}

TEST(Monkey, ASeedReplaysTheSameRun) {
  const nlohmann::json first = monkeyRun(5, 1500).toJson();
  EXPECT_EQ(monkeyRun(5, 1500).toJson(), first);
  EXPECT_NE(monkeyRun(6, 1500).toJson()["frames"], first["frames"]);
}

// A frame that never ends: the watchdog names where the run stood and ends the process.
TEST(MonkeyDeathTest, AFrameThatNeverEndsAbortsTheRunWithWhereItStood) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        rex::monkey::Watchdog watchdog(1);
        watchdog.beat(5, "event 3 (tap) on SecondScene");
        std::this_thread::sleep_for(std::chrono::seconds(30));
      },
      "HANG: no frame for 1 s at frame 5, while event 3 \\(tap\\) on SecondScene");
}

}  // namespace
}  // namespace robustness
