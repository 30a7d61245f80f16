// SPDX-License-Identifier: MIT
#include "monkey/Watchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace rex::monkey {

// Starts a thread that compares the frame count with the last one it saw and aborts the process
// when it stays the same too long. The beat and the thread share the count and the description
// under one mutex. The thread member is declared last, so everything it uses exists before it
// starts.
Watchdog::Watchdog(double limitSeconds)
    : limitSeconds_(limitSeconds), thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock, so the notification cannot fall between the thread's check and its wait.
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void Watchdog::beat(int64_t frames, const std::string& doing) {
  std::lock_guard<std::mutex> lock(mutex_);
  frames_ = frames;
  doing_ = doing;
}

void Watchdog::watch() {
  using Clock = std::chrono::steady_clock;
  std::unique_lock<std::mutex> lock(mutex_);
  int64_t seen = frames_;
  Clock::time_point since = Clock::now();
  while (!stopping_) {
    // Waiting releases the mutex, which lets beat() in.
    wake_.wait_for(lock, std::chrono::seconds(1));
    if (stopping_) break;
    if (frames_ != seen) {
      seen = frames_;
      since = Clock::now();
      continue;
    }
    if (std::chrono::duration<double>(Clock::now() - since).count() < limitSeconds_) continue;
    std::fprintf(stderr, "monkey: HANG: no frame for %.0f s at frame %lld, while %s\n",
                 limitSeconds_, static_cast<long long>(frames_), doing_.c_str());
    std::fflush(stderr);
    std::abort();
  }
}

}  // namespace rex::monkey
