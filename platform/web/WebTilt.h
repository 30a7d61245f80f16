// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "core/SteeredTilt.h"

namespace rex {

// The browser's stand-ins for a tablet's accelerometer: the device's orientation where the
// browser reports one, otherwise the arrow keys. Readings are in g, in the screen's axes (x to
// the right, y up), with the device lying flat, screen up, at (0, 0, -1).
class WebTilt {
 public:
  using Reading = SteeredTilt::Reading;

  WebTilt();
  ~WebTilt();
  WebTilt(const WebTilt&) = delete;
  WebTilt& operator=(const WebTilt&) = delete;

  // Gravity from the device's orientation angles (degrees, as the browser gives them) and the
  // screen's rotation (degrees, counter-clockwise).
  static Reading fromOrientation(double beta, double gamma, double screenAngle);

  void orientation(double beta, double gamma);
  void arrow(int dx, int dy, bool down);
  // What to send this frame: the device's latest reading, or the keys' while an arrow is held
  // and one level reading when the last is let go; nothing while level.
  std::optional<Reading> reading();

 private:
  std::optional<Reading> sensor_;
  int left_ = 0, right_ = 0, up_ = 0, down_ = 0;
  SteeredTilt steered_;  // the arrow keys
};

}  // namespace rex
