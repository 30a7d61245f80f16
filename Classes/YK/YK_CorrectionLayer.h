// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "MiniGameLayer.h"

namespace rex {
class Sprite;
class Touch;
}  // namespace rex

// Braces: three to five of Rex's seven front teeth stand crooked, each over a faint upright copy
// of itself. A finger sweeping round a crooked tooth turns it with the sweep; near upright it
// snaps straight. With every tooth straight Rex smiles, and the child drags the upper brace and
// then the lower one onto the teeth; the second brace completes the game.
class YK_CorrectionLayer : public MiniGame<YK_CorrectionLayer> {
 public:
  static constexpr int kUpperBraceTag = 100;
  static constexpr int kLowerBraceTag = 101;
  static constexpr int kLeftPupilTag = 102;
  static constexpr int kRightPupilTag = 103;
  static constexpr int kBackTag = 104;
  static constexpr int kTeeth = 7;           // a crooked tooth n has tag n
  static constexpr float kSnapDegrees = 20;  // closer to upright than this, a tooth snaps

  void onEnter() override;
  void onTouchesBegan(const std::vector<rex::Touch*>& touches) override;
  void onTouchesMoved(const std::vector<rex::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<rex::Touch*>& touches) override;
  void onTouchesCancelled(const std::vector<rex::Touch*>& touches) override;

  void showBraces1();
  void showBraces2();
  void showMusic();

 private:
  void chooseCrookedTeeth();
  void addTeeth();
  void placePupils(rex::Vec2 left, rex::Vec2 right);
  void lookAt(rex::Vec2 p);
  void turnTooth(rex::Vec2 previous, rex::Vec2 current);
  void moveBrace(rex::Vec2 p);
  rex::Vec2 braceStart() const;

  std::vector<std::string> crookedTeeth_;  // "1".."7"
  rex::Sprite* grabbed_ = nullptr;         // a child of this layer while set
  rex::Vec2 pupilRests_[2];                // left, right
  int fixedCount_ = 0;
  int phase_ = 0;  // 0 straightening, 1 upper brace, 2 lower brace
};
