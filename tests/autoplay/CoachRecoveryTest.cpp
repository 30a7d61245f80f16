// SPDX-License-Identifier: MIT
// Every built game's coach finishes the game from wherever a child's mistakes have left it:
// gestures lifted halfway, taps beside the point, the device tilted the wrong way and shaken.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "GameRegistry.h"
#include "autoplay/Pilot.h"
#include "core/Director.h"
#include "headless/HeadlessHost.h"

using namespace rex;
using namespace rex::autoplay;

namespace {

constexpr int kMistakes = 6;
constexpr double kTimeLimit = 120;
constexpr float kBackButtonReach = 130;  // taps stay this far from the back button's corner

// A gesture as a hurried child makes it: a drag or scrub let go halfway, a tap that misses,
// a tilt the other way.
Gesture hurried(Gesture g) {
  switch (g.kind) {
    case Gesture::Kind::Tap:
      g.path = {g.start() + Vec2(70, -50)};
      break;
    case Gesture::Kind::Tilt:
      g.tilt = {-g.tilt.x, -g.tilt.y, g.tilt.z};
      g.seconds = std::max(g.seconds, 0.5f);
      break;
    default: {
      float length = 0;
      for (size_t i = 1; i < g.path.size(); ++i) length += g.path[i].distance(g.path[i - 1]);
      std::vector<Vec2> half{g.start()};
      float left = length / 2;
      for (size_t i = 1; i < g.path.size() && left > 0; ++i) {
        Vec2 from = g.path[i - 1], to = g.path[i];
        float step = to.distance(from);
        half.push_back(step <= left ? to : from + (to - from) * (left / step));
        left -= step;
      }
      g.path = half;
      g.seconds = 0;
    }
  }
  return g;
}

Vec2 somewhereElse(std::mt19937& rng) {
  Director& d = Director::instance();
  Vec2 o = d.visibleOrigin();
  Size s = d.visibleSize();
  std::uniform_real_distribution<float> x(o.x + 20, o.x + s.width - 20);
  std::uniform_real_distribution<float> y(o.y + 20, o.y + s.height - 20);
  Vec2 back(o.x, o.y + s.height);
  for (;;) {
    Vec2 p(x(rng), y(rng));
    if (p.x - back.x > kBackButtonReach || back.y - p.y > kBackButtonReach) return p;
  }
}

Script messyThenCoached(Pilot& pilot, Coach& coach, uint32_t seed) {
  std::mt19937 rng(seed);
  for (int k = 0; k < kMistakes; ++k) {
    Sight sight = pilot.look();
    if (sight.hasClass("CompletedLayer")) co_return;
    if (std::optional<Gesture> g = coach.next(sight))
      co_await pilot.perform(hurried(*g));
    else
      co_await pilot.seconds(0.5);
    co_await pilot.tap(somewhereElse(rng));
    for (int shake = 0; shake < 6; ++shake) {
      pilot.accel(shake % 2 ? 1.2f : -1.2f, 0.3f, -0.5f);
      co_await pilot.frames(2);
    }
    pilot.accel(0, 0, -1);
  }
  co_await pilot.follow(coach);
}

TEST(CoachRecovery, EveryBuiltGameEndsByItsCoachAfterAChildsMistakes) {
  for (const GameEntry* game : GameRegistry::built()) {
    for (uint32_t seed : {1u, 2u}) {
      SCOPED_TRACE(std::string(game->className) + " seed " + std::to_string(seed));
      ASSERT_NE(game->coach, nullptr);
      HeadlessOptions options;
      options.seed = seed;
      options.startGame = game->className;
      HeadlessHost host(options);
      host.frames(1);
      ASSERT_EQ(host.runningLayerClass(), game->className);
      std::unique_ptr<Coach> coach = game->coach();
      Pilot pilot;
      pilot.setDeadline(kTimeLimit, "the game did not complete");
      pilot.start(messyThenCoached(pilot, *coach, seed));
      while (!pilot.finished() && host.time() < kTimeLimit + 10) host.frames(1);
      EXPECT_TRUE(pilot.finished());
      EXPECT_EQ(pilot.failure(), "");
      EXPECT_EQ(host.runningLayerClass(), game->className) << "it left the game";
    }
  }
}

}  // namespace
