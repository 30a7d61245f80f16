// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace rex::monkey {

// Catches a frame that never ends: a thread that wakes every second of real time and, when the
// beat has not moved for `limitSeconds`, writes what the run was doing to standard error and
// aborts the process (a hang is a fault a test sees by the exit status). The beat is the host's
// frame count, given by the monkey after every gesture.
class Watchdog {
 public:
  explicit Watchdog(double limitSeconds);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  // Frame progress, and what the monkey is doing (printed on a hang).
  void beat(int64_t frames, const std::string& doing);

 private:
  void watch();

  const double limitSeconds_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  int64_t frames_ = -1;
  std::string doing_;
  std::thread thread_;
};

}  // namespace rex::monkey
