// SPDX-License-Identifier: MIT
// The colour-vision test played by touch on the headless host, with the built plates and cards.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "EyeTestGame.h"
#include "YK2/YK2_ColorBlindCoach.h"
#include "YK2/YK2_ColorBlindLayer.h"
#include "scene/Node.h"

using namespace rex;

namespace {

// Touch points of the three cards from left to right; index i is the card tagged kFirstCardTag +
// i, so the index cardOf() or wrongCard() returns can go straight to tapCard().
const Vec2 kCards[] = {{226, 83}, {374, 83}, {522, 83}};
const Vec2 kBackButton(60, 580);
constexpr double kFadeIn = 0.55;
// Comes to 1.55 s, the last 0.05 s being slack so that the next plate is already up when a test
// reads it; kAfterShake comes to about 1.72 s in the same way.
constexpr double kAfterNod = 1.0 + 0.5 + 0.05;    // 12 frames at 1/12 s, then half a second
constexpr double kAfterShake = 14.0 / 12 + 0.55;  // 14 frames

// Both fields stay 0 when no plate picture can be read, a value no real plate has.
struct Plate {
  int set = 0;
  int number = 0;
};

class ColorBlindTest : public EyeTestGame {
 protected:
  void boot(uint64_t seed) {
    bootGame(4, seed);
    wait(kFadeIn);
  }

  // Gives an empty string when no node carries the tag, which is why the readers below check the
  // length before they index into the name.
  std::string image(int tag) const {
    Node* n = tagged(tag);
    return n ? n->imageName() : "";
  }
  // "YK2_blind_Q2.3.png": set 2, number 3.
  Plate plate() const {
    std::string s = image(YK2_ColorBlindLayer::kPlateTag);
    if (s.size() < 15) return {};
    // Counting from 0, the set digit is character 11 and the number digit character 13, so this
    // works only while both are single digits.
    return {s[11] - '0', s[13] - '0'};
  }
  // The number a card shows and whether it is pressed ("YK2_blind_A1.4.2.png": 4, pressed).
  int cardNumber(int i) const {
    std::string s = image(YK2_ColorBlindLayer::kFirstCardTag + i);
    return s.size() < 16 ? 0 : s[13] - '0';
  }
  bool cardPressed(int i) const {
    std::string s = image(YK2_ColorBlindLayer::kFirstCardTag + i);
    return s.size() >= 16 && s[15] == '2';
  }
  // Gives -1 when no card shows the number; tapCard() must not be given that, as it indexes kCards
  // unchecked.
  int cardOf(int number) const {
    for (int i = 0; i < 3; ++i)
      if (cardNumber(i) == number) return i;
    return -1;
  }
  // Takes the first differing card from the left: with plate 3 and cards 3, 1, 4 it returns 1.
  int wrongCard() const {
    for (int i = 0; i < 3; ++i)
      if (cardNumber(i) != plate().number) return i;
    return -1;
  }
  void tapCard(int i) {
    down(kCards[i]);
    up(kCards[i]);
  }
};

// Each seed plays one plan, so seed 3 answers right, wrong, right, wrong and expects two sounds of
// each kind.
TEST_F(ColorBlindTest, FourPlatesEachWithItsNumberOnceThenTheEndWhateverTheAnswers) {
  const char* plans[] = {"RRRR", "WWWW", "RWRW", "WRRW"};
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    const std::string plan = plans[seed - 1];
    SCOPED_TRACE("seed " + std::to_string(seed) + " answers " + plan);
    boot(seed);
    size_t since = mark();
    std::vector<int> hidden;
    for (int q = 0; q < 4; ++q) {
      Plate p = plate();
      ASSERT_EQ(p.set, q < 2 ? 1 : 2);
      EXPECT_EQ(image(YK2_ColorBlindLayer::kCaptionTag),
                q < 2 ? "YK2_blind_BY.png" : "YK2_blind_RG.png");
      std::set<int> numbers;
      for (int i = 0; i < 3; ++i) {
        EXPECT_GE(cardNumber(i), 1);
        EXPECT_LE(cardNumber(i), 4);
        // The first 12 characters end with the set digit, so this checks that the cards belong to
        // the plate's set.
        EXPECT_EQ(image(YK2_ColorBlindLayer::kFirstCardTag + i).substr(0, 12),
                  "YK2_blind_A" + std::to_string(p.set));
        numbers.insert(cardNumber(i));
      }
      EXPECT_EQ(numbers.size(), 3u) << "three different numbers";
      ASSERT_NE(cardOf(p.number), -1) << "the plate's number is on a card";
      hidden.push_back(p.number);
      bool right = plan[q] == 'R';
      tapCard(right ? cardOf(p.number) : wrongCard());
      // A shake runs longer than a nod, so the wait follows the answer; too short a wait would
      // read the old plate again on the next turn.
      wait(right ? kAfterNod : kAfterShake);
    }
    // Numbers are compared only within a set, since a number from the first set may come back in
    // the second.
    EXPECT_NE(hidden[0], hidden[1]);
    EXPECT_NE(hidden[2], hidden[3]);
    int rights = static_cast<int>(std::count(plan.begin(), plan.end(), 'R'));
    EXPECT_EQ(rightSounds(since), rights);
    EXPECT_EQ(effects(since, kWrongSound), 4 - rights);
    EXPECT_TRUE(overlays().empty()) << "the overlay waits a second after the last plate";
    wait(1.05);
    EXPECT_EQ(overlays().size(), 1u);
    EXPECT_EQ(effects(since, kApplause), 1);
    wait(3.0);
    EXPECT_EQ(leaveReason(), 2);
  }
}

