// SPDX-License-Identifier: MIT
#pragma once

#include "PhysicsGameLayer.h"

namespace rex {
class Node;
}

// Wound cleaning: a scrape on the patient, at one of two places drawn at random. The child rubs
// it clean with a cotton ball (a body that falls and is dragged), squeezes a tube of cream onto
// it twice, then drags a bandage (another body) onto its outline, where it snaps on and the game
// completes. The side decides the wound, the tube, the cream and where the bandage docks.
class JZ_CleanWoundLayer : public MiniGame<JZ_CleanWoundLayer, PhysicsGameLayer> {
 public:
  static constexpr int kWoundTag = 0;
  static constexpr int kCottonTag = 1;
  static constexpr int kTubeTag = 2;
  static constexpr int kBandageTag = 3;
  static constexpr int kOutlineTag = 5;
  static constexpr const char* kShapeFile = "JZ_clean_shapes_hd.plist";
  static constexpr int kRubs = 70;     // strokes over the wound to clean it
  static constexpr int kSqueezes = 2;  // presses lifted on the tube

  enum Phase { kClean = 0, kCream = 1, kDress = 2 };

  void onEnter() override;

  // Step changes: the tube once the wound is clean, the bandage once the cream is on, and the
  // bandage's outline over the wound half a second later.
  void showTubular();
  void showBound();
  void showBoundShadow();

 private:
  void touchBegan(rex::Vec2 p) override;
  void touchMoved(rex::Vec2 p) override;
  void touchEnded(rex::Vec2 p) override;

  void rub();
  void dockBandage();

  int phase_ = kClean;
  int side_ = 0;
  int rubCount_ = kRubs;
  int squeezeCount_ = kSqueezes;
  bool dressed_ = false;  // the bandage has snapped on
  rex::Node* heldTube_ = nullptr;
};
