// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "MiniGameLayer.h"
#include "base/Geometry.h"

namespace rex {
class Sprite;
class Touch;
}  // namespace rex

// The fever ward: Rex lies in bed with a fever and the child nurses it in four steps, always in
// this order: the thermometer under the arm, six ice cubes, an injection, a cup of water to
// drink. Between the steps Rex blinks, cries when touched or hurt, and smiles when a step is done.
class WardLayer : public MiniGame<WardLayer> {
 public:
  enum Phase { kDrinking = 0, kThermometer = 1, kIce = 2, kInjection = 3, kDrink = 4 };

  static constexpr int kThermometerTag = 11;
  static constexpr int kTargetTag = 14;  // the thermometer's target, later the injection site
  static constexpr int kTrayCubeTag = 15;
  static constexpr int kCupTag = 17;
  static constexpr int kWaterTag = 18;
  static constexpr int kTailTag = 21;
  static constexpr int kEyeTag = 22;
  static constexpr int kHeadTag = 23;
  static constexpr int kArmTag = 24;
  static constexpr int kBodyTag = 25;
  static constexpr int kRodTag = 26;
  static constexpr int kBarrelTag = 27;
  static constexpr int kDropsTag = 28;
  static constexpr int kFaceFeverTag = 32;
  static constexpr int kBodyFeverTag = 33;
  static constexpr int kGhostTag = 35;
  static constexpr int kFirstIceTargetTag = 200;  // the target on ice point i has tag 200 + i
  static constexpr int kPlacedCubeTag = 300;
  static constexpr const char* kThermometerImage = "BF_tem_1.png";
  static constexpr const char* kIceImage = "BF_ice.png";

  bool init();
  void onEnter() override;
  void onExit() override;
  void onTouchesBegan(const std::vector<rex::Touch*>& touches) override;
  void onTouchesMoved(const std::vector<rex::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<rex::Touch*>& touches) override;
  void onTouchesCancelled(const std::vector<rex::Touch*>& touches) override;

  // The reading, big in the middle of the screen; then the ice.
  void showTemperature();
  void showMusic();
  void progress2();
  void iceCompleted();
  void progress3();
  void showBound();
  void simulateDropper();
  void close();

  void eyeBlink();
  void dinosaurCry();
  void dinosaurSmile();
  void waitAnimation();
  void thermometerAction();

 private:
  rex::Sprite* sprite(int tag) const;
  bool siteBlinks() const;
  void showHead(const char* image);
  void playOnEye(const char* frameFormat, int frames, bool trailingPause);

  void grab(rex::Vec2 p);
  void grabThermometer();
  void grabCup(rex::Vec2 p);
  void moveThermometer(rex::Vec2 p);
  void moveIce(rex::Vec2 p);
  void moveSyringe(rex::Vec2 p);
  void pushPlunger(float dx);
  void moveCup(rex::Vec2 p);
  void letGo();
  void stopInjectionSound();

  int phase_ = kThermometer;
  rex::Node* grabbed_ = nullptr;  // the sprite the current touch drags, or none
  std::vector<rex::Vec2> icePoints_;
  bool thermometerHintPending_ = true;
  bool injectionSoundDue_ = false;
  unsigned injectionSoundId_ = 0;
  bool cupNotYetOffered_ = false;
};
