// SPDX-License-Identifier: MIT
// The ear inflammation game played by touch on the headless host, with the built pictures.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GameRegistry.h"
#include "GameTest.h"
#include "NEK/NEK_InflamLayer.h"
#include "scene/Node.h"

using namespace rex;

namespace {

constexpr const char* kTap = "mp3/NEK/NEK_ear_touchIn1.mp3";
constexpr const char* kSqueeze = "mp3/NEK/NEK_ear_touchIn2.mp3";
constexpr const char* kApplause = "mp3/sound_guzhang.mp3";
// Screen points for touches, except kStrawTip, which is where a sucked-up virus must end.
const Vec2 kStraw(803, 403), kBottle(789, 456), kStrawTip(751, 351);
using Layer = NEK_InflamLayer;

// Each test boots a seeded round, finds pieces by tag and plays by touch. The helpers rely on
// spent viruses and swellings keeping their tagged nodes: they shrink or fade but can still be
// looked up.
class InflamTest : public gametest::GameTest {
 protected:
  void boot(uint64_t seed = 1) {
    GameTest::Boot options;
    options.seed = seed;
    GameTest::boot(*GameRegistry::find(2, 3), options);
    frames(1);
  }
  void tap(Vec2 p) {
    down(p);
    up(p);
  }
  // Looks up every tag in the range, so a round that drew two pieces gives 2 when asked for at
  // most 3.
  int count(int firstTag, int most) const {
    int n = 0;
    for (int t = firstTag; t < firstTag + most; ++t) n += tagged(t) != nullptr;
    return n;
  }
  int viruses() const { return count(Layer::kFirstVirusTag, 3); }
  int swellings() const { return count(Layer::kFirstSwellingTag, 3); }
  std::string image(int tag) const { return tagged(tag) ? tagged(tag)->imageName() : ""; }
  // Tilt the straw and suck every virus up; the bottle is in once this returns.
  void suckAll() {
    // This tap only tilts the straw and sucks nothing, so the loop below still needs one tap for
    // each virus.
    tap(kStraw);
    wait(0.6);
    // viruses() is read again on every pass; the total holds because a sucked virus shrinks to
    // scale 0 and keeps its tag.
    for (int i = 0; i < viruses(); ++i) tap(kStraw);
    // Covers 0.6 s for the last virus to reach the tip and 0.5 s more for the bottle to replace
    // the straw.
    wait(1.1);
  }
};

TEST_F(InflamTest, TwoOrThreeOfEachDrawnApartOnTheirPoints) {
  const std::set<std::pair<float, float>> homes = {
      {317, 247}, {387, 300}, {479, 296}, {613, 307}, {562, 267}};
  const std::set<std::pair<float, float>> sore = {
      {555, 318}, {504, 264}, {671, 280}, {423, 261}, {344, 316}};
  // Pairs of virus and swelling counts, gathered over all eight seeds; fixed counts would leave
  // just one pair here.
  std::set<std::pair<int, int>> counts;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    boot(seed);
    int v = viruses(), s = swellings();
    EXPECT_TRUE(v == 2 || v == 3);
    EXPECT_TRUE(s == 2 || s == 3);
    counts.insert({v, s});
    wait(1);  // the viruses wriggle, never more than three points from home
    for (int t = 1; t <= v; ++t) {
      Vec2 p = tagged(t)->position();
      bool nearHome = false;
      // The slack is per axis: home (317, 247) accepts x from 314 to 320 and y from 244 to 250.
      for (auto [x, y] : homes) nearHome |= std::abs(p.x - x) <= 3 && std::abs(p.y - y) <= 3;
      EXPECT_TRUE(nearHome) << t;
    }
    for (int t = Layer::kFirstSwellingTag; t < Layer::kFirstSwellingTag + s; ++t) {
      Vec2 p = tagged(t)->position();
      // Swellings keep still, so their points must match exactly, with no slack.
      EXPECT_EQ(sore.count({p.x, p.y}), 1u) << t;
    }
    EXPECT_EQ(effects(0, "mp3/YK/buya/sound_virus.mp3"), 1) << "at once, then every 5 s";
  }
  EXPECT_GT(counts.size(), 1u) << "the counts are drawn";
}

