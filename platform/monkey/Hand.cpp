// SPDX-License-Identifier: MIT
#include "monkey/Hand.h"

#include <algorithm>

#include "headless/HeadlessHost.h"
#include "monkey/Dice.h"

namespace rex::monkey {

// Turns gestures into touches queued on the host, with frames run between them because queued
// input is dispatched only when the next frame starts. Ids, wobble and random pauses come from the
// shared dice, so adding or reordering a draw changes the rest of a seeded run. Each gesture ends
// with a frame that delivers its last event.
int Hand::freshId(const std::vector<int>& taken) {
  for (;;) {
    int id = dice_.below(kFingerIds);
    if (std::find(taken.begin(), taken.end(), id) == taken.end()) return id;
  }
}

Vec2 Hand::jitter(Vec2 p, float by) {
  return p + Vec2(float(dice_.real(-by, by)), float(dice_.real(-by, by)));
}

void Hand::tap(Vec2 p, int holdFrames) {
  int id = freshId({});
  host_.touchDown(p, id);
  host_.frames(std::max(holdFrames, 0));
  host_.touchUp(p, id);
  host_.frames(1);
}

void Hand::mash(Vec2 p, int count) {
  for (int i = 0; i < count; ++i) {
    Vec2 at = jitter(p, 6);
    int id = freshId({});
    host_.touchDown(at, id);
    host_.frames(dice_.below(2));
    host_.touchUp(at, id);
    host_.frames(dice_.below(2));
  }
  host_.frames(1);
}

void Hand::drag(Vec2 from, Vec2 to, int moves, bool cancel) {
  int id = freshId({});
  host_.touchDown(from, id);
  host_.frames(dice_.below(3));
  Vec2 at = from;
  for (int i = 1; i <= moves; ++i) {
    // The wobble is added to the ideal line, not to the last point, so it never builds up. From x
    // = 0 to 90 in 3 moves, the points are 30, 60 and 90, each within 4. With no moves the loop is
    // skipped and the finger lifts at `from`.
    at = jitter(from + (to - from) * (float(i) / float(moves)), 4);
    host_.touchMove(at, id);
    host_.frames(1);
  }
  if (cancel)
    host_.touchCancel(at, id);
  else
    host_.touchUp(at, id);
  host_.frames(1);
}

// Takes at most kFingerIds points, since freshId loops until it finds an id not yet taken.
void Hand::multiTouch(const std::vector<Vec2>& points) {
  struct Finger {
    int id;
    Vec2 at;
  };
  std::vector<Finger> fingers;
  std::vector<int> ids;
  for (Vec2 p : points) {
    fingers.push_back({freshId(ids), p});
    ids.push_back(fingers.back().id);
    host_.touchDown(p, fingers.back().id);
    host_.frames(dice_.below(2));
  }
  // Pinches and spreads: every finger drifts on its own, some frames with several moves.
  const int steps = dice_.between(0, 20);
  for (int s = 0; s < steps; ++s) {
    for (Finger& f : fingers) {
      if (dice_.chance(0.3)) continue;
      // Here the wobble starts from the last position, so a finger can wander: up to 25 per axis
      // in each step.
      f.at = jitter(f.at, 25);
      host_.touchMove(f.at, f.id);
    }
    host_.frames(dice_.below(2));
  }
  // Draws one of the first i fingers and swaps it into slot i - 1, which the next round leaves
  // out. With 3 fingers and k = 0, the first moves to slot 2 and is lifted once.
  for (size_t i = fingers.size(); i > 0; --i) {
    size_t k = size_t(dice_.below(int(i)));
    std::swap(fingers[k], fingers[i - 1]);
    const Finger& f = fingers[i - 1];
    if (dice_.chance(0.15))
      host_.touchCancel(f.at, f.id);
    else
      host_.touchUp(f.at, f.id);
    host_.frames(dice_.below(2));
  }
  host_.frames(1);
}

void Hand::stray(Vec2 p) {
  // Ids 10 and up are never put down by the other gestures.
  int id = kFingerIds + dice_.below(4);
  switch (dice_.below(3)) {
    case 0:
      host_.touchMove(p, id);
      break;
    case 1:
      host_.touchUp(p, id);
      break;
    default:
      host_.touchCancel(p, id);
      break;
  }
  host_.frames(1);
}

}  // namespace rex::monkey
