// SPDX-License-Identifier: MIT
#pragma once

#include <utility>
#include <vector>

#include "base/BoxedInt.h"
#include "base/Geometry.h"
#include "base/Random.h"
#include "base/RefPtr.h"
#include "scene/Layer.h"

// What sets one mini-game's frame apart from the others.
struct MiniGameFrame {
  const char* className;
  int backButtonTag;
  int overlayZOrder = 100;
  // Most games applaud when they complete; a few applaud themselves at their moment of success.
  bool applauseOnCompletion = true;
  // Whether the touch that hit the back button still goes on to the game's other tests.
  bool touchGoesOnAfterBack = false;
  int backButtonZOrder = 0;
};

// The frame every mini-game shares: the back button and back key, leaving with an entry reason,
// the completion overlay and the clean-up when the game leaves the stage.
class MiniGameLayer : public rex::Layer {
 public:
  static constexpr const char* kBackImage = "Th_back.png";
  static constexpr const char* kButtonSound = "mp3/pressbutton.mp3";
  static constexpr const char* kApplause = "mp3/sound_guzhang.mp3";
  static constexpr int kLeft = 1;       // entry reason: the player left the game
  static constexpr int kCompleted = 2;  // entry reason: the game was completed

  const char* className() const override { return frame_.className; }
  const MiniGameFrame& frame() const { return frame_; }

  void keyBackClicked() override;
  void onExit() override;

  // Back to the department screen with the boxed entry reason. Only the first call leaves.
  virtual void goBack(rex::RefPtr<rex::BoxedInt> reason);
  // Applause (if the game wants it here), touches off, the overlay, and back after 2.5 s.
  void gameCompleted();

  // The shuffle several games deal their cards with: each position once, ascending.
  template <class T>
  static void randomlySort(std::vector<T>& items);
  // An idle glance: both pupils move by the same step of -10, 0 or 10 and come back.
  static void eyeMove(rex::Node* firstPupil, rex::Node* secondPupil);
  // The pupil looks toward p: 10 points from its rest position in the direction of p.
  static void eyeMove1(rex::Vec2 p, rex::Node* pupil, rex::Vec2 rest);

 protected:
  explicit MiniGameLayer(const MiniGameFrame& frame) : frame_(frame) {}

  // Base initialisation: records the visible area and turns the back key on.
  bool init();
  // Some games take the visible area only when they enter the stage.
  void recordVisibleArea();
  void addBackButton();
  // The first test of a touch-began handler. True when the handler must end here (the back
  // button was hit and this game does not go on after it).
  bool touchEndsAtBackButton(rex::Vec2 p);
  bool isLeaving() const { return leaving_; }

  rex::Size visibleSize_;
  rex::Vec2 visibleOrigin_;

 private:
  const MiniGameFrame& frame_;
  bool leaving_ = false;
};

template <class T>
void MiniGameLayer::randomlySort(std::vector<T>& items) {
  for (size_t i = 0; i < items.size(); ++i) {
    size_t j = i + rex::random().arc4random() % (items.size() - i);
    std::swap(items[i], items[j]);
  }
}
