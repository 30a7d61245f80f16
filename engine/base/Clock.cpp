// SPDX-License-Identifier: MIT
#include "base/Clock.h"

#include <sys/time.h>

namespace rex {

// Reads the system time as fractional seconds (5 s and 250000 µs give 5.25) and holds the
// replaceable process-wide clock.
double SystemClock::timeOfDay() {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  return double(tv.tv_sec) + double(tv.tv_usec) * 1e-6;
}

namespace {
std::unique_ptr<Clock>& slot() {
  static std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
  return clock;
}
}  // namespace

Clock& clock() {
  return *slot();
}

void setClock(std::unique_ptr<Clock> c) {
  // Null keeps the current clock, so clock() always has one to return.
  if (c) slot() = std::move(c);
}

}  // namespace rex
