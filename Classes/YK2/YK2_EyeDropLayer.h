// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "MiniGameLayer.h"
#include "base/Geometry.h"

namespace rex {
class Sprite;
class Touch;
}  // namespace rex

// Eye drops: Rex's sore eyes and a bottle that pulses until it is tapped. The first tap lifts
// the bottle over his right eye and his eyes open wide; each tap then squeezes a drop in and he
// blinks to a better eye. Two drops an eye, the bottle moving over, then a happy wag completes
// the game. His pupils follow the finger.
class YK2_EyeDropLayer : public MiniGame<YK2_EyeDropLayer> {
 public:
  static constexpr int kFaceTag = 0;
  static constexpr int kEyesTag = 1;  // the sore eyes before the first tap, in the face
  static constexpr int kRightPupilTag = 2;
  static constexpr int kLeftPupilTag = 3;
  static constexpr int kBottleTag = 4;
  static constexpr int kRightEyeTag = 5;  // from the first tap, in the face
  static constexpr int kLeftEyeTag = 6;
  static constexpr int kDropsPerEye = 2;

  void onEnter() override;
  void onTouchesBegan(const std::vector<rex::Touch*>& touches) override;
  void onTouchesMoved(const std::vector<rex::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<rex::Touch*>& touches) override;
  void onTouchesCancelled(const std::vector<rex::Touch*>& touches) override;

  // The bottle's reminder every 8 s until it is first tapped.
  void dropsBottleAction();
  // After a drop: the eye blinks to its next picture.
  void changRightEyeTexure();
  void changLeftEyeTexture();
  void eyesClose();
  void eyesOpen();
  // After the right eye's second drop the bottle moves over the left eye.
  void changBottlePosition();
  void setTrue();
  // After the left eye's second drop: the bottle fades, the head wags, the game completes.
  void gameCompleted1();
  void dinosaurShakeHead();
  // The pupils look towards p (layer coordinates).
  void eyesMove(rex::Vec2 p);

 private:
  void liftBottle();
  void squeeze();
  void letGo();
  void showEye(rex::Sprite* eye, const char* prefix);
  rex::Node* face() const { return getChildByTag(kFaceTag); }
  rex::Sprite* bottle() const;

  rex::Sprite* closedEyes_ = nullptr;  // a child of the face
  rex::Sprite* currentEye_ = nullptr;  // the eye picture the next drop goes to
  rex::Sprite* rightEye_ = nullptr;
  rex::Sprite* leftEye_ = nullptr;
  rex::Sprite* squeezed_ = nullptr;  // the bottle while it shows its squeezed picture
  rex::Vec2 rightPupilHome_, leftPupilHome_;
  float followRadius_ = 10;
  bool ready_ = true;
  int dropsGiven_ = 0;
};
