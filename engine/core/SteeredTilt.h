// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace rex {

// A tilt steered by keys or a stick where a host has no accelerometer: full steering on an axis
// tilts the device by kMostTilt g that way. Readings are in g, in the screen's axes, with the
// device lying flat, screen up, at (0, 0, -1).
class SteeredTilt {
 public:
  struct Reading {
    float x, y, z;
  };
  static constexpr float kMostTilt = 0.5f;

  // What to send this frame for the steering (each axis -1 to 1, clamped): the tilt while
  // steered, one level reading when the steering ends, nothing while level.
  std::optional<Reading> reading(float steerX, float steerY);

 private:
  bool wasTilted_ = false;
};

}  // namespace rex
