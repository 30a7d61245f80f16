// SPDX-License-Identifier: MIT
// The heart-rate check-up played by touch on the headless host, with the built pictures and
// sounds.
#include <gtest/gtest.h>

#include <string>

#include "GameManager.h"
#include "GameRegistry.h"
#include "GameTest.h"
#include "TJ/TJ_HeartRateLayer.h"
#include "headless/HeadlessHost.h"
#include "scene/Node.h"

using namespace rex;

namespace {

const Vec2 kHome(850, 136);
const Vec2 kDropped(868, 85);
const Vec2 kChestSpot(679, 417);
const Vec2 kBody(560, 360);       // on the dinosaur, clear of the stethoscope
const Vec2 kBackButton(60, 580);  // (ox + 60, oy + h - 60) on the 1136 x 640 screen

constexpr const char* kBeatSound = "mp3/TJ/TJ_beat_sound.mp3";
constexpr const char* kButtonSound = "mp3/pressbutton.mp3";
constexpr const char* kApplause = "mp3/sound_guzhang.mp3";

class HeartRateGame : public gametest::GameTest {
 protected:
  void SetUp() override { boot(*GameRegistry::find(8, 3)); }

  Vec2 at(int tag) const { return tagged(tag)->position(); }

  // The stethoscope taken by its chest piece and dragged up onto the chest.
  void placeStethoscope() {
    Vec2 finger = at(TJ_HeartRateLayer::kStethoscopeTag);
    down(finger);
    for (int i = 1; i <= 20 && at(TJ_HeartRateLayer::kStethoscopeTag) != kChestSpot; ++i)
      move(finger + (kChestSpot - finger) * (i / 20.0f));
    startedAt_ = host_->time();  // the frame it was placed in
    up(at(TJ_HeartRateLayer::kStethoscopeTag));
    ASSERT_EQ(at(TJ_HeartRateLayer::kStethoscopeTag), kChestSpot);
  }

  double startedAt_ = 0;

  void tap(Vec2 p) {
    down(p);
    up(p);
  }

