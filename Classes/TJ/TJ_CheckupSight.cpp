// SPDX-License-Identifier: MIT
#include "TJ/TJ_CheckupSight.h"

// Reads picture names and rest states for the coaches, with no state of its own.
bool TJ_CheckupSight::isDinosaur(const Thing& t) {
  return t.image.rfind("TJ_dinasour", 0) == 0;
}

std::optional<int> TJ_CheckupSight::figureOf(const Thing& t, const std::string& prefix) {
  const std::string& s = t.image;
  // One digit plus ".png" makes the 5 characters, so "TJ_height_6.png" passes and
  // "TJ_height_blank.png" is refused.
  if (s.rfind(prefix, 0) != 0 || s.size() != prefix.size() + 5) return std::nullopt;
  char c = s[prefix.size()];
  if (c < '0' || c > '9') return std::nullopt;
  return c - '0';
}

bool TJ_CheckupSight::allSettled(const std::vector<Thing>& things) {
  for (const Thing& t : things) {
    if (!t.settled()) return false;
  }
  return !things.empty();
}
