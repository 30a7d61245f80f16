// SPDX-License-Identifier: MIT
#pragma once

namespace rex {

// An accelerometer reading: x, y, z in g (device lying flat: z = -1); timestamp in seconds of
// the director's running time.
struct Acceleration {
  double x = 0, y = 0, z = 0;
  double timestamp = 0;
};

}  // namespace rex
