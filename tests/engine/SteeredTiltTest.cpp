// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/SteeredTilt.h"

namespace rex {
namespace {

// Runs one tilt object through a fixed series of steering inputs and checks which readings it
// sends. Holding a direction sends a reading at each step, letting go sends a single level one,
// and after that nothing is sent until steering starts again. The steps share the object's state,
// so their order matters. Steering beyond 1 in either axis is limited to full tilt.
TEST(SteeredTilt, SteeringTiltsUntilItEndsWithOneLevelReading) {
  struct Step {
    const char* what;
    float steerX, steerY;
    std::optional<SteeredTilt::Reading> sent;
  };
  const float most = SteeredTilt::kMostTilt;
  // A reading has length 1, so z follows from x and y; it is negative because level is (0, 0, -1).
  const float flatZ = -std::sqrt(1 - most * most);
  const float cornerZ = -std::sqrt(1 - 2 * most * most);
  const Step steps[] = {
      {"level before any steering", 0, 0, std::nullopt},
      {"right", 1, 0, SteeredTilt::Reading{most, 0, flatZ}},
      {"right held", 1, 0, SteeredTilt::Reading{most, 0, flatZ}},
      {"down and left, past full", -2, -1.5f, SteeredTilt::Reading{-most, -most, cornerZ}},
      {"let go", 0, 0, SteeredTilt::Reading{0, 0, -1}},
      {"still level", 0, 0, std::nullopt},
      {"half up", 0, 0.5f, SteeredTilt::Reading{0, most / 2, -std::sqrt(1 - most * most / 4)}},
      {"let go again", 0, 0, SteeredTilt::Reading{0, 0, -1}},
  };
  SteeredTilt tilt;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    auto sent = tilt.reading(s.steerX, s.steerY);
    // Stops the test on a mismatch, since the lines below read both optionals.
    ASSERT_EQ(sent.has_value(), s.sent.has_value());
    if (!sent) continue;
    EXPECT_FLOAT_EQ(sent->x, s.sent->x);
    EXPECT_FLOAT_EQ(sent->y, s.sent->y);
    EXPECT_FLOAT_EQ(sent->z, s.sent->z);
  }
}

}  // namespace
}  // namespace rex
