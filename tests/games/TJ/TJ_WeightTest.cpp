// SPDX-License-Identifier: MIT
// The weight check-up played by touch on the headless host, with the built pictures and sounds.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CheckupGame.h"
#include "GameManager.h"
#include "TJ/TJ_WeightLayer.h"
#include "headless/HeadlessHost.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {

const Vec2 kHome(747, 270);
const Vec2 kOnScale(493, 298);
const Vec2 kBackButton(60, 580);  // (ox + 60, oy + h - 60) on the 1136 x 640 screen
const Vec2 kDialPoints[] = {{331, 479}, {276, 504}, {260, 554}, {282, 601},
                            {331, 619}, {379, 604}, {406, 555}, {386, 499}};
const Vec2 kSlots[] = {{436, 50}, {568, 50}, {700, 50}};
const std::map<int, int> kWeights = {{1, 5}, {2, 4}, {3, 7}, {4, 3}, {5, 6}, {6, 3}};

constexpr const char* kPlacedSound = "mp3/TJ/TJ_height_sound.mp3";
constexpr const char* kWeighingSound = "mp3/TJ/TJ_weight_sound.mp3";
constexpr const char* kAppearSound = "mp3/TJ/TJ_NOappear_sound.mp3";
constexpr const char* kBackSound = "mp3/TJ/TJ_back_sound.mp3";
constexpr const char* kButtonSound = "mp3/pressbutton.mp3";
constexpr const char* kApplause = "mp3/sound_guzhang.mp3";

class WeightGame : public CheckupGame {
 protected:
  WeightGame() : CheckupGame(2, TJ_WeightLayer::kDinosaurTag) {}

  int weight() const { return kWeights.at(dinosaurId()); }

  // Drags the dinosaur left from its middle until the scale takes it.
  void placeDinosaur() {
    Vec2 finger = at(TJ_WeightLayer::kDinosaurTag);
    down(finger);
    for (int i = 0; i < 100 && at(TJ_WeightLayer::kDinosaurTag) != kOnScale; ++i) {
      finger.x -= 5;
      move(finger);
    }
    up(finger);
    ASSERT_EQ(at(TJ_WeightLayer::kDinosaurTag), kOnScale);
  }

  // Places the dinosaur and waits until the cards are dealt.
  void dealCards() {
    placeDinosaur();
    wait(7.5);
    ASSERT_NE(tagged(TJ_WeightLayer::kGapTag), nullptr);
    ASSERT_NE(tagged(TJ_WeightLayer::kFirstAnswerTag), nullptr);
  }

  std::map<int, Node*> cards() const { return CheckupGame::cards(TJ_WeightLayer::kFirstAnswerTag); }
};

TEST_F(WeightGame, DinosaurWaitsMirroredAndTheHandPointsAtNothing) {
  boot(1);
  auto* dinosaur = dynamic_cast<Sprite*>(tagged(TJ_WeightLayer::kDinosaurTag));
  ASSERT_NE(dinosaur, nullptr);
  EXPECT_TRUE(dinosaur->isFlippedX());
  EXPECT_EQ(dinosaur->position(), kHome);
  Node* hand = tagged(TJ_WeightLayer::kHandTag);
  EXPECT_EQ(hand->rotation(), -180);
  EXPECT_EQ(hand->anchorPoint(), Vec2(0.54f, 0.4f));
  EXPECT_EQ(hand->localZOrder(), 10);
  EXPECT_EQ(GameManager::shareGameManger()->dinoID(), dinosaurId());
}

