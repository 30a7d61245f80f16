// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "MiniGameLayer.h"

namespace rex {
class Sprite;
class Touch;
}  // namespace rex

// Ear inflammation: two or three viruses wriggle in Rex's sore ear canal and two or three
// swellings sit on it. A tap tilts the suction straw into the ear; each squeeze-and-let-go on it
// sucks up one virus, in turn. Then the ear-drop bottle comes: each tap lets a drop fall, and
// each drop that lands takes one swelling away. With the last one gone the canal clears.
class NEK_InflamLayer : public MiniGame<NEK_InflamLayer> {
 public:
  static constexpr int kCanalTag = 0;
  static constexpr int kFirstVirusTag = 1;  // virus i (1..3) has tag i
  static constexpr int kStrawTag = 4;
  static constexpr int kBottleTag = 5;
  static constexpr int kBackTag = 6;
  static constexpr int kFirstSwellingTag = 7;  // swelling i (0..2) has tag i + 7

  void onEnter() override;
  void onExit() override;
  void onTouchesBegan(const std::vector<rex::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<rex::Touch*>& touches) override;
  void onTouchesCancelled(const std::vector<rex::Touch*>& touches) override;

  void virusMove();
  void playVirusSound();
  void water();
  void removeVirusAndStrawShowdrug();
  void callBack();
  void drugCompleted();

 private:
  void addSwellings();
  void addViruses();
  void letDropFall();
  void suckVirus();
  void show(int tag, const char* image);

  std::vector<rex::Vec2> virusHomes_;
  rex::Sprite* heldStraw_ = nullptr;
  int swellingCount_ = 0;
  int virusCount_ = 0;
  int phase_ = 1;  // 1 straw not placed, 2 sucking viruses, 3 dropping medicine, 4 finished
  int suckedCount_ = 0;
  int dropCount_ = 0;
};
