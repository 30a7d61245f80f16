// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "MiniGameLayer.h"
#include "TJ/TJ_AnswerCards.h"
#include "base/Geometry.h"

namespace rex {
class Touch;
}  // namespace rex

// The weight check-up: the child drags a dinosaur onto the dial scale, the hand swings round
// and settles on its weight, the dial's numbers 0..7 come out with a gap where the hand points,
// and the child fills the gap with the right number card.
class TJ_WeightLayer : public MiniGame<TJ_WeightLayer> {
 public:
  static constexpr int kDinosaurTag = 0;
  static constexpr int kHandTag = 1;
  static constexpr int kGapTag = 2;
  static constexpr int kFirstAnswerTag = 3;  // answer j (0..2) has tag 3 + j

  // The weight of a dinosaur id 1..6 (0 for any other id).
  static int weightOf(int dinosaur);
  // The hand's rotation in degrees when it points at dial number n (0 at the bottom, 4 at the top).
  static float angleOf(int number) { return 45.0f * number - 180.0f; }

  void onEnter() override;
  void onTouchesBegan(const std::vector<rex::Touch*>& touches) override;
  void onTouchesMoved(const std::vector<rex::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<rex::Touch*>& touches) override;
  void onTouchesCancelled(const std::vector<rex::Touch*>& touches) override;

  // The dial's numbers come out one after another round the dial, leaving the weight's place.
  void showDegrees();
  // The gap where the hand points; the answer cards follow.
  void showRuler();
  // Three cards: the right weight once and two different other numbers from 1 to 7.
  void showAnswers();

 private:
  enum Phase { kPlacing = 1, kAnswering = 2 };

  void moveDinosaur(rex::Vec2 p);
  void weigh();
  void moveAnswer(rex::Vec2 p);
  void letGo();

  int phase_ = kPlacing;
  int dinosaur_ = 1;
  int weight_ = 0;
  rex::Node* grabbed_ = nullptr;  // a child of this layer, or none
  std::vector<rex::Vec2> dialPoints_;
  TJ_AnswerCards cards_{"TJ_weight_", kFirstAnswerTag};
};