TEST_F(WeightGame, DinosaurLetGoShortOfTheScaleGoesHome) {
  struct Case {
    const char* name;
    Vec2 grip;  // where the finger takes it, as a fraction of its box
    Vec2 by;    // how far the finger goes
  };
  const Case cases[] = {
      {"by its middle, away from the scale", {0.5f, 0.5f}, {120, 40}},
      {"by a foot, towards the scale but short", {0.8f, 0.1f}, {-40, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot(2);
    Node* dinosaur = tagged(TJ_WeightLayer::kDinosaurTag);
    Rect home = dinosaur->boundingBox();
    Vec2 grip(home.minX() + home.size.width * c.grip.x, home.minY() + home.size.height * c.grip.y);
    size_t since = mark();
    down(grip);
    EXPECT_NEAR(dinosaur->boundingBox().minX(), home.minX(), 0.01) << "it jumped to the finger";
    for (int i = 1; i <= 8; ++i) move(grip + c.by * (i / 8.0f));
    ASSERT_FALSE(dinosaur->boundingBox().containsPoint(kOnScale));
    up(grip + c.by);
    EXPECT_EQ(dinosaur->position(), kHome);
    EXPECT_EQ(dinosaur->anchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(effects(since, kPlacedSound), 0);
    placeDinosaur();  // still the first step
  }
}

// Every weight: the hand swings past and settles on its number; the numbers come out round the
// dial one after another, leaving a gap at the weight; then the cards come and touch is back.
TEST_F(WeightGame, HandSettlesOnTheWeightAndTheDialLeavesItsGap) {
  for (int dinosaur = 1; dinosaur <= 6; ++dinosaur) {
    SCOPED_TRACE("dinosaur " + std::to_string(dinosaur));
    bootWith(dinosaur);
    int w = weight();
    size_t since = mark();
    placeDinosaur();
    EXPECT_EQ(effects(since, kPlacedSound), 1);
    EXPECT_EQ(effects(since, kWeighingSound), 1);
    Node* hand = tagged(TJ_WeightLayer::kHandTag);
    // The swing: 2.5 s for weight 3, 3.5 s for the others, the closing rest included.
    float swing = w == 3 ? 2.5f : 3.5f;
    wait(swing - 0.45);
    EXPECT_EQ(effects(since, kAppearSound), 0);
    EXPECT_NEAR(hand->rotation(), TJ_WeightLayer::angleOf(w), 0.01);
    wait(0.5);
    EXPECT_EQ(effects(since, kAppearSound), 1);
    // Touch is off while the scale works: the dinosaur stays on it.
    down(kOnScale);
    move(kHome);
    up(kHome);
    EXPECT_EQ(at(TJ_WeightLayer::kDinosaurTag), kOnScale);
    wait(1.6);
    std::set<int> onDial;
    for (int n = 0; n < 8; ++n) {
      for (Node* s : host_->findByImage("TJ_weight_" + std::to_string(n) + ".png")) {
        if (s->position() != kDialPoints[n]) continue;
        EXPECT_EQ(s->opacity(), 255) << n;
        onDial.insert(n);
      }
    }
    std::set<int> expected = {0, 1, 2, 3, 4, 5, 6, 7};
    expected.erase(w);
    EXPECT_EQ(onDial, expected);
    Node* gap = tagged(TJ_WeightLayer::kGapTag);
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(gap->position(), kDialPoints[w]);
    EXPECT_EQ(tagged(TJ_WeightLayer::kFirstAnswerTag), nullptr) << "the cards came early";
    wait(1.6);
    ASSERT_EQ(cards().size(), 3u);
    EXPECT_EQ(cards().count(w), 1u);
  }
}

TEST_F(WeightGame, DialNumbersComeOutOneAfterAnotherWithoutAPauseAtTheGap) {
  bootWith(2);  // weight 4: numbers 0..3 before the gap, 5..7 after it
  placeDinosaur();
  wait(3.5);
  // 0.2 s apart, each fading in over 0.5 s: by 0.45 s number 0 has almost arrived, number 2 is
  // just starting, and 5 (the fifth to come) has not begun.
  wait(0.45);
  auto opacityOf = [&](int n) {
    for (Node* s : host_->findByImage("TJ_weight_" + std::to_string(n) + ".png"))
      if (s->position() == kDialPoints[n]) return int(s->opacity());
    return -1;
  };
  EXPECT_GT(opacityOf(0), 180);
  EXPECT_GT(opacityOf(2), 0);
  EXPECT_LT(opacityOf(2), 60);
  EXPECT_EQ(opacityOf(5), 0);
  wait(0.45);  // 0.9 s: the fifth (5) has begun, the last (7, the seventh) not yet
  EXPECT_GT(opacityOf(5), 0);
  EXPECT_EQ(opacityOf(7), 0);
}

TEST_F(WeightGame, CardsHoldTheWeightOnceAndTwoOthersButNeverZero) {
  std::set<int> offered;
  std::set<int> slotsOfTheRightCard;
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    boot(seed);
    int w = weight();
    dealCards();
    std::set<int> numbers;
    for (int j = 0; j < 3; ++j) {
      Node* card = tagged(TJ_WeightLayer::kFirstAnswerTag + j);
      ASSERT_NE(card, nullptr);
      int n = card->userInt();
      EXPECT_EQ(card->imageName(), "TJ_weight_" + std::to_string(n) + ".png");
      EXPECT_EQ(card->position(), kSlots[j]);
      EXPECT_GE(n, 1);
      EXPECT_LE(n, 7);
      numbers.insert(n);
      offered.insert(n);
      if (n == w) slotsOfTheRightCard.insert(j);
    }
    EXPECT_EQ(numbers.size(), 3u);
    EXPECT_EQ(numbers.count(w), 1u);
    EXPECT_EQ(host_->findByImage("TJ_blank.png").size(), 3u);
  }
  EXPECT_EQ(offered, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(slotsOfTheRightCard.size(), 3u);
}

TEST_F(WeightGame, WrongCardOverTheGapGoesHomeAndTheRightOneCompletes) {
  boot(5);
  int dinosaur = dinosaurId();
  dealCards();
  Node* gapSprite = tagged(TJ_WeightLayer::kGapTag);
  Vec2 gap = gapSprite->position();
  wrongCardsGoHome(TJ_WeightLayer::kFirstAnswerTag, weight(), gap);
  Node* right = cards().at(weight());
  Vec2 from = right->position();
  size_t since = mark();
  down(from);
  Vec2 finger = from;
  while (!gapSprite->boundingBox().containsPoint(finger)) move(finger += (gap - from) * 0.02f);
  EXPECT_EQ(right->position(), gap);
  EXPECT_EQ(effects(since, kBackSound), 1);
  // From now on no touch is handled, not even the back button.
  up(finger + Vec2(0, -200));
  down(kBackButton);
  up(kBackButton);
  EXPECT_EQ(right->position(), gap);
  EXPECT_EQ(effects(since, kButtonSound), 0);
  wait(0.9);
  EXPECT_FALSE(overlayShown());
  wait(0.2);
  EXPECT_TRUE(overlayShown());
  EXPECT_EQ(effects(since, kApplause), 1);
  EXPECT_FALSE(
      host_->findByImage("Encourage_dinosaur" + std::to_string(dinosaur) + "_hd.png").empty());
  wait(3.2);
  EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
}

TEST_F(WeightGame, BackButtonAndKeyLeaveInEveryPhase) {
  enum Phase { kWaiting, kWeighing, kAnswering };
  for (Phase phase : {kWaiting, kWeighing, kAnswering}) {
    for (bool button : {true, false}) {
      SCOPED_TRACE(std::string(button ? "button" : "key") + " in phase " + std::to_string(phase));
      boot(3);
      if (phase == kWeighing) placeDinosaur();
      if (phase == kAnswering) dealCards();
      size_t since = mark();
      if (button) {
        down(kBackButton);
        up(kBackButton);
      } else {
        back();
      }
      // While the scale works touch is off, so only the key leaves then.
      bool leaves = !button || phase != kWeighing;
      EXPECT_EQ(effects(since, kButtonSound), button && leaves ? 1 : 0);
      wait(1.5);
      EXPECT_EQ(host_->runningLayerClass(), leaves ? "YK_MainLayer" : "TJ_WeightLayer");
      EXPECT_EQ(effects(since, kApplause), 0);
    }
  }
}

}  // namespace
