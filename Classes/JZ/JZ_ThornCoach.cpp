// SPDX-License-Identifier: MIT
#include "JZ/JZ_ThornCoach.h"

#include <cmath>

namespace {
constexpr const char* kThorn = "JZ_Thorn_thorn.png";
constexpr float kGripOut =
    16;  // points from the thorn's middle towards its base: on the skin's outside
constexpr float kPull = 50;  // points drawn out: past where it pops (32), to the slot's end (48)
constexpr float kRestSeconds = 0.2f;
constexpr float kRadiansPerDegree = 3.1415927f / 180.0f;
}  // namespace

std::optional<Gesture> JZ_ThornCoach::next(const Sight& s) {
  for (const Thing& thorn : s.all(kThorn)) {
    // Falling, or fallen below the screen's bottom: out already.
    if (thorn.actions > 0 || thorn.centre().y < 0) continue;
    // The picture's +x, its base, turned clockwise by its rotation: the way out.
    float a = thorn.rotation * kRadiansPerDegree;
    rex::Vec2 out(std::cos(a), -std::sin(a));
    rex::Vec2 grip = thorn.centre() + out * kGripOut;
    return Gesture::drag({grip, grip + out * kPull}, kRestSeconds);
  }
  return std::nullopt;
}
