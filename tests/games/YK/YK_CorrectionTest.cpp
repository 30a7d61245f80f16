// SPDX-License-Identifier: MIT
// The braces game played by touch on the headless host, with the built teeth and braces.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "GameRegistry.h"
#include "GameTest.h"
#include "YK/YK_CorrectionLayer.h"
#include "scene/Node.h"

using namespace rex;

namespace {

constexpr const char* kBraceSound = "mp3/YK/jz/sound_brace.mp3";
constexpr const char* kSmileSound = "mp3/YK/jz/YK_smile_sound.mp3";
const Vec2 kUpperDock(566, 223), kLowerDock(566, 130);
const Vec2 kBraceStart(1136 * 0.75f + 100, 100);

class BracesTest : public gametest::GameTest {
 protected:
  void boot(uint64_t seed = 1) {
    GameTest::Boot options;
    options.seed = seed;
    GameTest::boot(*GameRegistry::find(1, 2), options);
    frames(1);
  }

  std::vector<int> crooked() const {
    std::vector<int> out;
    for (int n = 1; n <= YK_CorrectionLayer::kTeeth; ++n)
      if (tagged(n)) out.push_back(n);
    return out;
  }
  // A point `radius` from the tooth's middle, at `degrees` (counter-clockwise from the right).
  Vec2 around(Node* tooth, float degrees, float radius = 18) const {
    float a = degrees * std::numbers::pi_v<float> / 180;
    return tooth->position() + Vec2(std::cos(a), std::sin(a)) * radius;
  }
  // A finger put on the tooth and swept round it by `sweep` degrees (counter-clockwise when
  // positive), in small steps, then lifted.
  void sweep(Node* tooth, float from, float sweep) {
    down(around(tooth, from));
    int steps = int(std::ceil(std::fabs(sweep) / 5));
    for (int i = 1; i <= steps; ++i) move(around(tooth, from + sweep * i / steps));
    up(around(tooth, from + sweep));
  }
  void straightenAll() {
    for (int n : crooked()) {
      Node* tooth = tagged(n);
      sweep(tooth, -90, tooth->rotation() + (tooth->rotation() > 0 ? 4 : -4));
    }
  }
  void carry(int tag, Vec2 to) {
    Vec2 from = tagged(tag)->position();
    down(from);
    for (int i = 1; i <= 10; ++i) move(from + (to - from) * (i / 10.0f));
    up(to);
  }
};

TEST_F(BracesTest, ThreeToFiveTeethStandCrookedEachOverItsGuide) {
  std::set<std::vector<int>> chosen;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    boot(seed);
    std::vector<int> teeth = crooked();
    EXPECT_GE(teeth.size(), 3u);
    EXPECT_LE(teeth.size(), 5u);
    chosen.insert(teeth);
    Node* layer = tagged(YK_CorrectionLayer::kBackTag)->parent();
    for (int n = 1; n <= YK_CorrectionLayer::kTeeth; ++n) {
      std::string image = "YK_correct_tooth" + std::to_string(n) + ".png";
      std::vector<Node*> pictures;
      for (const auto& child : layer->children())
        if (child->imageName() == image) pictures.push_back(child.get());
      bool isCrooked = tagged(n) != nullptr;
      ASSERT_EQ(pictures.size(), isCrooked ? 2u : 1u) << image;
      Node* tooth = pictures.back();
      if (!isCrooked) {
        EXPECT_EQ(tooth->rotation(), 0) << image;
        continue;
      }
      // The guide lies under its tooth, upright and faint; the tooth leans far enough that the
      // first touch does not snap it.
      EXPECT_EQ(tooth, tagged(n));
      EXPECT_EQ(pictures.front()->rotation(), 0);
      EXPECT_EQ(pictures.front()->opacity(), 80);
      EXPECT_EQ(pictures.front()->position(), tooth->position());
      EXPECT_GE(std::fabs(tooth->rotation()), YK_CorrectionLayer::kSnapDegrees) << image;
    }
    EXPECT_EQ(effects(0, "jiuzheng.mp3"), 1);
  }
  EXPECT_GT(chosen.size(), 1u) << "which teeth are crooked is random";
}

TEST_F(BracesTest, ATurnedToothSnapsUprightOnlyCloserThanTwentyDegrees) {
  struct Case {
    float rotation;
    bool snaps;
  } cases[] = {{19, true},  {20, false},  {-19, true},  {-20, false},
               {341, true}, {-341, true}, {340, false}, {-340, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotation);
    boot();
    int n = crooked().front();
    Node* tooth = tagged(n);
    tooth->setRotation(c.rotation);
    size_t since = mark();
    // Straight out from the middle: the finger moves but does not go round the tooth.
    down(around(tooth, 0, 4));
    move(around(tooth, 0, 14));
    EXPECT_EQ(tooth->rotation() == 0, c.snaps);
    EXPECT_EQ(effects(since, "mp3/YK/jz/sound_tooth" + std::to_string(n) + ".mp3"),
              c.snaps ? 1 : 0);
    up(around(tooth, 0, 14));
  }
}