  // What the monitor reads, from the pictures its two digits show ("TJ_rate_11.png" -> 11).
  int count() const {
    auto figure = [&](int tag) {
      std::string image = tagged(tag)->imageName();
      return std::stoi(image.substr(std::string("TJ_rate_").size()));
    };
    return figure(TJ_HeartRateLayer::kTensTag) * 10 + figure(TJ_HeartRateLayer::kUnitsTag);
  }
};

TEST_F(HeartRateGame, StethoscopeLetGoShortOfTheChestLiesAtTheEdgeAndNothingCounts) {
  EXPECT_EQ(GameManager::shareGameManger()->dinoID(), 1);
  size_t since = mark();
  down(kHome);
  move({760, 250});
  EXPECT_EQ(at(TJ_HeartRateLayer::kStethoscopeTag), Vec2(760, 250)) << "it follows the finger";
  up({760, 250});
  EXPECT_EQ(at(TJ_HeartRateLayer::kStethoscopeTag), kDropped);
  wait(3);
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(effects(since, kBeatSound), 0);
  ASSERT_NE(tagged(TJ_HeartRateLayer::kTargetTag), nullptr) << "the spot still blinks";
  // A tap on the body before the stethoscope is on it does nothing either.
  tap(kBody);
  wait(1);
  EXPECT_EQ(count(), 0);
  placeStethoscope();  // from where it was dropped
  EXPECT_EQ(tagged(TJ_HeartRateLayer::kTargetTag), nullptr);
  EXPECT_EQ(effects(since, kButtonSound), 1);
}

TEST_F(HeartRateGame, AtRestItCountsTwoBeatsASecondForTheStopwatchsTwentySeconds) {
  placeStethoscope();
  size_t since = mark();
  wait(10.05);
  EXPECT_EQ(count(), 20);
  EXPECT_NEAR(tagged(TJ_HeartRateLayer::kWatchHandTag)->rotation(), 180, 2.0) << "half a turn";
  // The full turn: the hand is back at the top, the count stops at about 40 (the last beat may
  // fall on the very moment) and the beat falls silent with it.
  Node* hand = tagged(TJ_HeartRateLayer::kWatchHandTag);
  int frame = 0;
  while (hand->rotation() != 0 && frame++ < 11 * 60) frames(1);
  EXPECT_NEAR(host_->time(), 20.0 + startedAt_, 0.05);
  const int final = count();
  EXPECT_GE(final, 39);
  EXPECT_LE(final, 40);
  int beats = effects(since, kBeatSound);
  EXPECT_EQ(beats, final);
  tap(kBody);
  wait(0.9);
  EXPECT_EQ(count(), final) << "taps after the end count nothing";
  EXPECT_EQ(effects(since, kBeatSound), beats);
  EXPECT_TRUE(overlays().empty());
  wait(0.1);
  ASSERT_EQ(overlays().size(), 1u) << "a second after the end";
  EXPECT_EQ(effects(since, kApplause), 1);
  EXPECT_FALSE(host_->findByImage("Encourage_dinosaur1_hd.png").empty());
  wait(2.6);
  EXPECT_EQ(leaveReason(), 2);
}

TEST_F(HeartRateGame, ATapRacesTheHeartForTwoSecondsAndATapDuringARaceIsIgnored) {
  placeStethoscope();
  wait(1.01);  // two resting beats
  ASSERT_EQ(count(), 2);
  size_t since = mark();
  tap(kBody);
  EXPECT_EQ(count(), 3) << "a beat at once";
  wait(1.0);
  EXPECT_EQ(count(), 8) << "then five a second";
  tap(kBody);  // under way: ignored, no beat at once
  EXPECT_EQ(count(), 8);
  wait(1.0);
  // Ten racing beats in the 2 s (the last may fall on the moment the race ends).
  EXPECT_GE(count(), 12);
  EXPECT_LE(count(), 13);
  EXPECT_GE(effects(since, kBeatSound), 6) << "the beat quickens to every 0.3 s";
  // Back at the resting pace, and a tap is taken again.
  int rested = count();
  wait(2.0);
  EXPECT_EQ(count(), rested + 4);
  tap(kBody);
  EXPECT_EQ(count(), rested + 5);
}

TEST_F(HeartRateGame, TappingAllTheTimeCountsPastNinetyNineOnDigitsTheMonitorHas) {
  placeStethoscope();
  int most = 0;
  for (int i = 0; i < 20 * 6; ++i) {  // a tap every 1/6 s for the whole 20 s
    tap(kBody);
    frames(8);
    most = std::max(most, count());
    // Every digit the counter shows is a picture that exists: none went missing.
    for (int tag : {TJ_HeartRateLayer::kTensTag, TJ_HeartRateLayer::kUnitsTag}) {
      ASSERT_FALSE(host_->findByImage(tagged(tag)->imageName()).empty());
    }
  }
  EXPECT_GE(most, 100);
  EXPECT_LE(most, 119) << "the tens pictures go up to 11";
}

TEST_F(HeartRateGame, BackButtonAndKeyLeaveInBothPhases) {
  for (bool counting : {false, true}) {
    for (bool button : {true, false}) {
      SCOPED_TRACE(std::string(button ? "button" : "key") + (counting ? " counting" : " placing"));
      boot(*GameRegistry::find(8, 3));
      if (counting) placeStethoscope();
      size_t since = mark();
      if (button)
        tap(kBackButton);
      else
        back();
      EXPECT_EQ(effects(since, kButtonSound), button ? 1 : 0);
      wait(1.5);
      EXPECT_EQ(leaveReason(), 1);
      EXPECT_EQ(effects(since, kApplause), 0);
    }
  }
}

}  // namespace
