// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "MiniGameLayer.h"

namespace rex {
class Sprite;
class Touch;
}  // namespace rex

// The colour-vision test: four dotted plates one after the other, each hiding a number 1..4,
// and under each three cards. The child taps the number seen in the plate; Rex nods after a
// right answer and shakes his head after a wrong one, and the test goes on with the next plate.
// Plates 1 and 2 are blue in yellow, plates 3 and 4 red in green, with their own caption.
class YK2_ColorBlindLayer : public MiniGame<YK2_ColorBlindLayer> {
 public:
  static constexpr int kFirstCardTag = 1;  // card i (1..3) has tag i
  static constexpr int kCardCount = 3;
  static constexpr int kPlateTag = 100;
  static constexpr int kHeadTag = 101;
  static constexpr int kCaptionTag = 102;
  static constexpr int kPlates = 4;

  void onEnter() override;
  void onTouchesBegan(const std::vector<rex::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<rex::Touch*>& touches) override;
  void onTouchesCancelled(const std::vector<rex::Touch*>& touches) override;

  // The plate set: 1 for plates 1 and 2, 2 for plates 3 and 4.
  int getNumber1() const;
  // Where the shown plate's number stands in the shuffled list: 1, 2, 1, 2.
  int getNumber2() const;

  // The plate fades in; before plate 3 the numbers are shuffled again.
  void showQuestion();
  // Three cards: the plate's number once and two other numbers, in random order.
  void showAnswers();
  // The next plate, or the end after the fourth.
  void nextQuestion();
  void dinosaurRightAction();
  void dinosaurWrongAction();

 private:
  int hiddenNumber() const;
  void answer(rex::Sprite* card, int touchId);
  void showCard(rex::Sprite* card, int look);
  // The pressed card comes up when the finger that pressed it lifts (not another finger).
  void releaseCard(const std::vector<rex::Touch*>& touches);
  void headAnimation(const char* format, int first, int count);

  std::vector<std::string> plateNumbers_;
  rex::Sprite* pressedCard_ = nullptr;  // one of the cards, shown pressed while the finger stays
  int pressingTouch_ = 0;               // the id of that finger
  int question_ = 0;
  bool answersOpen_ = false;
};
