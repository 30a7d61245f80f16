// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "base/Geometry.h"

namespace rex {
class HeadlessHost;
}

namespace rex::monkey {

class Dice;

// A child's fingers on the headless host: gestures made of touch events in design points, with
// the frame loop running between them. Every gesture lifts (or cancels) each finger it put
// down, so a gesture never leaves a touch behind for the next one.
class Hand {
 public:
  static constexpr int kFingerIds = 10;  // touch ids 0..9, as phones number their pointers

  Hand(HeadlessHost& host, Dice& dice) : host_(host), dice_(dice) {}

  // Down, `holdFrames` frames, up, one frame.
  void tap(Vec2 p, int holdFrames);
  // `count` quick taps around p, with 0 or 1 frame between them: a child mashing a button.
  void mash(Vec2 p, int count);
  // Down at `from`, `moves` moves along a wobbly line to `to` with a frame after each, then up
  // (or cancelled, as when the system takes the touch away).
  void drag(Vec2 from, Vec2 to, int moves, bool cancel);
  // One finger per point, put down a frame or none apart, wandering for a while, then lifted
  // in a random order, some of them cancelled.
  void multiTouch(const std::vector<Vec2>& points);
  // A move, end or cancel of a finger that is not down: what a host passes on when the system
  // drops or repeats an event.
  void stray(Vec2 p);

 private:
  int freshId(const std::vector<int>& taken);
  Vec2 jitter(Vec2 p, float by);

  HeadlessHost& host_;
  Dice& dice_;
};

}  // namespace rex::monkey
