// SPDX-License-Identifier: MIT
#include "TJ/TJ_HeartRateCoach.h"

using namespace rex;

namespace {
constexpr const char* kStethoscope = "TJ_rate_tool.png";
constexpr const char* kSpot = "GK_sign.png";
// The chest piece sits this far into the stethoscope's picture from its top right.
constexpr float kChestPieceFromTop = 32;
constexpr float kChestPieceFromRight = 66;
}  // namespace

std::optional<Gesture> TJ_HeartRateCoach::next(const Sight& s) {
  std::optional<Thing> tool = s.find(kStethoscope);
  // The spot blinks (it is there while it is off) until the stethoscope is on it; once it has
  // gone the count runs by itself.
  const Thing* spot = nullptr;
  for (const Thing& t : s.things()) {
    if (t.image == kSpot) spot = &t;
  }
  if (!tool || !spot || tool->actions) return std::nullopt;
  // Taken by its chest piece, which comes to lie under the finger.
  Vec2 grip(tool->box.maxX() - kChestPieceFromRight, tool->box.maxY() - kChestPieceFromTop);
  return Gesture::drag({grip, spot->centre()});
}
