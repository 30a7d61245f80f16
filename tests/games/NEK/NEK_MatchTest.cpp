// SPDX-License-Identifier: MIT
// The gear match played by finger on the headless host, with the built pictures, gear shapes
// and sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameRegistry.h"
#include "GameTest.h"
#include "NEK/NEK_MatchLayer.h"
#include "core/Director.h"
#include "headless/HeadlessHost.h"
#include "scene/Node.h"

using namespace rex;

namespace {

constexpr const char* kTouchInSound = "mp3/NEK/NEK_touchIn.mp3";
constexpr const char* kContactSound = "mp3/NEK/NEK_contact.mp3";
constexpr const char* kSnapSound = "mp3/NEK/NEK_completed1_sound.mp3";
constexpr const char* kRunningSound = "mp3/NEK/NEK_completed2_sound.mp3";
constexpr const char* kApplause = "mp3/sound_guzhang.mp3";
constexpr const char* kButtonSound = "mp3/pressbutton.mp3";
const Vec2 kTargets[] = {{552, 433}, {332, 251}, {335, 458}};
const float kTeeth[] = {11, 10, 8};  // gear 3 turns the other way round
constexpr int kBackTag = 9;
constexpr int kCompleted = 2;

class MatchGame : public gametest::GameTest {
 protected:
  void SetUp() override { boot(); }
  void boot(int width = 1136, int height = 640, uint64_t seed = 1) {
    GameTest::boot(*GameRegistry::find(2, 1),
                   {.seed = seed, .frameWidth = width, .frameHeight = height});
  }

  Node* gear(int i) const { return tagged(NEK_MatchLayer::kFirstGearTag + i); }
  Node* outline(int i) const { return tagged(NEK_MatchLayer::kFirstGearTag + 3 + i); }
  bool snapped(int i) const { return outline(i) == nullptr; }

  // Takes gear i by its middle and leads it through the points, six points a frame, until it
  // snaps; the finger stays down where it was then.
  Vec2 carry(int i, const std::vector<Vec2>& way) {
    return lead(gear(i)->position(), way, [&] { return snapped(i); });
  }
  // Gear i straight onto its own outline, and the finger lifted.
  void place(int i) {
    Vec2 finger = carry(i, {kTargets[i]});
    wait(0.3);
    up(finger);
    ASSERT_TRUE(snapped(i)) << "gear " << i + 1;
  }
};

TEST_F(MatchGame, GearsStartOnTheRightOfEveryScreenAndOutlinesOnTheMachine) {
  struct Case {
    int width, height;
  };
  for (Case c : {Case{1136, 640}, Case{1024, 768}, Case{2400, 1080}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    boot(c.width, c.height);
    const Vec2 o = Director::instance().visibleOrigin();
    const Size s = Director::instance().visibleSize();
    Node* back = tagged(kBackTag);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->position(), Vec2(o.x + 60, o.y + s.height - 60));
    const Vec2 starts[] = {
        {o.x + s.width * 0.75f, 286}, {o.x + s.width * 0.75f, 470}, {o.x + s.width * 2 / 3, 270}};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE("gear " + std::to_string(i + 1));
      ASSERT_NE(outline(i), nullptr);
      EXPECT_EQ(outline(i)->position(), kTargets[i]);
      EXPECT_EQ(outline(i)->localZOrder(), 0);
      // One frame has passed: the gears, dropped overlapping, have begun to push apart.
      EXPECT_LT(gear(i)->position().distance(starts[i]), 12);
      EXPECT_EQ(gear(i)->localZOrder(), NEK_MatchLayer::kLooseGearZ);
    }
    // However they lie, they come to rest on the screen.
    wait(4);
    const Rect visible(o, s);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(visible.containsPoint(gear(i)->position()));
  }
}

