// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace rex {

// A private folder for one headless run's files (the settings file, the monkey's drawn frame),
// made under the system's temporary folder and removed when the run ends: by its destructor, or,
// when the run is ended by abort() (a failed assertion, the monkey's watchdog) or by SIGTERM,
// SIGINT or SIGHUP, by a signal handler that removes the files in it and the folder before the
// signal takes its usual course. The folder holds files only. One such folder at a time.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Empty when no folder could be made.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace rex
