// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "MiniGameLayer.h"
#include "base/Geometry.h"

namespace rex {
class Sprite;
class Touch;
}  // namespace rex

// The heart-rate check-up: the child puts the stethoscope on the blinking spot on Rex's chest;
// the heart on the monitor pulses, the beat sounds and the monitor counts the beats while the
// stopwatch runs 20 s. A tap on Rex makes his heart race for 2 s. One full turn of the
// stopwatch completes the game.
class TJ_HeartRateLayer : public MiniGame<TJ_HeartRateLayer> {
 public:
  static constexpr int kStethoscopeTag = 0;
  static constexpr int kTargetTag = 1;
  static constexpr int kHeartTag = 2;
  static constexpr int kTensTag = 3;
  static constexpr int kUnitsTag = 4;
  static constexpr int kWatchHandTag = 6;
  static constexpr int kBeatLightTag = 7;
  static constexpr int kBodyTag = 8;
  static constexpr int kDinosaur = 1;  // this game always listens to Rex

  void onEnter() override;
  void onTouchesBegan(const std::vector<rex::Touch*>& touches) override;
  void onTouchesMoved(const std::vector<rex::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<rex::Touch*>& touches) override;
  void onTouchesCancelled(const std::vector<rex::Touch*>& touches) override;

  // One counted beat: the counter goes up by one and the beat light flashes.
  void heartRateChange();
  // The beat light goes dark again.
  void reSet();
  void playBeatSound();
  // Back to the resting pace 2 s after a tap.
  void reSetInterval();
  // The stopwatch has made its full turn: the count stops and the game completes.
  void timeDown();

 private:
  enum Phase { kPlacing = 0, kCounting = 1 };

  void placeStethoscope();
  void race();
  void letGo();
  void beatEvery(float seconds);

  int phase_ = kPlacing;
  rex::Node* grabbed_ = nullptr;  // the stethoscope while it is dragged
  int tens_ = 0;
  int units_ = 0;  // -1 after a 9, so that the next beat shows 0 and carries into the tens
  bool tapAllowed_ = true;
  bool finished_ = false;
  unsigned beatSound_ = 0;
};
