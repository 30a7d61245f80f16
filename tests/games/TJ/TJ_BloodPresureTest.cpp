// SPDX-License-Identifier: MIT
// The blood-pressure check-up played by touch on the headless host, with the built pictures and
// sounds.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GameManager.h"
#include "GameRegistry.h"
#include "GameTest.h"
#include "TJ/TJ_BloodPresureLayer.h"
#include "headless/HeadlessHost.h"
#include "scene/Node.h"

using namespace rex;

namespace {

const Vec2 kBulb(805, 112);
const Vec2 kBackButton(60, 580);  // (ox + 60, oy + h - 60) on the 1136 x 640 screen
constexpr float kZero = 165;

constexpr const char* kHintSound = "mp3/YK2/YK2_least_sound.mp3";
constexpr const char* kTapSound = "mp3/TJ/TJ_presure_tap_sound.mp3";
constexpr const char* kHissSound = "mp3/TJ/TJ_presure_out_sound.mp3";
constexpr const char* kBeatSound = "mp3/NK/NK_beat_sound.mp3";
constexpr const char* kButtonSound = "mp3/pressbutton.mp3";
constexpr const char* kApplause = "mp3/sound_guzhang.mp3";

class BloodPressureGame : public gametest::GameTest {
 protected:
  void SetUp() override { start(1); }
  void start(uint64_t seed) {
    Boot options;
    options.seed = seed;
    boot(*GameRegistry::find(8, 4), options);
  }

  Node* column() const {
    auto found = host_->findByImage("TJ_blood_Hg.png");
    return found.empty() ? nullptr : found.front();
  }
  // The mercury's height in mmHg: the column is as tall as the reading, standing on the zero.
  int reading() const {
    Node* c = column();
    return c && c->isVisible() ? int(c->boundingBox().size.height + 0.5f) : 0;
  }
  float cuffScale() const { return tagged(TJ_BloodPresureLayer::kCuffTag)->scale(); }
  std::vector<float> marks() const {
    std::vector<float> out;
    for (Node* m : host_->findByImage("TJ_blood_red.png")) out.push_back(m->position().y - kZero);
    return out;
  }

  void squeeze(Vec2 from = kBulb) {
    down(from);
    up(kBulb);
  }
  // Squeezes and waits until the column stops climbing; returns where it stopped.
  int pump() {
    squeeze();
    int last = -1;
    for (int i = 0; i < 200 && reading() != last; ++i) {
      last = reading();
      frames(1);
    }
    return reading();
  }
};

TEST_F(BloodPressureGame, ThreeSqueezesLiftTheColumnInThreeStagesToATopAboveTwoHundred) {
  EXPECT_EQ(GameManager::shareGameManger()->dinoID(), 3);
  Node* c = column();
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->isVisible()) << "no column before the first squeeze";
  EXPECT_EQ(c->anchorPoint(), Vec2(0.5f, 0));
  size_t since = mark();
  EXPECT_EQ(pump(), 60);
  EXPECT_EQ(c->boundingBox().minY(), kZero);
  EXPECT_EQ(effects(since, kTapSound), 1);
  EXPECT_EQ(pump(), 150);
  EXPECT_EQ(effects(since, kHissSound), 0);
  int top = pump();
  EXPECT_GT(top, 200);
  EXPECT_LE(top, 221);
  EXPECT_EQ(effects(since, kHissSound), 1) << "the valve opens at the top";
  // The picture's bottom rows: its rectangle always ends at row 415.
  EXPECT_EQ(c->contentSize().height, top);
  // Squeezes no longer count: the air is going out.
  squeeze();
  frames(2);
  EXPECT_EQ(reading(), top);
}

TEST_F(BloodPressureGame, ASqueezeWhileItClimbsAddsOneMoreAtTheNextTick) {
  pump();
  squeeze();  // the second stage starts, a unit a frame
  frames(10);
  down(kBulb);
  const int before = reading();
  host_->touchUp(kBulb);
  frames(1);  // the squeeze and a rise tick in one frame
  EXPECT_EQ(reading(), before + 2);
  frames(1);
  EXPECT_EQ(reading(), before + 3);
  // The stage still ends at 150.
  for (int i = 0; i < 200; ++i) frames(1);
  EXPECT_EQ(reading(), 150);
}

