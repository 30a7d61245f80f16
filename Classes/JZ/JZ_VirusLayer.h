// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "MiniGameLayer.h"

namespace rex {
class Node;
class Touch;
}  // namespace rex

// The virus wipe: four or five viruses wriggle on Rex's hand, and the child wipes them off with
// a cotton ball. Every move of the held ball over a virus is one stroke; after ten a wet patch
// shows under it, after twenty it shakes, fades and is gone. The strokes a virus has had stay
// with it when the finger lifts, so a virus can be wiped over several drags. The ball pulses
// until it is first picked up and springs back to its place whenever the finger lifts.
class JZ_VirusLayer : public MiniGame<JZ_VirusLayer> {
 public:
  static constexpr int kBackButtonTag = 21;
  static constexpr int kCottonTag = 20;
  static constexpr int kFirstVirusTag = 1;  // virus i (1..count) has tag i
  static constexpr int kWetPatchTagOffset = 10;
  static constexpr int kMaxViruses = 5;
  static constexpr int kStrokesPerVirus = 20;

  void onEnter() override;
  void onExit() override;
  void onTouchesBegan(const std::vector<rex::Touch*>& touches) override;
  void onTouchesMoved(const std::vector<rex::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<rex::Touch*>& touches) override;
  void onTouchesCancelled(const std::vector<rex::Touch*>& touches) override;

  void virusMove();
  void playVirusSound();
  void CottonBallAction();
  void removeVirus(rex::Node* virus);
  void playMusic() { cottonSoundBusy_ = false; }

  int virusCount() const { return virusCount_; }

 private:
  void addViruses();
  void wipe(int tag);
  void startRemoval(rex::Node* virus);
  void dropCotton();

  std::vector<rex::Vec2> homes_;  // held from entry until the layer leaves the stage
  rex::Node* heldCotton_ = nullptr;
  int virusCount_ = 0;
  int removedCount_ = 0;
  unsigned virusSoundId_ = 0;
  bool cottonSoundBusy_ = false;
  int wipeCounts_[kMaxViruses + 1] = {};  // by tag; strokes still to go
  bool removing_[kMaxViruses + 1] = {};   // by tag; its removal sequence has started
};
