// SPDX-License-Identifier: MIT
#pragma once

#include <utility>
#include <vector>

#include "base/Geometry.h"

// One thing a child's finger (or both hands, for a tilt) should do next. Points are screen
// points (GL, y up), where the finger goes: for a tool held off its working end, the grip.
struct Gesture {
  enum class Kind {
    Tap,    // down and up at path[0]
    Drag,   // down at path[0], along the later points in turn, rest there, lift
    Scrub,  // as a drag, then small circles around the last point, lift
    Tilt,   // the device leans: accelerometer readings `tilt` (in g) for `seconds`
  };
  struct Reading {
    float x = 0, y = 0, z = -1;
  };

  Kind kind = Kind::Tap;
  std::vector<rex::Vec2> path;
  float seconds = 0;  // Drag: rest before lifting; Scrub: how long it scrubs; Tilt: how long
  float radius = 0;   // Scrub: of the circles
  Reading tilt;

  static Gesture tap(rex::Vec2 at) { return make(Kind::Tap, {at}, 0); }
  static Gesture drag(std::vector<rex::Vec2> path, float restSeconds = 0) {
    return make(Kind::Drag, std::move(path), restSeconds);
  }
  static Gesture scrub(std::vector<rex::Vec2> path, float radius, float seconds) {
    Gesture g = make(Kind::Scrub, std::move(path), seconds);
    g.radius = radius;
    return g;
  }
  static Gesture tilted(Reading reading, float seconds) {
    Gesture g = make(Kind::Tilt, {}, seconds);
    g.tilt = reading;
    return g;
  }

  rex::Vec2 start() const { return path.empty() ? rex::Vec2() : path.front(); }
  rex::Vec2 end() const { return path.empty() ? rex::Vec2() : path.back(); }

 private:
  static Gesture make(Kind kind, std::vector<rex::Vec2> path, float seconds) {
    Gesture g;
    g.kind = kind;
    g.path = std::move(path);
    g.seconds = seconds;
    return g;
  }
};
