// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace rex {

// Time of day as the game reads it (seconds and microseconds since the epoch, like gettimeofday).
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double timeOfDay() = 0;
};

class SystemClock : public Clock {
 public:
  double timeOfDay() override;
};

// Virtual time for reproducible runs: it moves only when advanced.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(double start = 1.8e9) : now_(start) {}
  double timeOfDay() override { return now_; }
  void advance(double seconds) { now_ += seconds; }

 private:
  double now_;
};

// The process-wide clock (SystemClock until a host installs another).
Clock& clock();
void setClock(std::unique_ptr<Clock> clock);

}  // namespace rex
