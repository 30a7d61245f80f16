// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "MiniGameLayer.h"
#include "TJ/TJ_AnswerCards.h"
#include "base/Geometry.h"
#include "base/RefPtr.h"
#include "scene/Scene.h"

namespace rex {
class Sprite;
class Touch;
}  // namespace rex

// The height check-up: the child drags a dinosaur onto the measuring stand, slides the stand's
// head-piece down onto its head, and fills the gap in the scale 4..8 with the right number card.
class TJ_HeightLayer : public MiniGame<TJ_HeightLayer> {
 public:
  static constexpr int kDinosaurTag = 11;
  static constexpr int kArrowTag = 12;
  static constexpr int kGapTag = 13;
  static constexpr int kFirstAnswerTag = 14;  // answer j (0..2) has tag 14 + j

  // The correct height of a dinosaur id 1..6 (0 for any other id).
  static int heightOf(int dinosaur);

  void onEnter() override;
  void onTouchesBegan(const std::vector<rex::Touch*>& touches) override;
  void onTouchesMoved(const std::vector<rex::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<rex::Touch*>& touches) override;
  void onTouchesCancelled(const std::vector<rex::Touch*>& touches) override;

  // The head-piece fades in at the top of the stand.
  void showRuler();
  // The scale 4..8 with a gap at the measured height; the answer cards follow 1 s later.
  void showDegrees();
  // Three cards: the right number once and two different wrong ones, in random order.
  void showAnswers();

 private:
  enum Phase { kPlacing = 1, kMeasuring = 2, kAnswering = 3 };

  void grabAt(rex::Vec2 p);
  void moveDinosaur(rex::Vec2 p);
  void moveArrow(float dy);
  void moveAnswer(rex::Vec2 p);
  void letGo();

  int phase_ = kPlacing;
  int dinosaur_ = 1;
  int correctHeight_ = 0;
  rex::Node* grabbed_ = nullptr;  // a child of this layer, or none
  bool arrowPlaced_ = false;      // once on the head, the head-piece stays there
  TJ_AnswerCards cards_{"TJ_height_", kFirstAnswerTag};
};
