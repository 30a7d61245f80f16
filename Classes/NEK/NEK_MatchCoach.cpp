// SPDX-License-Identifier: MIT
#include "NEK/NEK_MatchCoach.h"

#include <string>

namespace {
constexpr int kGears = 3;
constexpr int kVariants = 3;
constexpr float kRestSeconds = 0.4f;  // the gear trails the finger a little; it clicks in then

std::string image(int gear, int variant) {
  return "NEK_match_gear" + std::to_string(gear) + "." + std::to_string(variant) + ".png";
}

// The loose gear of that number: any of its colours (an outline still shows, so it is not in).
std::optional<Thing> gear(const Sight& s, int n) {
  for (int v = 1; v <= kVariants; ++v)
    if (std::optional<Thing> g = s.find(image(n, v))) return g;
  return std::nullopt;
}
}  // namespace

std::optional<Gesture> NEK_MatchCoach::next(const Sight& s) {
  for (int n = 1; n <= kGears; ++n) {
    std::optional<Thing> outline = s.find(image(n, 0));
    if (!outline) continue;  // that gear is in
    std::optional<Thing> g = gear(s, n);
    if (!g) return std::nullopt;
    // A gear's middle is always its own: two gears never rest overlapping.
    return Gesture::drag({g->centre(), outline->centre()}, kRestSeconds);
  }
  return std::nullopt;
}