TEST_F(BracesTest, AToothTurnsWithTheSweepOnlyWhileTheFingerIsOnIt) {
  boot();
  Node* tooth = tagged(crooked().front());
  float lean = tooth->rotation();
  down(around(tooth, -90));
  move(around(tooth, -80));  // ten degrees counter-clockwise: the tooth turns ten back
  EXPECT_NEAR(tooth->rotation(), lean - 10, 0.01);
  // Off the tooth the finger turns nothing (it goes out and round and back the way it left),
  // but the tooth stays held.
  move(around(tooth, -80, 200));
  move(around(tooth, 60, 200));
  move(around(tooth, -80, 200));
  EXPECT_NEAR(tooth->rotation(), lean - 10, 0.01);
  move(around(tooth, -80));
  move(around(tooth, -70));
  move(around(tooth, -60));
  EXPECT_NEAR(tooth->rotation(), lean - 30, 0.5);
  up(around(tooth, -60));
  EXPECT_NEAR(tooth->rotation(), lean - 30, 0.5) << "a tooth stays at the angle it has";
}

TEST_F(BracesTest, AStraightToothIsDoneOnceAndTheSmileComesAfterTheLast) {
  boot(3);
  std::vector<int> teeth = crooked();
  size_t since = mark();
  Node* first = tagged(teeth.front());
  sweep(first, -90, first->rotation() + (first->rotation() > 0 ? 4 : -4));
  ASSERT_EQ(first->rotation(), 0);
  sweep(first, -90, 60);  // a straight tooth cannot be taken again
  EXPECT_EQ(first->rotation(), 0);
  EXPECT_EQ(effects(since, "mp3/YK/jz/sound_tooth" + std::to_string(teeth.front()) + ".mp3"), 1);

  straightenAll();
  for (int n : teeth)
    EXPECT_EQ(effects(since, "mp3/YK/jz/sound_tooth" + std::to_string(n) + ".mp3"), 1) << n;
  wait(0.8);
  EXPECT_EQ(effects(since, kSmileSound), 0);
  EXPECT_EQ(tagged(YK_CorrectionLayer::kUpperBraceTag), nullptr);
  wait(0.3);
  EXPECT_EQ(effects(since, kSmileSound), 1);
  ASSERT_NE(tagged(YK_CorrectionLayer::kUpperBraceTag), nullptr);
  EXPECT_EQ(tagged(YK_CorrectionLayer::kUpperBraceTag)->position(), kBraceStart);
  EXPECT_TRUE(crooked().empty()) << "the teeth went with the crooked face";
  EXPECT_EQ(tagged(YK_CorrectionLayer::kLeftPupilTag)->position(), Vec2(520, 450));
  EXPECT_EQ(tagged(YK_CorrectionLayer::kRightPupilTag)->position(), Vec2(615, 448));
}

TEST_F(BracesTest, ABraceDocksWhenItCoversItsPointAndGoesHomeWhenDroppedElsewhere) {
  boot();
  straightenAll();
  wait(1.6);  // the smile, and the upper brace faded in
  size_t since = mark();
  Node* upper = tagged(YK_CorrectionLayer::kUpperBraceTag);
  carry(YK_CorrectionLayer::kUpperBraceTag, {900, 500});  // nowhere near the teeth
  EXPECT_EQ(upper->position(), kBraceStart);
  EXPECT_EQ(tagged(YK_CorrectionLayer::kLowerBraceTag), nullptr) << "one brace at a time";

  // Near enough that the box covers the point: it clicks into place while the finger moves.
  carry(YK_CorrectionLayer::kUpperBraceTag, kUpperDock + Vec2(40, 8));
  EXPECT_EQ(upper->position(), kUpperDock);
  EXPECT_EQ(effects(since, kBraceSound), 1);
  wait(0.6);
  ASSERT_NE(tagged(YK_CorrectionLayer::kLowerBraceTag), nullptr);
  carry(YK_CorrectionLayer::kUpperBraceTag, {900, 500});  // a docked brace stays
  EXPECT_EQ(upper->position(), kUpperDock);

  wait(0.6);
  since = mark();
  Node* lower = tagged(YK_CorrectionLayer::kLowerBraceTag);
  down(lower->position());
  move(kLowerDock);  // it docks at once: the times below run from here
  up(kLowerDock);
  EXPECT_EQ(tagged(YK_CorrectionLayer::kLowerBraceTag)->position(), kLowerDock);
  EXPECT_EQ(effects(since, kBraceSound), 1);
  wait(0.45);
  EXPECT_EQ(effects(since, "sound_guzhang.mp3"), 0);
  wait(0.1);
  EXPECT_EQ(effects(since, "sound_guzhang.mp3"), 1);
  EXPECT_TRUE(overlays().empty());
  wait(0.5);
  EXPECT_EQ(overlays().size(), 1u);
}

}  // namespace
