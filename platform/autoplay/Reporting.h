// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/Tour.h"

namespace rex::autoplay {

class Pilot;

// What the self-play modes share: their options and how they report.
constexpr double kDefaultTimeLimit = 120;  // seconds per game

// Takes "--time-limit S" out of args. False when its value is missing or not a positive number.
bool takeTimeLimit(std::vector<std::string>& args, double& limit);
// One line per game on standard output, as soon as it is over.
TourOptions reporting(double timeLimit, std::optional<uint64_t> seed);
// The round's verdict on standard error; 0 when every built game completed.
int verdict(const Pilot& pilot, const Tour& tour);

}  // namespace rex::autoplay
