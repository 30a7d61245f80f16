// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "MiniGameLayer.h"

namespace rex {
class Sprite;
class Touch;
}  // namespace rex

// The blood-pressure check-up: the child squeezes the bulb again and again; the mercury climbs
// in three stages and the cuff on the dinosaur's arm swells. At the top the air hisses out and
// the column sinks, holding with a heartbeat at the upper reading and ending at the lower one.
class TJ_BloodPresureLayer : public MiniGame<TJ_BloodPresureLayer> {
 public:
  static constexpr int kCuffTag = 0;
  static constexpr int kBulbTag = 1;
  static constexpr int kDinosaur = 3;        // this game always examines the pink dinosaur
  static constexpr float kZeroY = 165;       // the gauge reads 1 point per mmHg from here up
  static constexpr float kColumnRows = 415;  // the column picture's height

  void onEnter() override;
  void onExit() override;
  void onTouchesBegan(const std::vector<rex::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<rex::Touch*>& touches) override;

  // The bulb wobbles with a little call while nobody has squeezed it.
  void gasBagMove();
  // One rise tick of the column, every frame while it climbs.
  void HgUp();
  // The column starts to sink.
  void downBloodPressure();
  // One fall tick, every 0.1 s while it sinks.
  void HgDown();
  // Sinking again after the hold at the upper reading.
  void reStartHgDown();
  void playGasOutSound();

 private:
  enum Phase { kPumping = 1, kDeflating = 2 };

  int height() const { return rise_ + squeezeCount_ - fall_; }
  void squeeze();
  void drawColumn();
  void reachReading(int reading, bool last);
  void stopHiss();

  int phase_ = kPumping;
  rex::Node* pressedBulb_ = nullptr;  // once a touch has begun on the bulb
  int squeezes_ = 0;
  int rise_ = 50;
  int squeezeCount_ = 5;
  int fall_ = 0;
  bool risePaused_ = true;
  int upper_ = 0;
  int lower_ = 0;
  float cuffSize_ = 1;
  unsigned hiss_ = 0;
  rex::RefPtr<rex::Sprite> mercury_;
};
