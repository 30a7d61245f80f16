// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "headless/HeadlessHost.h"

namespace rex::monkey {

// `rexclinic --headless --monkey N [--hang-seconds S] [--allow-asserts] [--render] [--log]`: N
// random events on the game from the host's seed (see Monkey). Prints the report as JSON on
// standard output and each fault as it is found on standard error; the game's log goes to standard
// error only with --log. Exit status 0 when no fault was found, 1 when one was, 2 for bad
// arguments.
int runMonkey(HeadlessOptions options, const std::vector<std::string>& args);

}  // namespace rex::monkey
