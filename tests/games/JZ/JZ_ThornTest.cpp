// SPDX-License-Identifier: MIT
// Thorn removal played by finger on the headless host, with the built pictures, shapes, thorn
// data and sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "GameRegistry.h"
#include "GameTest.h"
#include "JZ/JZ_ThornLayer.h"
#include "TempResourceFolder.h"
#include "headless/HeadlessHost.h"
#include "scene/Node.h"

using namespace rex;

namespace {

constexpr const char* kOutSound = "mp3/JZ/JZ_thorn_sound.mp3";
constexpr const char* kApplause = "mp3/sound_guzhang.mp3";
constexpr int kCompleted = 2;

// Each thorn's slot (the way out), its cry and how long until it may cry again.
struct ThornCase {
  Vec2 out;  // normalised below
  const char* cry;
  float painPause;
  Vec2 jerk;  // the flesh bump's place while it hurts, from where it started
};
const ThornCase kThorns[JZ_ThornLayer::kThorns] = {
    {{1, -0.5f}, "mp3/JZ/JZ_pain1_sound.mp3", 2.0f, {-10, 0}},
    {{1, -0.5f}, "mp3/JZ/JZ_pain2_sound.mp3", 2.0f, {-10, 0}},
    {{-1, 0.25f}, "mp3/JZ/JZ_pain3_sound.mp3", 1.0f, {10, 0}},
    {{-1, 0.25f}, "mp3/JZ/JZ_pain4_sound.mp3", 1.0f, {20, -5}},
    {{-1, 0.25f}, "mp3/JZ/JZ_pain5_sound.mp3", 1.0f, {24, 5}},
};
constexpr float kGripOut = 16;  // the finger takes a thorn this far out from its middle
constexpr float kSlotOut = 48;  // points a slot lets its thorn out (1.5 m)

Vec2 outOf(int i) {
  Vec2 a = kThorns[i].out;
  return a * (1 / a.length());
}
void expectNear(Vec2 a, Vec2 b, float within = 0.05f) {
  EXPECT_NEAR(a.x, b.x, within);
  EXPECT_NEAR(a.y, b.y, within);
}
float dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
float cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

class ThornGame : public gametest::GameTest {
 protected:
  void SetUp() override { start(Boot{}); }

  void start(const Boot& options) {
    boot(*GameRegistry::find(5, 5), options);
    for (int i = 0; i < JZ_ThornLayer::kThorns; ++i) {
      Node* t = thorn(i);
      ASSERT_NE(t, nullptr);
      rests_[i] = t->position();
      turns_[i] = t->rotation();
      bumps_[i] = bump(i)->position();
    }
  }

  Node* thorn(int i) const { return tagged(JZ_ThornLayer::kFirstThornTag + i); }
  Node* bump(int i) const {
    return tagged(JZ_ThornLayer::kFirstThornTag + i + JZ_ThornLayer::kBumpTagOffset);
  }
  // How far the thorn has come out of its rest along its slot (negative: in), and how far it
  // has strayed across it.
  float travel(int i) const { return dot(thorn(i)->position() - rests_[i], outOf(i)); }
  float stray(int i) const { return std::abs(cross(thorn(i)->position() - rests_[i], outOf(i))); }

  // Takes thorn i by its end outside the hand and moves the finger `by` points along its slot
  // (negative: in), two points a frame, with `across` points sideways on the way, until it gets
  // there or the thorn pops out; the finger stays down where it got to.
  Vec2 slide(int i, float by, float across = 0) {
    Vec2 grip = rests_[i] + outOf(i) * kGripOut;
    Vec2 side(-outOf(i).y, outOf(i).x);
    down(grip);
    int steps = int(std::ceil(std::abs(by) / 2));
    Vec2 finger = grip;
    for (int k = 1; k <= steps && !isOut(i); ++k) {
      float f = float(k) / float(steps);
      finger = grip + outOf(i) * (by * f) + side * (across * std::sin(f * 3.1415927f));
      move(finger);
    }
    for (int k = 0; k < 10 && !isOut(i); ++k) move(finger);  // the thorn catches up
    return finger;
  }

