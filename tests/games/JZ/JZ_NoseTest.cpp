// SPDX-License-Identifier: MIT
// The nosebleed played by finger on the headless host, with the built pictures, shapes and
// sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRegistry.h"
#include "GameTest.h"
#include "JZ/JZ_NoseLayer.h"
#include "headless/HeadlessHost.h"
#include "scene/Node.h"

using namespace rex;

namespace {

constexpr const char* kDripSound = "mp3/YK2/YK2_water_sound.mp3";
constexpr const char* kLeftPlugSound = "mp3/JZ/JZ_nose_right_sound.mp3";  // named crosswise
constexpr const char* kRightPlugSound = "mp3/JZ/JZ_nose_left_sound.mp3";
constexpr const char* kApplause = "mp3/sound_guzhang.mp3";
const Vec2 kLeftNostril(507, 235), kRightNostril(642, 235);
constexpr int kLeft = JZ_NoseLayer::kLeftBallTag, kRight = JZ_NoseLayer::kRightBallTag;
constexpr int kCompleted = 2;
constexpr float kOverTheNose = 420;

class NoseGame : public gametest::GameTest {
 protected:
  void SetUp() override { boot(*GameRegistry::find(5, 3)); }

  Node* ball(int tag) const { return tagged(tag); }

  // Takes the ball by its middle and leads it up over the nose and down onto `to`, until it is
  // there or snaps in; the finger stays down where it got to.
  Vec2 carry(int tag, Vec2 to) {
    Vec2 from = ball(tag)->position();
    auto done = [this, tag] { return plugged(tag); };
    Vec2 finger = lead(from, {Vec2(from.x, kOverTheNose), Vec2(to.x, kOverTheNose), to}, done);
    for (int i = 0; i < 30 && !plugged(tag); ++i) move(finger);  // the ball catches up
    return finger;
  }

