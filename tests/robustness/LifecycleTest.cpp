// SPDX-License-Identifier: MIT
// Sent to the background and brought back at every frame of a walk through the game, the game
// does exactly what it does undisturbed, in the same foreground frames.
#include <gtest/gtest.h>

#include <algorithm>

#include "Road.h"
#include "headless/HeadlessHost.h"

namespace robustness {
namespace {

// Title, corridor, every department with built games and each of its games, back out to the
// title again.
std::vector<Road::Mark> walk(const std::function<void(rex::HeadlessHost&)>& eachFrame) {
  rex::HeadlessOptions options;
  options.resourceRoots = {REX_RESOURCE_DIR};
  options.seed = 4;
  rex::HeadlessHost host(options);
  Road road(host, eachFrame ? std::function<void()>([&] { eachFrame(host); }) : nullptr);
  EXPECT_TRUE(road.toTitle() && road.toCorridor());
  for (int d : Road::departmentsWithGames()) {
    EXPECT_TRUE(road.toDepartment(d));
    for (int g : Road::builtGames(d)) {
      EXPECT_TRUE(road.toGame(g));
      road.tap({568, 320});
      road.frames(90);
      EXPECT_TRUE(road.backTo("YK_MainLayer") && road.untilButtons());
    }
    EXPECT_TRUE(road.backTo("SecondScene"));
  }
  EXPECT_TRUE(road.backTo("HelloWorld"));
  road.frames(30);
  return road.marks();
}

TEST(Lifecycle, ToTheBackgroundAndBackAtEveryFrameChangesNothing) {
  const std::vector<Road::Mark> undisturbed = walk(nullptr);
  ASSERT_FALSE(testing::Test::HasFailure());
  ASSERT_FALSE(Road::departmentsWithGames().empty());
  for (const char* screen : {"scene HelloWorld", "scene SecondScene", "scene YK_MainLayer"})
    EXPECT_TRUE(std::any_of(undisturbed.begin(), undisturbed.end(), [&](const Road::Mark& m) {
      return m.what == screen;
    })) << screen;
  // Away for no frame, one frame or two, in turn.
  int away = 0;
  const std::vector<Road::Mark> interrupted = walk([&](rex::HeadlessHost& host) {
    host.pause();
    host.frames(away++ % 3);
    host.resume();
    host.frames(1);
  });
  ASSERT_EQ(interrupted.size(), undisturbed.size());
  for (size_t i = 0; i < undisturbed.size(); ++i)
    ASSERT_EQ(interrupted[i], undisturbed[i])
        << "mark " << i << ": " << interrupted[i].what << " at frame " << interrupted[i].frame
        << ", undisturbed " << undisturbed[i].what << " at frame " << undisturbed[i].frame;
}

}  // namespace
}  // namespace robustness