TEST_F(MatchGame, AGearSnapsOnlyOntoItsOwnOutline) {
  // A gear held on another gear's outline, by a way that never covers its own centre. (Gear 2
  // comes to rest on top of the other two; gear 3 lies on the floor to their left.)
  struct Case {
    int gear, other;
    std::vector<Vec2> way;
  };
  const Case cases[] = {
      {1, 0, {kTargets[0]}},
      {1, 2, {{560, 480}, kTargets[2]}},
      {2, 0, {kTargets[0]}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("gear " + std::to_string(c.gear + 1));
    boot();
    wait(3);
    size_t since = mark();
    Vec2 finger = carry(c.gear, c.way);
    wait(0.5);
    EXPECT_TRUE(gear(c.gear)->boundingBox().containsPoint(kTargets[c.other]));
    EXPECT_FALSE(snapped(c.other));
    EXPECT_FALSE(snapped(c.gear));
    EXPECT_EQ(effects(since, kSnapSound), 0);
    up(finger);
    // Onto its own: it clicks in at the outline's centre and comes upright.
    place(c.gear);
    EXPECT_EQ(gear(c.gear)->position(), kTargets[c.gear]);
    EXPECT_EQ(effects(since, kSnapSound), 1);
    wait(0.5);
    EXPECT_NEAR(std::fmod(gear(c.gear)->rotation() + 360, 360), 0, 1e-3);
    EXPECT_EQ(effects(since, kSnapSound), 1) << "it snaps once";
  }
}

TEST_F(MatchGame, AGearSnapsOnlyWhenItsBoxCoversTheOutlineCentre) {
  // Gear 1 held to the right of its outline. However it has turned, its box is at least its
  // picture wide and at most that times the square root of 2; held further off than that it
  // still overlaps the outline a good way, but only a box over the centre snaps.
  const float half = gear(0)->contentSize().width / 2;
  struct Case {
    float dx;
    bool snaps;
  };
  for (Case c : {Case{half * std::sqrt(2.0f) + 15, false}, Case{half - 15, true}}) {
    SCOPED_TRACE(c.dx);
    boot();
    wait(3);
    Vec2 finger = carry(0, {kTargets[0] + Vec2(c.dx, 0)});
    wait(0.5);
    EXPECT_EQ(snapped(0), c.snaps);
    EXPECT_LT(c.dx, outline(0) ? outline(0)->contentSize().width : 2 * half) << "they overlap";
    up(finger);
  }
}

TEST_F(MatchGame, AGearSnapsFallingAndAHeldOneIsLetGo) {
  wait(3);
  // Gear 2 held high over its outline, then dropped: it clicks in on its way down.
  Vec2 finger = carry(1, {{900, 480}, {kTargets[1].x, 480}});
  wait(0.5);
  ASSERT_FALSE(snapped(1));
  size_t since = mark();
  up(finger);
  wait(1);
  EXPECT_TRUE(snapped(1));
  EXPECT_EQ(gear(1)->position(), kTargets[1]);
  EXPECT_EQ(effects(since, kSnapSound), 1);
  // Gear 1 snaps under the finger; the finger goes on, the gear stays, and the next touch takes
  // another gear.
  finger = carry(0, {kTargets[0]});
  ASSERT_TRUE(snapped(0));
  move(finger + Vec2(150, -150));
  wait(0.5);
  EXPECT_EQ(gear(0)->position(), kTargets[0]);
  up(finger + Vec2(150, -150));
  since = mark();
  down(gear(2)->position());
  EXPECT_EQ(effects(since, kTouchInSound), 1);
}

TEST_F(MatchGame, GearsKnockingClonkAndTheFloorIsSilent) {
  wait(3);
  // Gear 3 lifted to the free left of the screen and dropped there: it lands on the floor alone.
  Vec2 finger = carry(2, {{130, 130}, {130, 300}});
  wait(0.3);
  size_t since = mark();
  up(finger);
  wait(2);
  EXPECT_EQ(effects(since, kContactSound), 0);
  EXPECT_FALSE(snapped(2));
  // Gear 1 dragged into it.
  since = mark();
  finger = carry(0, {{800, 160}, {gear(2)->position().x, 160}});
  EXPECT_GE(effects(since, kContactSound), 1);
  up(finger);
}

TEST_F(MatchGame, ATouchOnAGearTakesItAndOneBesideItDoesNot) {
  wait(3);
  size_t since = mark();
  down({150, 400});  // empty wall
  up({150, 400});
  EXPECT_EQ(effects(since, kTouchInSound), 0);
  Vec2 at = gear(2)->position();
  down(at);
  move(at + Vec2(0, 100));
  wait(0.5);
  EXPECT_EQ(effects(since, kTouchInSound), 1);
  EXPECT_GT(gear(2)->position().y, at.y + 80);
  up(at + Vec2(0, 100));
}

TEST_F(MatchGame, TheThirdGearRunsTheMachineMeshedAndCompletesOnce) {
  wait(3);
  place(1);
  place(0);
  size_t since = mark();
  Vec2 finger = carry(2, {kTargets[2]});
  ASSERT_TRUE(snapped(2));
  EXPECT_EQ(effects(since, kSnapSound), 1);
  EXPECT_EQ(effects(since, kApplause), 1);
  up(finger);
  // The machine starts once the last gear is upright, with its tune.
  wait(0.45);
  EXPECT_EQ(effects(since, kRunningSound), 0);
  wait(0.1);
  EXPECT_EQ(effects(since, kRunningSound), 1);
  // Meshed: each gear turns as far as its teeth let the first one, the middle one backwards.
  float before[3], after[3];
  for (int i = 0; i < 3; ++i) before[i] = gear(i)->rotation();
  wait(0.5);
  for (int i = 0; i < 3; ++i) after[i] = gear(i)->rotation();
  const float first = after[0] - before[0];
  EXPECT_NEAR(first, 50, 2) << "degrees each half second";
  EXPECT_NEAR(after[1] - before[1], first * kTeeth[0] / kTeeth[1], 0.5f);
  EXPECT_NEAR(after[2] - before[2], -first * kTeeth[0] / kTeeth[2], 0.5f);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(gear(i)->position(), kTargets[i]);
  // The overlay 2 s after the third snap, above everything; touches off under it.
  wait(0.9);
  EXPECT_TRUE(overlays().empty());
  wait(0.1);
  ASSERT_EQ(overlays().size(), 1u);
  EXPECT_EQ(overlays()[0]->localZOrder(), 100);
  down(Vec2(60, 580));
  up(Vec2(60, 580));
  EXPECT_EQ(effects(since, kButtonSound), 0);
  wait(3);
  EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
  EXPECT_EQ(leaveReason(), kCompleted);
  EXPECT_EQ(effects(since, kApplause), 1) << "the game's own applause, and no other";
  EXPECT_EQ(effects(since, kRunningSound), 1);
}

}  // namespace
