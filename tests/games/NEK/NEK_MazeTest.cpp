// SPDX-License-Identifier: MIT
// The head maze played by tilt and by finger on the headless host, with the built pictures,
// walls and sounds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameRegistry.h"
#include "GameTest.h"
#include "NEK/NEK_MazeLayer.h"
#include "TempResourceFolder.h"
#include "headless/HeadlessHost.h"
#include "scene/Node.h"

using namespace rex;
using nlohmann::json;

namespace {

constexpr const char* kTouchInSound = "mp3/NEK/NEK_mass_touchIn.mp3";
constexpr const char* kContactSound = "mp3/NEK/NEK_mass_contact.mp3";
constexpr const char* kOutSound = "mp3/NEK/NEK_mass_out.mp3";
constexpr const char* kApplause = "sound_guzhang.mp3";
constexpr const char* kFrameApplause = "mp3/sound_guzhang.mp3";
constexpr const char* kButtonSound = "mp3/pressbutton.mp3";
const Vec2 kStarts[] = {{516, 286}, {560, 286}, {607, 340}};
const Vec2 kBackButton(60, 580);  // (ox + 60, h - 60) on the 1136 x 640 screen

// The way out of the real maze on the 1136 x 640 screen (picture centre (568, 320)): up in the
// chamber, over the other balls, to its right end, down the shaft past the shelf's round end,
// back along the bottom corridor and out of the tube past the left edge.
constexpr float kOverTheBalls = 400;
const std::vector<Vec2> kWayOut = {{880, kOverTheBalls}, {880, 184}, {-80, 184}};

constexpr int kBackTag = 3;
constexpr int kLeft = 1, kCompleted = 2;  // the entry reasons the department screen is given

// A resource folder searched before the built one, holding a maze without walls: the balls go
// wherever gravity takes them, off any edge of the screen.
class OpenMaze : public gametest::TempResourceFolder {
 public:
  OpenMaze() : TempResourceFolder("nek-open") {
    writeOpenShapes(
        NEK_MazeLayer::kShapeFile, "head", 0.4f,
        {{"ball1", 21, 0.4f, 0.35f}, {"ball2", 21, 0.4f, 0.35f}, {"ball3", 21, 0.4f, 0.35f}});
  }
};

// The maze at once, as the department's second game button starts it.
class MazeGame : public gametest::GameTest {
 protected:
  void boot(bool open = false) {
    openMaze_.reset();
    Boot options;
    if (open) {
      openMaze_ = std::make_unique<OpenMaze>();
      options.firstRoots.push_back(openMaze_->root());
    }
    GameTest::boot(*GameRegistry::find(2, 2), options);
  }

  Node* ball(int i) const { return tagged(NEK_MazeLayer::kFirstBallTag + i); }
  int ballsLeft() const {
    int n = 0;
    for (int i = 0; i < 3; ++i) n += ball(i) != nullptr;
    return n;
  }

  void accel(float x, float y, float z) {
    host_->accel(x, y, z);
    frames(1);
  }

  // Takes ball i by its middle and leads it along the way out, six points a frame, until it is
  // gone; the finger stays down where it was then.
  Vec2 carryOut(int i) {
    Vec2 from = ball(i)->position();
    std::vector<Vec2> way = {{from.x, kOverTheBalls}};
    way.insert(way.end(), kWayOut.begin(), kWayOut.end());
    return lead(from, way, [&] { return ball(i) == nullptr; });
  }

  std::unique_ptr<OpenMaze> openMaze_;
};

TEST_F(MazeGame, BallsStartInTheChamberAndRestOnItsFloor) {
  boot();
  // One frame has passed: they have begun to fall.
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(ball(i)->position().x, kStarts[i].x, 0.01) << "ball " << i + 1;
    EXPECT_NEAR(ball(i)->position().y, kStarts[i].y, 0.2) << "ball " << i + 1;
  }
  wait(2);
  // Straight down onto the shelf (its top 57 points under the picture's centre), side by side.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("ball " + std::to_string(i + 1));
    EXPECT_NEAR(ball(i)->position().y, 320 - 57 + 21, 1.0);
    EXPECT_NEAR(ball(i)->position().x, kStarts[i].x, 1.0);
  }
}

