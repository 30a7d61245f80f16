// SPDX-License-Identifier: MIT
// The virus wipe played by touch on the headless host, with the built pictures (the cotton
// ball's box is its reach).
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "GameTest.h"
#include "JZ/JZ_VirusCoach.h"
#include "JZ/JZ_VirusLayer.h"
#include "coach/Sight.h"
#include "scene/Node.h"

using namespace rex;

namespace {

const Vec2 kCottonHome(837, 104);
const Vec2 kHomes[] = {{381, 382}, {364, 233}, {488, 388}, {264, 294}, {470, 150}, {506, 266}};
constexpr const char* kCottonSound = "mp3/JZ/JZ_cotton_sound.mp3";
constexpr const char* kHintSound = "mp3/YK2/YK2_least_sound.mp3";
constexpr const char* kVirusSound = "mp3/YK/buya/sound_virus.mp3";
constexpr const char* kApplause = "mp3/sound_guzhang.mp3";
constexpr int kWetPatchOffset = JZ_VirusLayer::kWetPatchTagOffset;

class VirusTest : public gametest::GameTest {
 protected:
  void bootWithSeed(uint64_t seed) {
    Boot options;
    options.seed = seed;
    boot(*GameRegistry::find(5, 1), options);
  }

  // The first seed from 1 on that puts this many viruses on the hand.
  void bootWith(int count) {
    for (uint64_t seed = 1; seed < 100; ++seed) {
      bootWithSeed(seed);
      if (layer()->virusCount() == count) return;
    }
    FAIL() << "no seed puts " << count << " viruses on the hand";
  }

  JZ_VirusLayer* layer() const {
    return static_cast<JZ_VirusLayer*>(
        host_->findNodes([](Node& n) { return dynamic_cast<JZ_VirusLayer*>(&n) != nullptr; })
            .front());
  }

  // One drag of the cotton ball from its place: `strokes` moves over the virus's home (a point
  // of wobble each, so every move is a real one), then the finger lifts.
  void strokes(int tag, int n) {
    down(kCottonHome);
    for (int i = 0; i < n; ++i) move(kHomes[tag - 1] + Vec2(i % 2, 0));
    up(kHomes[tag - 1]);
  }

