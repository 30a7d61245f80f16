// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace robustness {

// How a child process ended, with what it wrote.
struct Ending {
  bool exited = false;  // by exit(); false: killed by a signal
  int status = -1;      // the exit status, or the signal
  std::string out, err;

  // "exit 1", "signal 6 (Aborted)", with the last lines of standard error.
  std::string describe() const;
};

// Runs rexclinic with these arguments to its end, standard output and error kept.
Ending runGame(const std::vector<std::string>& args);

// A fresh temporary folder, and its removal.
std::string makeTempFolder(const std::string& prefix);
void removeFolder(const std::string& path);

}  // namespace robustness