  bool isOut(int i) const { return bump(i) == nullptr; }

  Vec2 rests_[JZ_ThornLayer::kThorns];
  float turns_[JZ_ThornLayer::kThorns] = {};
  Vec2 bumps_[JZ_ThornLayer::kThorns];
};

TEST_F(ThornGame, LeftAloneNoThornSlidesOutOrHurts) {
  size_t since = mark();
  wait(10);
  for (int i = 0; i < JZ_ThornLayer::kThorns; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(travel(i), 0, 0.5f);
    EXPECT_LT(stray(i), 0.5f);
    expectNear(bump(i)->position(), bumps_[i]);
  }
  EXPECT_EQ(effectsPlayed(since), std::vector<std::string>{});
}

TEST_F(ThornGame, AThornDrawnFarEnoughPopsOutAndFallsOffTheScreen) {
  struct Screen {
    const char* name;
    int w, h;
    float bottom;  // the visible area's bottom edge, design points
  };
  const Screen screens[] = {
      {"16:9", 1136, 640, 0}, {"4:3", 1024, 768, -106}, {"20:9", 2400, 1080, 0}};
  for (const Screen& screen : screens) {
    for (int i = 0; i < JZ_ThornLayer::kThorns; ++i) {
      SCOPED_TRACE(std::string(screen.name) + " thorn " + std::to_string(i));
      Boot options;
      options.frameWidth = screen.w;
      options.frameHeight = screen.h;
      start(options);
      size_t since = mark();
      Vec2 finger = slide(i, kSlotOut + 4);
      EXPECT_TRUE(isOut(i));
      EXPECT_EQ(effects(since, kOutSound), 1);
      // The finger has let go: moving on, it drags nothing.
      Vec2 popped = thorn(i)->position();
      move(finger + Vec2(0, 60));
      wait(0.6);
      EXPECT_NEAR(thorn(i)->position().x, popped.x, 0.5f);
      EXPECT_LT(thorn(i)->boundingBox().maxY(), screen.bottom);
      up(finger);
      for (int other = 0; other < JZ_ThornLayer::kThorns; ++other)
        if (other != i) {
          EXPECT_FALSE(isOut(other)) << other;
        }
      EXPECT_EQ(effects(since, kOutSound), 1);
      EXPECT_TRUE(overlays().empty());
    }
  }
}

TEST_F(ThornGame, AThornDrawnOutPartlyStaysWhereTheFingerLeftIt) {
  for (int i = 0; i < JZ_ThornLayer::kThorns; ++i) {
    SCOPED_TRACE(i);
    up(slide(i, 18));
    float at = travel(i);
    EXPECT_GT(at, 12);
    wait(3);
    EXPECT_FALSE(isOut(i));
    EXPECT_NEAR(travel(i), at, 0.5f);
    // The flesh came along, and rests with it.
    expectNear(bump(i)->position(), bumps_[i] + (thorn(i)->position() - rests_[i]));
  }
}

TEST_F(ThornGame, AFingerMovesAThornOnlyAlongItsSlot) {
  for (int i = 0; i < JZ_ThornLayer::kThorns; ++i) {
    SCOPED_TRACE(i);
    Vec2 finger = slide(i, 20, 90);
    EXPECT_LT(stray(i), 1.0f);
    // Straight across, hard: the thorn stays on its slot.
    for (int k = 0; k < 30; ++k) move(finger + Vec2(-outOf(i).y, outOf(i).x) * (k * 6.0f));
    EXPECT_LT(stray(i), 1.0f);
    EXPECT_NEAR(thorn(i)->rotation(), turns_[i], 0.05f);  // nor does it turn
    up(finger);
  }
}

TEST_F(ThornGame, PushedInTooDeepAThornHurtsOnceAWhileJerksTheFleshAndIsPushedBack) {
  for (int i = 0; i < JZ_ThornLayer::kThorns; ++i) {
    SCOPED_TRACE(i);
    start(Boot{});
    const ThornCase& c = kThorns[i];
    size_t since = mark();
    // A gentle push is forgiven.
    Vec2 finger = slide(i, -5);
    EXPECT_EQ(effects(since, c.cry), 0);
    expectNear(bump(i)->position(), bumps_[i] + (thorn(i)->position() - rests_[i]));
    // On in, to the slot's end, and held there: one cry, then one more each time the pause is
    // over.
    for (int k = 1; k <= 20 && effects(since, c.cry) == 0; ++k)
      move(finger - outOf(i) * (2.0f * k));
    ASSERT_EQ(effects(since, c.cry), 1);
    EXPECT_EQ(bump(i)->position(), bumps_[i] + c.jerk);
    size_t cried = mark();
    finger = finger - outOf(i) * 60;
    move(finger);
    EXPECT_EQ(bump(i)->position(), bumps_[i] + c.jerk);
    wait(c.painPause - 0.1);
    EXPECT_EQ(effects(cried, c.cry), 0);
    wait(0.2);
    EXPECT_EQ(effects(cried, c.cry), 1);
    EXPECT_EQ(bump(i)->position(), bumps_[i] + c.jerk);
    // Let go: pushed back out of the hurt, it rests in the hand, quiet.
    up(finger);
    wait(0.5);
    size_t quiet = mark();
    float at = travel(i);
    wait(3);
    EXPECT_EQ(effects(quiet, c.cry), 0);
    EXPECT_NEAR(travel(i), at, 0.5f);
    EXPECT_FALSE(isOut(i));
    for (int other = 0; other < JZ_ThornLayer::kThorns; ++other)
      if (other != i) {
        EXPECT_EQ(effects(since, kThorns[other].cry), 0) << other;
      }
  }
}

TEST_F(ThornGame, TheFifthThornOutCompletesOnce) {
  size_t since = mark();
  for (int i = 0; i < JZ_ThornLayer::kThorns - 1; ++i) up(slide(i, kSlotOut + 4));
  wait(1);
  EXPECT_TRUE(overlays().empty());
  up(slide(4, kSlotOut + 4));
  ASSERT_TRUE(isOut(4));
  wait(0.4);
  EXPECT_TRUE(overlays().empty());
  wait(0.2);
  ASSERT_EQ(overlays().size(), 1u);
  EXPECT_EQ(overlays()[0]->localZOrder(), 100);
  EXPECT_EQ(effects(since, kOutSound), 5);
  EXPECT_EQ(effects(since, kApplause), 1);
  wait(3);
  EXPECT_EQ(leaveReason(), kCompleted);
  EXPECT_EQ(effects(since, kApplause), 1);
}

// A thorn info file that lacks a thorn: the game says so and plays with the others, and completes
// when those are out.
TEST_F(ThornGame, AThornMissingFromItsFileIsLoggedAndTheOthersStillComplete) {
  gametest::TempResourceFolder folder("thorn_info");
  {
    std::ifstream built(std::string(REX_RESOURCE_DIR) + "/JZ_thornInfo.plist");
    std::string xml((std::istreambuf_iterator<char>(built)), {});
    size_t from = xml.find("<key>3</key>");
    size_t to = xml.find("<key>4</key>");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    xml.erase(from, to - from);
    std::ofstream(folder.path() / "JZ_thornInfo.plist") << xml;
  }
  Boot options;
  options.firstRoots = {folder.root()};
  boot(*GameRegistry::find(5, 5), options);
  bool logged = false;
  for (const auto& e : log())
    logged |= e["kind"] == "log" &&
              e["text"].get<std::string>().find("JZ_thornInfo.plist has no thorn \"3\"") !=
                  std::string::npos;
  EXPECT_TRUE(logged);
  EXPECT_EQ(thorn(2), nullptr);
  for (int i : {0, 1, 3, 4}) {
    ASSERT_NE(thorn(i), nullptr);
    rests_[i] = thorn(i)->position();
    up(slide(i, kSlotOut + 4));
  }
  wait(1);
  EXPECT_EQ(overlays().size(), 1u);
}

}  // namespace
