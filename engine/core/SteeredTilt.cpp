// SPDX-License-Identifier: MIT
#include "core/SteeredTilt.h"

#include <algorithm>
#include <cmath>

namespace rex {

// Turns steering into gravity readings, using wasTilted_ to send one last level reading after
// release.
std::optional<SteeredTilt::Reading> SteeredTilt::reading(float steerX, float steerY) {
  float x = std::clamp(steerX, -1.0f, 1.0f) * kMostTilt;
  float y = std::clamp(steerY, -1.0f, 1.0f) * kMostTilt;
  bool tilted = x != 0 || y != 0;
  if (!tilted && !wasTilted_) return std::nullopt;
  wasTilted_ = tilted;
  // z keeps the vector at length 1: x = 0.5, y = 0 gives about -0.866.
  return Reading{x, y, -std::sqrt(std::max(0.0f, 1 - x * x - y * y))};
}

}  // namespace rex