TEST_F(MazeGame, GravityFollowsTheAccelerometer) {
  struct Case {
    const char* name;
    std::optional<Vec2> readingXY;  // none: no reading yet
    float z;
    Vec2 gravity;  // m/s^2 that the balls fall with
  };
  const Case cases[] = {
      {"before the first reading, straight down", std::nullopt, 0, {0, -10}},
      {"upright", Vec2(0, -1), 0, {0, -15}},
      {"on its side, z ignored", Vec2(1, 0), -0.9f, {15, 0}},
      {"leaning up and left", Vec2(-0.5f, 0.4f), 0.7f, {-7.5f, 6}},
      {"lying flat", Vec2(0, 0), -1, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot(/*open=*/true);
    if (c.readingXY) accel(c.readingXY->x, c.readingXY->y, c.z);
    Vec2 g = measuredPull(ball(0), 12);
    EXPECT_NEAR(g.x, c.gravity.x, 0.05f + std::fabs(c.gravity.x) * 0.01f);
    EXPECT_NEAR(g.y, c.gravity.y, 0.05f + std::fabs(c.gravity.y) * 0.01f);
  }
}

TEST_F(MazeGame, OnlyTheLeftEdgeCountsAndEachBallOnce) {
  struct Case {
    const char* name;
    Vec2 reading;
    bool out;  // the balls leave past the left edge
  };
  const Case cases[] = {
      {"off the bottom", {0, -1}, false},
      {"off the top", {0, 1}, false},
      {"off the right", {1, 0}, false},
      {"off the left", {-1, 0}, true},
      {"off the left, far below the screen", {-0.7f, -0.7f}, true},
      {"off the left, far above it", {-0.7f, 0.7f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot(/*open=*/true);
    size_t since = mark();
    accel(c.reading.x, c.reading.y, 0);
    wait(2.5);
    if (!c.out) {
      EXPECT_EQ(ballsLeft(), 3);
      EXPECT_EQ(effects(since, kOutSound), 0);
      // Still far off the screen and never counted.
      for (int i = 0; i < 3; ++i) EXPECT_GT(ball(i)->position().x, NEK_MazeLayer::kOutX);
      continue;
    }
    EXPECT_EQ(ballsLeft(), 0);
    EXPECT_EQ(effects(since, kOutSound), 3);
    EXPECT_EQ(effects(since, kApplause), 1);
    // The balls' bodies went with them: nothing more is counted, the game completes once.
    wait(3.5);
    EXPECT_EQ(effects(since, kOutSound), 3);
    EXPECT_EQ(effects(since, kApplause), 1);
    EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
    EXPECT_EQ(leaveReason(), kCompleted);
  }
}

TEST_F(MazeGame, WallsAreSilentAndBallsBonk) {
  boot();
  size_t since = mark();
  // Dropping onto the shelf: balls on walls only.
  wait(1.5);
  EXPECT_EQ(effects(since, kContactSound), 0);
  // Rolled into the chamber's left end, the balls run into one another.
  accel(-1, -0.2f, 0);
  wait(2.5);
  EXPECT_GE(effects(since, kContactSound), 2);
  EXPECT_EQ(ballsLeft(), 3) << "the chamber's left end is closed";
}

TEST_F(MazeGame, AFingerAloneCarriesEveryBallOutAndLetsGoOfEach) {
  boot();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("ball " + std::to_string(i + 1));
    size_t since = mark();
    Vec2 finger = carryOut(i);
    EXPECT_EQ(effects(since, kTouchInSound), 1);
    EXPECT_EQ(ball(i), nullptr) << "it is still in the maze";
    EXPECT_EQ(effects(since, kOutSound), 1);
    // The finger is still down where the ball left; it holds nothing now.
    move(finger + Vec2(0, 80));
    up(finger + Vec2(0, 80));
    for (int j = i + 1; j < 3; ++j) EXPECT_NE(ball(j), nullptr);
  }
  EXPECT_TRUE(overlays().empty());
  EXPECT_EQ(host_->runningLayerClass(), "NEK_MazeLayer") << "left before the overlay";
}

TEST_F(MazeGame, AFingerNearABallTakesIt) {
  struct Case {
    const char* name;
    Vec2 offset;  // from the right-hand ball's middle
    bool takes;
  };
  // The ball is 42 points across; a finger takes it up to 40 points from its middle.
  const Case cases[] = {
      {"on it", {0, 0}, true},           {"beside it", {35, 0}, true},
      {"above it", {0, 38}, true},       {"too far off", {45, 0}, false},
      {"too far above", {0, 44}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    wait(1.5);
    Vec2 at = ball(2)->position();
    size_t since = mark();
    down(at + c.offset);
    move(at + c.offset + Vec2(0, 60));
    wait(0.5);
    EXPECT_EQ(effects(since, kTouchInSound), c.takes ? 1 : 0);
    EXPECT_EQ(ball(2)->position().y > at.y + 30, c.takes);
    up(at + c.offset + Vec2(0, 60));
  }
}

TEST_F(MazeGame, ABallLeavingUnderTheFingerFreesItForTheNextBall) {
  boot();
  wait(1);
  Vec2 finger = carryOut(0);
  ASSERT_EQ(ball(0), nullptr);
  // The same finger, never lifted, goes on; a second finger then takes another ball at once.
  move(finger + Vec2(40, 0));
  size_t since = mark();
  host_->touchDown(ball(1)->position(), 1);
  frames(1);
  EXPECT_EQ(effects(since, kTouchInSound), 1);
  Vec2 before = ball(1)->position();
  host_->touchMove(before + Vec2(0, 60), 1);
  wait(0.5);
  EXPECT_GT(ball(1)->position().y, before.y + 40) << "the second finger does not hold it";
}

TEST_F(MazeGame, ATouchTakenAwayLetsTheBallGo) {
  boot();
  wait(1);
  Vec2 grip = ball(1)->position();
  down(grip);
  move(grip + Vec2(0, 70));
  wait(0.5);
  ASSERT_GT(ball(1)->position().y, grip.y + 50);
  host_->touchCancel(grip + Vec2(0, 70));
  wait(1.5);
  EXPECT_NEAR(ball(1)->position().y, grip.y, 1.0) << "it still hangs where the finger was";
  // And the next touch takes a ball again.
  size_t since = mark();
  down(ball(2)->position());
  EXPECT_EQ(effects(since, kTouchInSound), 1);
}

TEST_F(MazeGame, TheThirdBallOutApplaudsAndCompletesAtZ10) {
  boot();
  carryOut(0);
  up(Vec2(-80, 184));
  carryOut(1);
  up(Vec2(-80, 184));
  size_t since = mark();
  Vec2 finger = carryOut(2);
  EXPECT_EQ(effects(since, kOutSound), 1);
  EXPECT_EQ(effects(since, kApplause), 1);
  EXPECT_EQ(effects(since, kFrameApplause), 0);
  up(finger);
  wait(0.95);
  EXPECT_TRUE(overlays().empty());
  wait(0.1);
  std::vector<Node*> shown = overlays();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->parent(), host_->runningLayer());
  EXPECT_EQ(shown[0]->localZOrder(), 10);
  EXPECT_EQ(tagged(kBackTag)->localZOrder(), 100);
  // Touches are off: the back button does nothing now.
  down(kBackButton);
  up(kBackButton);
  EXPECT_EQ(effects(since, kButtonSound), 0);
  wait(2.3);
  EXPECT_EQ(host_->runningLayerClass(), "NEK_MazeLayer");
  wait(0.3);
  EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
  wait(0.5);
  EXPECT_EQ(leaveReason(), kCompleted);
  EXPECT_EQ(effects(since, kApplause), 1);
  EXPECT_EQ(effects(since, kFrameApplause), 0);
}

// The frame's back button and key are tested for every game at once; the maze hands the touch to
// its stage first, so a ball under the button is taken as well.
TEST_F(MazeGame, TheBackButtonOverABallTakesItAndLeaves) {
  boot(/*open=*/true);
  Node* back = tagged(kBackTag);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->localZOrder(), 100);
  EXPECT_EQ(back->position(), kBackButton);
  // No gravity: the ball stays where the finger leaves it.
  accel(0, 0, -1);
  Vec2 grip = ball(0)->position();
  down(grip);
  for (int i = 1; i <= 60; ++i) move(grip + (kBackButton - grip) * (i / 60.0f));
  // Held still until it has come to rest under the finger, or it would fly on.
  wait(1.5);
  up(kBackButton);
  wait(0.5);
  ASSERT_LT(ball(0)->position().distance(kBackButton), 3);
  size_t since = mark();
  down(kBackButton);
  EXPECT_EQ(effects(since, kTouchInSound), 1);
  up(kBackButton);
  wait(0.35);
  EXPECT_TRUE(scenes(since).empty()) << "it leaves after its pulse";
  wait(0.1);
  EXPECT_EQ(effects(since, kButtonSound), 1);
  wait(0.6);
  EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
  EXPECT_EQ(leaveReason(), kLeft);
}

}  // namespace