TEST_F(BloodPressureGame, ReadingsAreMarkedWithAHeartbeatAndTheLowerOneCompletesTheGame) {
  std::set<int> uppers, lowers;
  for (uint64_t seed : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    start(seed);
    for (int k = 0; k < 3; ++k) pump();
    const int top = reading();
    const float swollen = cuffScale();
    EXPECT_NEAR(swollen, 1.09f, 0.001f) << "0.03 a squeeze";
    size_t since = mark();
    // It holds a second at the top, then sinks a unit every 0.1 s with a hiss every 0.5 s.
    wait(0.95);
    EXPECT_EQ(reading(), top);
    int upper = -1;
    for (int i = 0; i < 2000 && marks().empty(); ++i) frames(1);
    ASSERT_EQ(marks().size(), 1u);
    upper = int(marks()[0]);
    uppers.insert(upper);
    EXPECT_GE(upper, 140);
    EXPECT_LE(upper, 159);
    EXPECT_EQ(reading(), upper);
    EXPECT_EQ(effects(since, kBeatSound), 1);
    EXPECT_GE(effects(since, kHissSound), (top - upper) / 5 - 1);
    EXPECT_LT(cuffScale(), swollen);
    // The hold: a second without sinking or hissing.
    since = mark();
    wait(0.9);
    EXPECT_EQ(reading(), upper);
    EXPECT_EQ(effects(since, kHissSound), 0);
    for (int i = 0; i < 2000 && marks().size() < 2; ++i) frames(1);
    ASSERT_EQ(marks().size(), 2u);
    int lower = int(marks()[1]);
    lowers.insert(lower);
    EXPECT_GE(lower, 100);
    EXPECT_LE(lower, 119);
    EXPECT_EQ(reading(), lower);
    EXPECT_NEAR(cuffScale(), 1.0f, 0.001f) << "back to its size at the lower reading";
    EXPECT_EQ(effects(since, kBeatSound), 1);
    EXPECT_TRUE(overlays().empty());
    wait(1.05);
    ASSERT_EQ(overlays().size(), 1u);
    EXPECT_EQ(overlays()[0]->localZOrder(), 120);
    EXPECT_EQ(effects(since, kApplause), 1);
    EXPECT_FALSE(host_->findByImage("Encourage_dinosaur3_hd.png").empty());
    wait(2.5);
    EXPECT_EQ(leaveReason(), 2);
  }
  EXPECT_GT(uppers.size(), 1u) << "the readings differ from run to run";
  EXPECT_GT(lowers.size(), 1u);
}

TEST_F(BloodPressureGame, TheBulbCallsEveryTenSecondsUntilItIsFirstPressed) {
  size_t since = mark();
  wait(10.05);
  EXPECT_EQ(effects(since, kHintSound), 1);
  wait(10);
  EXPECT_EQ(effects(since, kHintSound), 2);
  down(kBulb);
  wait(25);
  EXPECT_EQ(effects(since, kHintSound), 2);
  up(kBulb);
}

TEST_F(BloodPressureGame, OncePressedAnyTouchEndingOnTheBulbSqueezesIt) {
  // Before the bulb is first pressed, a touch that only ends on it does nothing.
  squeeze({600, 500});
  wait(1);
  EXPECT_EQ(reading(), 0);
  // Pressed, then let go off the bulb: no squeeze, and the bulb still looks pressed.
  down(kBulb);
  up({600, 500});
  wait(1);
  EXPECT_EQ(reading(), 0);
  EXPECT_EQ(tagged(TJ_BloodPresureLayer::kBulbTag)->imageName(), "TJ_blood_bie.png");
  // From now on a touch from anywhere that ends on the bulb is a squeeze.
  squeeze({600, 500});
  wait(1);
  EXPECT_EQ(reading(), 60);
  EXPECT_EQ(tagged(TJ_BloodPresureLayer::kBulbTag)->imageName(), "TJ_blood_gu.png");
}

TEST_F(BloodPressureGame, BackButtonAndKeyLeaveWhilePumpingAndWhileDeflating) {
  for (bool deflating : {false, true}) {
    for (bool button : {true, false}) {
      SCOPED_TRACE(std::string(button ? "button" : "key") +
                   (deflating ? " deflating" : " pumping"));
      start(2);
      if (deflating) {
        for (int k = 0; k < 3; ++k) pump();
        wait(2);
      }
      size_t since = mark();
      if (button) {
        down(kBackButton);
        up(kBackButton);
      } else {
        back();
      }
      EXPECT_EQ(effects(since, kButtonSound), button ? 1 : 0);
      wait(1.5);
      EXPECT_EQ(leaveReason(), 1);
      EXPECT_EQ(effects(since, kApplause), 0);
    }
  }
}

}  // namespace
