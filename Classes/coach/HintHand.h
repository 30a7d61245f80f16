// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "base/RefPtr.h"
#include "coach/Coach.h"
#include "coach/GestureMime.h"
#include "core/Acceleration.h"
#include "scene/Node.h"

namespace rex {
class Layer;
}

// The hint hand: when a child has not touched a screen for a while, it plays the gesture the
// screen's coach answers, and again every few seconds, until the next touch hides it at once
// and the count starts over. Tilting the device is playing too: a reading that has moved by
// more than a little since the last one seen counts as a touch. It counts only while the screen can
// be played: not during a transition, not while the screen takes no touches (a scripted animation)
// and never once the completion overlay is up. It sits in the screen's scene just above the screen
// layer, takes no touches, plays no sound, draws no randomness and carries no tag, so the game goes
// on exactly as it would without it; the coaches' sights leave it out.
class HintHand : public rex::Node {
 public:
  static constexpr float kGameIdleSeconds = 5;    // in a mini-game
  static constexpr float kScreenIdleSeconds = 8;  // on the corridor and a department screen
  static constexpr float kRepeatPause = 2.5f;     // seconds between two plays

  // A hint hand for `screen` in the scene it stands in (once; none when it has no scene or no
  // coach).
  static void attach(rex::Layer* screen, std::unique_ptr<Coach> coach, float idleSeconds);

  const char* className() const override { return Sight::kHintClass; }
  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  // A gesture is being played, or the pause before the next play runs.
  bool showing() const { return showing_; }
  const rex::Layer* screen() const { return screen_.get(); }

 private:
  HintHand(rex::Layer* screen, std::unique_ptr<Coach> coach, float idleSeconds);
  void addPictures();
  bool playable() const;
  // A finger came or is down, or the device was tilted, since the last frame.
  bool childActed();
  void playNext();
  void hide();

  rex::RefPtr<rex::Layer> screen_;
  std::unique_ptr<Coach> coach_;
  float idleSeconds_;
  GestureMime::Pictures pictures_;
  double idle_ = 0;  // seconds without a touch while the screen could be played
  double nextPlay_;  // the idle time at which the coach is asked (again)
  bool showing_ = false;
  unsigned long touchesSeen_ = 0;
  rex::Acceleration tiltSeen_;
};
