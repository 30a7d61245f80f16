// SPDX-License-Identifier: MIT
#include "TJ/TJ_BloodPresureCoach.h"

#include <algorithm>

namespace {
constexpr const char* kBulb = "TJ_blood_gu.png";
constexpr const char* kPressedBulb = "TJ_blood_bie.png";
constexpr const char* kColumn = "TJ_blood_Hg.png";
constexpr const char* kMark = "TJ_blood_red.png";
}  // namespace

std::optional<Gesture> TJ_BloodPresureCoach::next(const Sight& s) {
  std::optional<Thing> bulb = s.find(kBulb);
  if (!bulb) bulb = s.find(kPressedBulb);
  if (!bulb || s.find(kMark)) return std::nullopt;
  // Once the column has begun to sink, the readings come by themselves.
  if (std::optional<Thing> column = s.find(kColumn)) {
    if (column->box.maxY() < highest_) return std::nullopt;
    highest_ = std::max(highest_, column->box.maxY());
  }
  return Gesture::tap(bulb->centre());
}
