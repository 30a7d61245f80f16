// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "coach/Sight.h"

// What the check-up's coaches read off the screen alike: the dinosaur, the figures on the
// number pictures, whether things have come to rest.
class TJ_CheckupSight {
 public:
  static bool isDinosaur(const Thing& t);
  // The figure a number picture shows (prefix "TJ_height_": "TJ_height_6.png" -> 6), if it is one.
  static std::optional<int> figureOf(const Thing& t, const std::string& prefix);
  // All of them shown fully and at rest, and at least one.
  static bool allSettled(const std::vector<Thing>& things);
};
