// SPDX-License-Identifier: MIT
// The organ puzzle played by finger on the headless host, with the built pictures, organ shapes
// and sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "GameRegistry.h"
#include "GameTest.h"
#include "NK/NK_PuzzleLayer.h"
#include "core/Director.h"
#include "headless/HeadlessHost.h"
#include "scene/Node.h"

using namespace rex;

namespace {

constexpr const char* kTouchInSound = "mp3/NK/NK_touchIn_sound.mp3";
constexpr const char* kContactSound = "mp3/NK/NK_contact_sound.mp3";
constexpr const char* kSnapSound = "mp3/NK/NK_back_sound.mp3";
constexpr const char* kBeatSound = "mp3/NK/NK_beat_sound.mp3";
constexpr const char* kApplause = "mp3/sound_guzhang.mp3";
// Left lung, right lung, heart, stomach, liver.
const char* const kOrgans[] = {"left lung", "right lung", "heart", "stomach", "liver"};
const Vec2 kTargets[] = {{519, 384}, {278, 390}, {399, 340}, {455, 104}, {319, 190}};
const Vec2 kStarts[] = {{898, 485}, {723, 443}, {815, 510}, {794, 329}, {892, 340}};
enum Organ { kLeftLung, kRightLung, kHeart, kStomach, kLiver };
// High over the tummy's right edge: from there every place is reached without passing over
// another piece's own place.
const Vec2 kOverTheShoulder{700, 560};
constexpr int kBodyTag = 10, kBackTag = 16, kLooseZ = 10, kPlacedZ = 9;
constexpr int kLeft = 1, kCompleted = 2;

class PuzzleGame : public gametest::GameTest {
 protected:
  void SetUp() override { boot(); }
  void boot(int width = 1136, int height = 640) {
    GameTest::boot(*GameRegistry::find(7, 2), {.frameWidth = width, .frameHeight = height});
  }

  Node* piece(int i) const { return tagged(NK_PuzzleLayer::kFirstPieceTag + i); }
  // Gliding into its place, or lying in it.
  bool snapped(int i) const {
    return piece(i)->numberOfRunningActions() > 0 || piece(i)->localZOrder() == kPlacedZ;
  }
  Rect visible() const {
    return Rect(Director::instance().visibleOrigin(), Director::instance().visibleSize());
  }