  bool wet(int tag) const { return tagged(tag + kWetPatchOffset) != nullptr; }
  bool fading(int tag) const { return tagged(tag) && tagged(tag)->opacity() < 255; }
  Vec2 cottonAt() const { return tagged(JZ_VirusLayer::kCottonTag)->position(); }
};

TEST_F(VirusTest, FourOrFiveVirusesSitOnTheirHomesAndTheSixthHomeStaysEmpty) {
  for (int count : {4, 5}) {
    SCOPED_TRACE(count);
    bootWith(count);
    wait(1);
    for (int tag = 1; tag <= 6; ++tag) {
      Node* virus = tagged(tag);
      ASSERT_EQ(virus != nullptr, tag <= count) << "tag " << tag;
      if (!virus) continue;
      EXPECT_LE(virus->position().distance(kHomes[tag - 1]), 3 * 1.5f) << "it wriggles at home";
      EXPECT_EQ(virus->localZOrder(), 9);
    }
    EXPECT_EQ(cottonAt(), kCottonHome);
  }
}

// However the twenty strokes are split over drags, the patch comes on the 11th and the 21st
// starts the removal; lifting the finger always takes the ball home.
TEST_F(VirusTest, StrokesSurviveLiftingTheFinger) {
  const std::vector<std::vector<int>> splits = {{21}, {10, 11}, {5, 6, 10}, {1, 9, 1, 9, 1}};
  for (const auto& split : splits) {
    SCOPED_TRACE(::testing::PrintToString(split));
    bootWithSeed(3);
    int done = 0;
    for (int n : split) {
      strokes(2, n);
      done += n;
      EXPECT_EQ(cottonAt(), kCottonHome);
      EXPECT_EQ(wet(2), done >= 11) << done << " strokes";
      wait(0.7);  // a virus on its way out has shaken and is fading by now
      EXPECT_EQ(fading(2), done >= 21) << done << " strokes";
    }
    wait(0.5);
    EXPECT_EQ(tagged(2), nullptr) << "wiped away";
    EXPECT_NE(tagged(1), nullptr) << "a virus it never touched stays";
    EXPECT_FALSE(wet(1));
  }
}

TEST_F(VirusTest, TwentyStrokesAreNotEnough) {
  bootWithSeed(2);
  strokes(1, 20);
  wait(2);
  EXPECT_NE(tagged(1), nullptr);
  EXPECT_TRUE(wet(1));
}

TEST_F(VirusTest, ATouchThatMissesTheCottonBallMovesNothing) {
  bootWithSeed(4);
  down(kHomes[0]);
  for (int i = 0; i < 30; ++i) move(kHomes[0] + Vec2(i % 2, 0));
  up(kHomes[0]);
  wait(1);
  EXPECT_EQ(cottonAt(), kCottonHome);
  EXPECT_NE(tagged(1), nullptr);
  EXPECT_FALSE(wet(1));
}

TEST_F(VirusTest, ATouchTakenAwayAlsoSendsTheBallHome) {
  bootWithSeed(4);
  down(kCottonHome);
  move({600, 300});
  host_->touchCancel({600, 300});
  frames(1);
  EXPECT_EQ(cottonAt(), kCottonHome);
}

TEST_F(VirusTest, TwoRemovalsTogetherPlayOneCottonSound) {
  bootWithSeed(5);
  strokes(1, 20);
  strokes(4, 20);
  size_t before = mark();
  down(kCottonHome);
  move(kHomes[0]);  // virus 1's 21st stroke
  move(kHomes[3]);  // virus 4's, a frame later
  up(kHomes[3]);
  EXPECT_EQ(effects(before, kCottonSound), 1);
  wait(1.5);
  before = mark();
  strokes(2, 21);
  EXPECT_EQ(effects(before, kCottonSound), 1) << "later removals sound again";
}

TEST_F(VirusTest, TheBallPulsesUntilFirstPickedUp) {
  bootWithSeed(6);
  size_t start = mark();
  wait(17);
  EXPECT_EQ(effects(start, kHintSound), 2);
  down(kCottonHome);
  up(kCottonHome);
  size_t grabbed = mark();
  wait(17);
  EXPECT_EQ(effects(grabbed, kHintSound), 0);
  EXPECT_GE(effects(grabbed, kVirusSound), 3) << "the viruses keep giggling";
}

TEST_F(VirusTest, TheLastVirusGoneApplaudsOnceThenTheOverlayThenTheDepartment) {
  bootWith(5);
  for (int tag = 1; tag <= 4; ++tag) strokes(tag, 21);
  wait(1.2);
  EXPECT_TRUE(overlays().empty());
  size_t before = mark();
  strokes(5, 21);
  for (int frame = 0; frame < 120 && tagged(5); ++frame) {
    ASSERT_EQ(effects(before, kApplause), 0) << "the last virus is still on its way out";
    frames(1);
  }
  ASSERT_EQ(tagged(5), nullptr);
  EXPECT_EQ(effects(before, kApplause), 1);
  EXPECT_EQ(effects(before, kVirusSound), 0) << "the giggling stops with the last virus";
  EXPECT_TRUE(overlays().empty());
  wait(1.5);
  EXPECT_EQ(overlays().size(), 1u);
  wait(2.6);
  EXPECT_EQ(leaveReason(), 2);
  EXPECT_EQ(effects(before, kApplause), 1);
}

TEST_F(VirusTest, TheCoachWipesEveryVirusAway) {
  for (uint64_t seed : {1, 2, 7}) {
    SCOPED_TRACE(seed);
    bootWithSeed(seed);
    JZ_VirusCoach coach;
    for (int i = 0; i < 40 && overlays().empty(); ++i) {
      std::optional<Gesture> g = coach.next(Sight::ofRunningScene());
      if (!g) {
        wait(0.1);
        continue;
      }
      ASSERT_EQ(g->kind, Gesture::Kind::Scrub);
      down(g->start());
      for (int k = 0; k < 30; ++k) move(g->end() + Vec2(k % 2 ? g->radius : -g->radius, 0));
      up(g->end());
    }
    wait(2);
    EXPECT_EQ(overlays().size(), 1u);
  }
}

}  // namespace
