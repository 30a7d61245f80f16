// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Geometry.h"
#include "monkey/Dice.h"
#include "monkey/Hand.h"
#include "monkey/MonkeyReport.h"
#include "monkey/Stage.h"
#include "monkey/Steering.h"

namespace rex {
class HeadlessHost;
}

namespace rex::monkey {

struct MonkeyOptions {
  int64_t events = 1000;
  // Real seconds without a frame before the run counts as hung (see Watchdog); 0: no watchdog.
  double hangSeconds = 60;
  // Engine assertions in the log are not faults: for runs with resources removed on purpose,
  // where the loaders assert on what they cannot find.
  bool allowAsserts = false;
  // Draws a frame off-screen on the first visits to each screen and at every completion overlay,
  // so that the pictures are decoded as a device would (runs are logic-only otherwise).
  bool render = false;
};

// Random input for the game on a headless host, from the host's seed: taps, long presses,
// mashing, drags and multi-touch on and off the things on the screen (aimed at a node's box
// half the time), the back key, accelerometer readings, trips to the background, stray touch
// events and flurries of input while a scene transition runs, with the frame loop running
// between them. When it has stayed on a screen for a while it steers on (see Steering), so
// every screen and every built mini-game gets its share.
//
// Faults it reports: an engine assertion in the log; a setting that could not be written; the
// frame loop standing still in the foreground; a transition or the splash that never ends; a
// mini-game the back key does not leave; a saved setting the file does not hold (or cannot be
// read) at the end. A crash ends the process (the sanitizers report it), a frame that never ends
// trips the watchdog.
class Monkey {
 public:
  Monkey(HeadlessHost& host, MonkeyOptions options);
  MonkeyReport run();

 private:
  enum class Kind {
    Tap,
    LongPress,
    Mash,
    Drag,
    MultiTouch,
    Back,
    Tilt,
    Lifecycle,
    Idle,
    Burst,
    Stray
  };

  Kind chooseKind();
  void play(Kind kind);
  void framesBetween();
  void burst();
  void tilt();
  void lifecycle();
  Vec2 aim();
  Vec2 anywhere();

  void readEvents();
  void onScene(const std::string& to);
  void onLog(const std::string& text);
  void checkProgress();
  void steer();
  void checkSettings();
  void render();
  // A screen fading in is drawn once, late in its transition, where it already shows.
  bool fadeShowsNewScreen() const;
  void fault(const std::string& what);

  HeadlessHost& host_;
  MonkeyOptions options_;
  Dice dice_;
  Hand hand_;
  Steering steering_;
  MonkeyReport report_;

  std::string screen_;
  int64_t eventsOnScreen_ = 0;
  int64_t patience_ = 0;        // random events on this screen before steering on
  bool steered_ = false;        // the last move played was a steering one
  bool renderPending_ = false;  // a screen came up that has not been drawn yet
  bool drawnInFade_ = false;    // it has been drawn once while fading in
  // Visits of each screen that were drawn: a screen left while it still faded in is drawn on a
  // later visit.
  std::map<std::string, int64_t> drawnVisits_;
  int64_t transitionSince_ = -1;              // frame a running transition was first seen at
  int64_t screenSince_ = 0;                   // frame the screen came up at
  std::map<std::string, std::string> saved_;  // settings as the game last set them
  std::deque<std::string> recentLog_;         // printed with a fault
};

}  // namespace rex::monkey
