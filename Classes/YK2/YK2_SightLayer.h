// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "MiniGameLayer.h"
#include "base/Value.h"

namespace rex {
class Touch;
}  // namespace rex

// The sight test: a pointer marks one symbol of the eye chart and the child taps the answer
// card that shows the same symbol. The test starts in row 3, climbs a row on every right answer
// and ends after a right answer in row 5; wrong answers first point at another symbol of the
// row, then go back to a bigger row, and end the test when the child keeps missing.
class YK2_SightLayer : public MiniGame<YK2_SightLayer> {
 public:
  static constexpr int kFirstCardTag = 1;  // card i (1..5) has tag i
  static constexpr int kCardCount = 5;
  static constexpr int kPointerTag = 10;
  static constexpr int kFirstRow = 3;
  static constexpr int kLastRow = 5;

  void onEnter() override;
  void onTouchesBegan(const std::vector<rex::Touch*>& touches) override;

  // The pointer marks a symbol of the current row drawn at random.
  void nextRow();
  // After a first miss: the pointer marks the row's next symbol, from the last back to the
  // first.
  void nextRowWithWhenWrong();

 private:
  // The card number the answer key gives for the marked symbol (0 when the key lacks it).
  int rightCard() const;
  void answer(int card);
  void showPointer();

  int chart_ = 0;
  int row_ = 0;
  int position_ = 0;
  int wrongCount_ = 0;
  rex::ValueMap answerKey_;
};