TEST_F(InflamTest, TheFirstTapTiltsTheStrawAndEachSqueezeSucksTheNextVirusInTurn) {
  boot(2);
  size_t since = mark();
  tap({400, 500});  // beside the straw: nothing
  EXPECT_EQ(effects(since, kTap), 0);
  tap(kStraw);
  EXPECT_EQ(effects(since, kTap), 1);
  EXPECT_EQ(effects(since, kSqueeze), 0) << "the first tap only tilts it";
  wait(0.6);
  EXPECT_FLOAT_EQ(tagged(Layer::kStrawTag)->rotation(), -36);
  int total = viruses();
  // Squeezed here, let go beside the straw: still squeezed; the next let-go on it sucks.
  down(kStraw);
  EXPECT_EQ(image(Layer::kStrawTag), "NEK_inflam_straw2.png");
  up({300, 500});
  EXPECT_EQ(image(Layer::kStrawTag), "NEK_inflam_straw2.png");
  EXPECT_EQ(tagged(1)->numberOfRunningActions() > 0, true);
  // The reverse case: pressed beside the straw and released on it, which shows that the release
  // point decides.
  down({300, 500});
  up(kStraw);
  EXPECT_EQ(image(Layer::kStrawTag), "NEK_inflam_straw1.png");
  wait(0.6);
  EXPECT_EQ(tagged(1)->position(), kStrawTip) << "virus 1 first, whichever is nearest";
  EXPECT_FLOAT_EQ(tagged(1)->scale(), 0);
  EXPECT_NE(tagged(2)->position(), kStrawTip);
  // Starts at 2 because virus 1 is already up; the taps come without waits, so several viruses
  // travel at once.
  for (int i = 2; i <= total; ++i) tap(kStraw);
  wait(0.6);
  for (int t = 1; t <= total; ++t) EXPECT_EQ(tagged(t)->position(), kStrawTip) << t;
  EXPECT_EQ(tagged(Layer::kStrawTag)->rotation(), -36) << "the straw never moves";
  wait(0.5);
  ASSERT_NE(tagged(Layer::kBottleTag), nullptr);
  EXPECT_EQ(tagged(Layer::kStrawTag)->opacity(), 0);
}

TEST_F(InflamTest, EachDropThatLandsTakesTheNextSwellingAndLateDropsChangeNothing) {
  boot(3);
  int sore = swellings();
  suckAll();
  size_t since = mark();
  down({200, 500});  // any touch presses the bottle; only one on it lets a drop fall
  EXPECT_EQ(image(Layer::kBottleTag), "NEK_inflam_drug2.png");
  up({200, 500});
  EXPECT_EQ(image(Layer::kBottleTag), "NEK_inflam_drug1.png");
  EXPECT_EQ(effects(since, kTap), 0);
  // Quick taps: every drop is in flight at once.
  for (int i = 0; i < sore + 2; ++i) tap(kBottle);
  // Every tap on the bottle sounds, even the two beyond the number of swellings: three swellings
  // give five sounds.
  EXPECT_EQ(effects(since, kTap), sore + 2);
  wait(0.75);
  for (int t = Layer::kFirstSwellingTag; t < Layer::kFirstSwellingTag + sore; ++t)
    EXPECT_EQ(tagged(t)->opacity(), 255) << "a drop takes a second to land";
  // About 1.45 s after the last tap, past the second a drop needs, so all of them have landed.
  wait(0.7);
  for (int t = Layer::kFirstSwellingTag; t < Layer::kFirstSwellingTag + sore; ++t)
    EXPECT_EQ(tagged(t)->opacity(), 0) << t;
  // The two surplus drops land as well, yet must not set off the applause again.
  EXPECT_EQ(effects(since, kApplause), 1);
  EXPECT_EQ(effects(since, "mp3/YK2/YK2_water_sound.mp3"), sore + 2);
  wait(0.5 + 0.5);
  EXPECT_TRUE(overlays().empty());
  wait(1.1);
  EXPECT_EQ(overlays().size(), 1u);
}

TEST_F(InflamTest, OneDropPerSwellingIsWhatItTakes) {
  for (uint64_t seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    boot(seed);
    int sore = swellings();
    suckAll();
    size_t since = mark();
    // Stops one drop short: with three swellings, two drops land and the applause must still be
    // missing.
    for (int i = 0; i < sore - 1; ++i) {
      tap(kBottle);
      // Longer than a drop's fall, so each one lands before the next is released.
      wait(1.1);
    }
    EXPECT_EQ(effects(since, kApplause), 0);
    tap(kBottle);
    wait(1.1);
    EXPECT_EQ(effects(since, kApplause), 1);
  }
}

}  // namespace
