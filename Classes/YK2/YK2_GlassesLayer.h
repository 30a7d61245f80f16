// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <vector>

#include "MiniGameLayer.h"
#include "base/Geometry.h"

namespace rex {
class Sprite;
class Touch;
}  // namespace rex

// Glasses fitting: an empty spectacle frame on a desk, the same blurred picture through both
// holes, three lenses in a box. The child drags lenses into the holes; for each eye one lens
// makes the picture sharp, and a sharp eye keeps its lens. Both eyes sharp completes the game.
class YK2_GlassesLayer : public MiniGame<YK2_GlassesLayer> {
 public:
  static constexpr int kRightViewTag = 0;
  static constexpr int kLeftViewTag = 1;
  static constexpr int kFirstBoxLensTag = 2;  // box lens n (1..3) has tag 1 + n
  static constexpr int kLensCount = 3;
  static constexpr int kSharp = 1;     // a view's sharpness when its lens is the right one
  static constexpr int kBlurred = 3;   // every view's sharpness before a lens is placed
  static constexpr int kPictures = 7;  // pictures YK2_glasses_obj1..7

  // The back key, the visible area, and each eye's own shuffled lens-to-sharpness table.
  bool init();
  void onEnter() override;
  void onTouchesBegan(const std::vector<rex::Touch*>& touches) override;
  void onTouchesMoved(const std::vector<rex::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<rex::Touch*>& touches) override;
  void onTouchesCancelled(const std::vector<rex::Touch*>& touches) override;

  // The encouragement after a wrong lens.
  void test();

 private:
  struct Eye {
    int viewTag;
    rex::Vec2 spot;  // a dragged lens whose box covers this point serves the hole
    bool mirrored;   // the right hole shows its lens mirrored
    std::array<int, kLensCount> sharpness{};  // by lens number - 1: 1, 2 or 4
    rex::Sprite* lens = nullptr;              // the lens in the hole, a child of the layer
  };

  void dealSharpness();
  void takeLens(rex::Vec2 p);
  void moveLens(rex::Vec2 p);
  void serve(Eye& eye);
  void showView(rex::Sprite* view, int sharpness);
  void dropLens();
  rex::Vec2 holeOf(const Eye& eye) const;
  std::string viewImage(int sharpness) const;
  bool bothSharp() const { return sharpCount_ >= 2; }

  std::string shape_ = "circul";
  int picture_ = 1;
  std::array<Eye, 2> eyes_{};  // left eye first: it is served first when a lens covers both
  rex::Sprite* grabbed_ = nullptr;
  const Eye* clinked_ = nullptr;  // the locked eye the dragged lens already clinked on
  int sharpCount_ = 0;
};