TEST_F(ColorBlindTest, RexNodsAtARightNumberAndShakesHisHeadAtAWrongOne) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "wrong");
    boot(7);
    tapCard(right ? cardOf(plate().number) : wrongCard());
    // About a third of a second, well inside both the nod (1 s) and the shake (about 1.17 s).
    frames(20);
    std::string shown = image(YK2_ColorBlindLayer::kHeadTag);
    EXPECT_EQ(shown.substr(0, 8), right ? "kending_" : "fouding_");
    wait(right ? 1.0 : 1.2);
    EXPECT_EQ(image(YK2_ColorBlindLayer::kHeadTag), "tou.png") << "his own face again";
  }
}

TEST_F(ColorBlindTest, ACardStaysPressedWhileTheFingerIsDownAndOneTapAPlateCounts) {
  boot(3);
  Plate first = plate();
  size_t since = mark();
  int right = cardOf(first.number);
  down(kCards[right]);
  frames(30);
  EXPECT_TRUE(cardPressed(right));
  // A second finger on another card while Rex nods: nothing more.
  int other = (right + 1) % 3;
  host_->touchDown(kCards[other], 1);
  frames(1);
  host_->touchUp(kCards[other], 1);
  frames(1);
  // Adding both kinds of sound catches a second answer whether it was right or wrong.
  EXPECT_EQ(rightSounds(since) + effects(since, kWrongSound), 1);
  EXPECT_FALSE(cardPressed(other));
  EXPECT_TRUE(cardPressed(right)) << "the first finger still holds its card";
  up(kCards[right]);
  EXPECT_FALSE(cardPressed(right));
  wait(kAfterNod);
  EXPECT_NE(plate().number, first.number);
}

TEST_F(ColorBlindTest, AFingerHeldThroughThePlateChangeLiftsNothingAndTheNewCardsAnswer) {
  for (bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled ? "touch cancelled" : "finger lifted");
    boot(5);
    int right = cardOf(plate().number);
    down(kCards[right]);
    wait(kAfterNod + kFadeIn);  // the next plate and its cards are in, the finger still down
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(cardPressed(i));
    if (cancelled) {
      host_->touchCancel(kCards[right]);
      frames(1);
    } else {
      up(kCards[right]);
    }
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(cardPressed(i));
    // Marked after the release, so the one right sound counted below can come only from the new
    // tap.
    size_t since = mark();
    tapCard(cardOf(plate().number));
    EXPECT_EQ(rightSounds(since), 1);
  }
}

TEST_F(ColorBlindTest, TheBackKeyWhileRexMovesLeavesWithoutTheRestOfTheTest) {
  boot(2);
  for (int q = 0; q < 3; ++q) {
    tapCard(cardOf(plate().number));
    wait(kAfterNod);
  }
  tapCard(cardOf(plate().number));  // the fourth plate: the end is under two seconds away
  size_t since = mark();
  wait(1.2);
  back();
  // With the 1.2 s before the key this passes 2.6 s after the last tap, by when a finished test
  // shows its overlay, so a completion still pending would be caught.
  wait(1.5);
  EXPECT_EQ(leaveReason(), 1);
  EXPECT_EQ(effects(since, kApplause), 0);
  EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
}

TEST_F(ColorBlindTest, TheCoachTapsEachPlatesNumberToTheEnd) {
  for (uint64_t seed : {1, 6}) {
    boot(seed);
    size_t since = mark();
    YK2_ColorBlindCoach coach;
    playByCoach(coach);
    // playByCoach() also stops after 20 s, so this tells a finished test from a stalled one.
    ASSERT_EQ(overlays().size(), 1u);
    EXPECT_EQ(rightSounds(since), 4);
    EXPECT_EQ(effects(since, kWrongSound), 0);
    EXPECT_FALSE(coach.next(Sight::ofRunningScene()));
  }
}

}  // namespace