  // Takes piece i by its middle and leads it through the points, six points a frame, until it
  // snaps; the finger stays down where it was then.
  Vec2 carry(int i, const std::vector<Vec2>& way) {
    return lead(piece(i)->position(), way, [&] { return snapped(i); });
  }
  // Piece i over the shoulder onto its own place, and the finger lifted.
  void place(int i) {
    Vec2 finger = carry(i, {kOverTheShoulder, kTargets[i]});
    wait(0.3);
    up(finger);
    ASSERT_TRUE(snapped(i)) << kOrgans[i];
  }
  // When each effect of that path started since a mark, seconds.
  std::vector<double> times(size_t since, const std::string& path) {
    std::vector<double> out;
    for (const nlohmann::json& e : trail_.since(*host_, since, "effect"))
      if (e.value("op", "") == "play" && e.value("path", "") == path) out.push_back(e["t"]);
    return out;
  }
};

TEST_F(PuzzleGame, PiecesTumbleInOnTheRightAndComeToRestOnEveryScreen) {
  struct Case {
    int width, height;
  };
  for (Case c : {Case{1136, 640}, Case{1024, 768}, Case{2400, 1080}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    boot(c.width, c.height);
    const Vec2 o = Director::instance().visibleOrigin();
    const Size s = Director::instance().visibleSize();
    ASSERT_NE(tagged(kBackTag), nullptr);
    EXPECT_EQ(tagged(kBackTag)->position(), Vec2(o.x + 60, o.y + s.height - 60));
    ASSERT_NE(tagged(kBodyTag), nullptr);
    EXPECT_EQ(tagged(kBodyTag)->position(), Vec2(568, 320));
    size_t since = mark();
    for (int i = 0; i < NK_PuzzleLayer::kPieceCount; ++i) {
      SCOPED_TRACE(kOrgans[i]);
      ASSERT_NE(piece(i), nullptr);
      EXPECT_EQ(piece(i)->localZOrder(), kLooseZ);
      // One frame has passed: dropped overlapping, they have only begun to push apart.
      EXPECT_LT(piece(i)->position().distance(kStarts[i]), 12);
    }
    wait(4);
    for (int i = 0; i < NK_PuzzleLayer::kPieceCount; ++i) {
      SCOPED_TRACE(kOrgans[i]);
      EXPECT_TRUE(visible().containsPoint(piece(i)->position()));
      EXPECT_FALSE(snapped(i));
    }
    EXPECT_EQ(effects(since, kSnapSound), 0);
    EXPECT_GE(effects(since, kContactSound), 1) << "they knock together coming in";
  }
}

TEST_F(PuzzleGame, APieceSnapsOnlyOntoItsOwnPlace) {
  // Each piece held still, centred on every other piece's place, brought there by a way that
  // never covers its own: it does not snap, nor does the piece whose place it covers. Then onto
  // its own, where it glides upright into place and stays. (Pieces it knocks on its way may
  // fall into their own places; each snap sounds once.)
  const Vec2 kHighLeft{150, 560}, kLowLeft{150, 40}, kLowRight{700, 40}, kMiddleRight{700, 250},
      kHighRight{1000, 560};
  struct Case {
    Organ organ, on;
    Vec2 via;
  };
  const Case cases[] = {
      {kLeftLung, kRightLung, kLowLeft},
      {kLeftLung, kHeart, kLowLeft},
      {kLeftLung, kStomach, kLowLeft},
      {kLeftLung, kLiver, kLowLeft},
      {kRightLung, kLeftLung, kOverTheShoulder},
      {kRightLung, kHeart, kOverTheShoulder},
      {kRightLung, kStomach, kMiddleRight},
      {kRightLung, kLiver, kLowLeft},
      {kHeart, kLeftLung, kOverTheShoulder},
      {kHeart, kRightLung, kLowLeft},
      {kHeart, kStomach, kLowRight},
      {kHeart, kLiver, kLowLeft},
      {kStomach, kLeftLung, kOverTheShoulder},
      {kStomach, kRightLung, kHighRight},
      {kStomach, kHeart, kOverTheShoulder},
      {kStomach, kLiver, kHighLeft},
      {kLiver, kLeftLung, kOverTheShoulder},
      {kLiver, kRightLung, kOverTheShoulder},
      {kLiver, kHeart, kOverTheShoulder},
      {kLiver, kStomach, kMiddleRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kOrgans[c.organ]) + " on the " + kOrgans[c.on] + "'s place");
    boot();
    wait(3);
    size_t since = mark();
    Vec2 finger = carry(c.organ, {c.via, kTargets[c.on]});
    wait(0.5);
    EXPECT_TRUE(piece(c.organ)->boundingBox().containsPoint(kTargets[c.on]));
    EXPECT_FALSE(snapped(c.organ));
    finger = carry(c.organ, {kTargets[c.organ]});
    ASSERT_TRUE(snapped(c.organ));
    up(finger);
    wait(NK_PuzzleLayer::kSnapSeconds + 0.05);
    EXPECT_EQ(piece(c.organ)->position(), kTargets[c.organ]);
    EXPECT_NEAR(std::fmod(piece(c.organ)->rotation() + 720, 360), 0, 1e-3);
    EXPECT_EQ(piece(c.organ)->localZOrder(), kPlacedZ);
    wait(1);
    EXPECT_EQ(piece(c.organ)->position(), kTargets[c.organ]) << "it stays in place";
    int snaps = 0;
    for (int i = 0; i < NK_PuzzleLayer::kPieceCount; ++i) snaps += snapped(i);
    EXPECT_EQ(effects(since, kSnapSound), snaps);
  }
}

TEST_F(PuzzleGame, APieceDroppedOverItsPlaceFallsInWithoutAFinger) {
  wait(3);
  // The stomach held high over its place (its box well clear of it) and let go.
  Vec2 finger = carry(kStomach, {kOverTheShoulder, {455, 340}});
  wait(0.5);
  ASSERT_FALSE(snapped(kStomach));
  size_t since = mark();
  up(finger);
  wait(1.5);  // it falls 32 points a second faster each second
  EXPECT_TRUE(snapped(kStomach));
  EXPECT_EQ(piece(kStomach)->position(), kTargets[kStomach]);
  EXPECT_EQ(effects(since, kSnapSound), 1);
}

TEST_F(PuzzleGame, APieceSnappingUnderTheFingerIsLetGo) {
  wait(3);
  size_t since = mark();
  Vec2 finger = carry(kHeart, {kOverTheShoulder, kTargets[kHeart]});
  ASSERT_TRUE(snapped(kHeart));
  EXPECT_EQ(effects(since, kTouchInSound), 1);
  // The finger goes on; the heart stays in its place.
  for (int k = 1; k <= 25; ++k) move(finger + Vec2(6.0f * k, -6.0f * k));
  wait(0.5);
  EXPECT_EQ(piece(kHeart)->position(), kTargets[kHeart]);
  up(finger + Vec2(150, -150));
  // A placed piece cannot be taken again; the next touch takes a loose one.
  since = mark();
  down(kTargets[kHeart]);
  up(kTargets[kHeart]);
  EXPECT_EQ(effects(since, kTouchInSound), 0);
  down(piece(kLiver)->position());
  EXPECT_EQ(effects(since, kTouchInSound), 1);
  up(piece(kLiver)->position());
}

TEST_F(PuzzleGame, OrgansKnockingBumpAndTheWallsAreSilent) {
  wait(5);  // the pieces have stopped jostling
  // The right lung lifted to the free left of the screen and dropped there: it lands alone.
  Vec2 finger = carry(kRightLung, {{150, 250}});
  wait(0.3);
  size_t since = mark();
  up(finger);
  wait(2);
  EXPECT_EQ(effects(since, kContactSound), 0);
  ASSERT_FALSE(snapped(kRightLung));
  // The liver dragged low into it.
  since = mark();
  finger = carry(kLiver, {{700, 60}, {piece(kRightLung)->position().x, 60}});
  EXPECT_GE(effects(since, kContactSound), 1);
  up(finger);
}

TEST_F(PuzzleGame, ShakenHardEveryPieceStaysOnTheScreen) {
  // Each piece in turn grabbed and flung from corner to corner of the screen, the finger
  // jumping across it in one move; whatever it is thrown against, it stays inside the walls
  // (or, passing its place, snaps in).
  struct Case {
    int width, height;
  };
  for (Case c : {Case{1136, 640}, Case{1024, 768}, Case{2400, 1080}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    boot(c.width, c.height);
    wait(3);
    const Rect v = visible();
    const std::vector<Vec2> corners = {{v.minX(), v.minY()}, {v.maxX(), v.maxY()},
                                       {v.minX(), v.maxY()}, {v.maxX(), v.minY()},
                                       {v.midX(), v.maxY()}, {v.midX(), v.minY()}};
    for (int i = 0; i < NK_PuzzleLayer::kPieceCount; ++i) {
      if (snapped(i)) continue;
      down(piece(i)->position());
      for (int round = 0; round < 4; ++round) {
        for (Vec2 corner : corners) {
          move(corner);
          frames(2);
        }
      }
      up(corners.back());
      wait(0.5);
    }
    wait(2);
    for (int i = 0; i < NK_PuzzleLayer::kPieceCount; ++i) {
      SCOPED_TRACE(kOrgans[i]);
      if (snapped(i)) {
        EXPECT_EQ(piece(i)->position(), kTargets[i]);
        continue;
      }
      EXPECT_TRUE(v.containsPoint(piece(i)->position()));
      // And it can still be taken.
      size_t since = mark();
      down(piece(i)->position());
      up(piece(i)->position());
      EXPECT_EQ(effects(since, kTouchInSound), 1);
    }
  }
}

TEST_F(PuzzleGame, AllFiveInTheHeartBeatsUntilTheGameIsLeft) {
  // Completed, the game goes back after its overlay; or the back key is pressed while the heart
  // beats. Either way the last heartbeat stops as the game goes.
  struct Case {
    bool pressBack;
    int reason;
  };
  for (Case c : {Case{false, kCompleted}, Case{true, kLeft}}) {
    SCOPED_TRACE(c.pressBack ? "back key" : "completed");
    boot();
    wait(3);
    size_t since = mark();
    // In any order; a piece knocked into its place on the way is in.
    for (int i : {kLiver, kStomach, kRightLung, kLeftLung, kHeart}) {
      if (!snapped(i)) {
        ASSERT_NO_FATAL_FAILURE(place(i));
      }
      if (i != kHeart) {
        EXPECT_EQ(piece(kHeart)->scale(), 1.0f) << "no beat before all are in";
      }
    }
    const std::vector<double> snaps = times(since, kSnapSound);
    ASSERT_EQ(snaps.size(), 5u);
    EXPECT_TRUE(overlays().empty());
    // The heart swells and shrinks between 0.95 and 1.05 in its place.
    float low = 2, high = 0;
    for (int f = 0; f < 75; ++f) {
      frames(1);
      low = std::min(low, piece(kHeart)->scale());
      high = std::max(high, piece(kHeart)->scale());
    }
    EXPECT_NEAR(low, 0.95f, 0.01f);
    EXPECT_NEAR(high, 1.05f, 0.01f);
    EXPECT_EQ(piece(kHeart)->position(), kTargets[kHeart]);
    if (c.pressBack) back();
    wait(5);
    EXPECT_EQ(leaveReason(), c.reason);
    // A beat every 0.6 s from when the fifth piece lay in its place (0.2 s after its snap).
    const std::vector<double> beats = times(since, kBeatSound);
    ASSERT_GE(beats.size(), 2u);
    EXPECT_NEAR(beats[0] - snaps.back(), NK_PuzzleLayer::kSnapSeconds + 0.6, 0.02);
    for (size_t k = 1; k < beats.size(); ++k) EXPECT_NEAR(beats[k] - beats[k - 1], 0.6, 0.02);
    std::map<int, bool> plays = trail_.plays(*host_, since, kBeatSound);
    EXPECT_TRUE(plays.rbegin()->second) << "the last heartbeat is stopped";
    const std::vector<double> applause = times(since, kApplause);
    if (c.pressBack) {
      EXPECT_TRUE(applause.empty());
    } else {
      ASSERT_EQ(applause.size(), 1u);
      EXPECT_NEAR(applause[0] - snaps.back(), NK_PuzzleLayer::kSnapSeconds + 2.0, 0.02);
    }
    size_t after = mark();
    wait(1.5);
    EXPECT_EQ(effects(after, kBeatSound), 0);
  }
}

}  // namespace