  bool plugged(int tag) const {
    Node* b = ball(tag);
    return b && b->localZOrder() == 9;
  }
};

TEST_F(NoseGame, BothNostrilsDripUntilPlugged) {
  size_t since = mark();
  // Left every 2 s, right every 2.5 s, both at once on entry (seen before the mark).
  wait(10.05);
  EXPECT_EQ(effects(since, kDripSound), 5 + 4);
  ASSERT_NE(tagged(JZ_NoseLayer::kRightDropTag), nullptr);
  EXPECT_EQ(tagged(JZ_NoseLayer::kRightDropTag)->position().x, 642);
  EXPECT_EQ(tagged(JZ_NoseLayer::kLeftDropTag)->position().x, 507);
}

TEST_F(NoseGame, EachBallPlugsOnlyItsOwnNostril) {
  struct Case {
    const char* name;
    int ball;
    Vec2 nostril;
    bool plugs;
    int drop;  // the drop that stops, if it plugs
    const char* sound;
  };
  const Case cases[] = {
      {"left ball, left nostril", kLeft, kLeftNostril, true, JZ_NoseLayer::kLeftDropTag,
       kLeftPlugSound},
      {"right ball, right nostril", kRight, kRightNostril, true, JZ_NoseLayer::kRightDropTag,
       kRightPlugSound},
      {"left ball, right nostril", kLeft, kRightNostril, false, 0, nullptr},
      {"right ball, left nostril", kRight, kLeftNostril, false, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot(*GameRegistry::find(5, 3));
    size_t since = mark();
    carry(c.ball, c.nostril);
    wait(1);
    EXPECT_EQ(plugged(c.ball), c.plugs);
    EXPECT_NE(tagged(JZ_NoseLayer::kLeftBloodTag), nullptr);
    EXPECT_NE(tagged(JZ_NoseLayer::kRightBloodTag), nullptr);
    if (c.plugs) {
      EXPECT_EQ(tagged(c.drop), nullptr);
      EXPECT_EQ(effects(since, c.sound), 1);
      Vec2 at = ball(c.ball)->position();
      EXPECT_NEAR(at.x, c.nostril.x, 0.01);
      EXPECT_NEAR(at.y, c.nostril.y - 10, 0.01);
      EXPECT_NEAR(ball(c.ball)->scale(), 0.8, 1e-4);
    } else {
      EXPECT_NE(tagged(JZ_NoseLayer::kLeftDropTag), nullptr);
      EXPECT_NE(tagged(JZ_NoseLayer::kRightDropTag), nullptr);
      EXPECT_EQ(effects(since, kLeftPlugSound) + effects(since, kRightPlugSound), 0);
    }
  }
}

TEST_F(NoseGame, ABallDroppedOverItsNostrilPlugsAsItFalls) {
  up(carry(kLeft, {507, kOverTheNose}));
  wait(1.5);
  EXPECT_TRUE(plugged(kLeft));
  EXPECT_EQ(tagged(JZ_NoseLayer::kLeftDropTag), nullptr);
}

TEST_F(NoseGame, APluggedBallLeavesTheFingerThatCarriedIt) {
  carry(kRight, kRightNostril);
  ASSERT_TRUE(plugged(kRight));
  // The finger goes on: the ball stays in the nostril, and the finger takes nothing else.
  Vec2 finger = ball(kRight)->position();
  for (int i = 0; i < 40; ++i) move(finger + Vec2(i * 8, 0));
  wait(0.5);
  EXPECT_NEAR(ball(kRight)->position().x, 642, 0.01);
  up(finger + Vec2(320, 0));
  // The other ball is still free to take.
  carry(kLeft, kLeftNostril);
  EXPECT_TRUE(plugged(kLeft));
}

TEST_F(NoseGame, TheSecondPlugCompletesOnce) {
  up(carry(kLeft, kLeftNostril));
  size_t since = mark();
  carry(kRight, kRightNostril);
  ASSERT_TRUE(plugged(kRight));
  wait(0.4);
  EXPECT_TRUE(overlays().empty());
  wait(0.2);
  ASSERT_EQ(overlays().size(), 1u);
  EXPECT_EQ(overlays()[0]->localZOrder(), 100);
  EXPECT_EQ(effects(since, kApplause), 1);
  wait(3);
  EXPECT_EQ(leaveReason(), kCompleted);
  EXPECT_EQ(effects(since, kApplause), 1);
}

// Flung hard at every edge and corner, on a tablet, a wide screen and a phone, the balls stay
// where a finger can reach them again.
TEST_F(NoseGame, BallsFlungHardStayOnTheScreen) {
  const Vec2 ways[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  for (Vec2 frame : {Vec2(1024, 768), Vec2(1136, 640), Vec2(2400, 1080)}) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<float>{frame.x, frame.y}));
    boot(*GameRegistry::find(5, 3),
         Boot{.frameWidth = static_cast<int>(frame.x), .frameHeight = static_cast<int>(frame.y)});
    constexpr float kReach = 40;  // a ball's middle keeps this far from every edge
    Rect screen = visibleArea();
    Rect inner(screen.origin + Vec2(kReach, kReach),
               Size(screen.size.width - 2 * kReach, screen.size.height - 2 * kReach));
    wait(2);  // both balls have fallen
    for (Vec2 way : ways) {
      if (plugged(kLeft) && plugged(kRight)) break;  // a fling may plug a ball in passing
      for (int tag : {kLeft, kRight}) {
        if (!plugged(tag)) fling(ball(tag)->position(), way);
      }
      wait(3);  // from the ceiling of a tall screen down to the floor
      for (int tag : {kLeft, kRight}) {
        ASSERT_NE(ball(tag), nullptr);
        Vec2 at = ball(tag)->position();
        EXPECT_TRUE(inner.containsPoint(at)) << "ball " << tag << " flung (" << way.x << ", "
                                             << way.y << ") to " << at.x << ", " << at.y;
      }
    }
  }
}

TEST_F(NoseGame, ThePupilsGlanceAndComeBack) {
  Node* pupil = tagged(JZ_NoseLayer::kPupil1Tag);
  ASSERT_NE(pupil, nullptr);
  Vec2 home = pupil->position();
  bool moved = false;
  wait(5.3);  // a glance every 5 s, there after 0.3 s and back after 1.2 s
  for (int i = 0; i < 8 && !moved; ++i) {  // a glance may be of no step at all
    moved = pupil->position() != home;
    wait(1);
    EXPECT_EQ(pupil->position(), home);
    wait(4);
  }
  EXPECT_TRUE(moved);
}

}  // namespace
