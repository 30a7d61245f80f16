// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>

namespace rex {

// The game's random draws go through this seam so that a run can be replayed from a seed.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform 32-bit unsigned number.
  virtual uint32_t arc4random() = 0;
  // The 48-bit linear congruential generator: seed it, then draw non-negative 31-bit numbers.
  virtual void srand48(long seed) = 0;
  virtual long lrand48() = 0;
};

// The C library's generators (arc4random from the system's entropy).
class SystemRandom : public RandomSource {
 public:
  uint32_t arc4random() override;
  void srand48(long seed) override;
  long lrand48() override;
};

// Reproducible draws from a seed; lrand48 keeps its own 48-bit state, so it follows the C
// library's sequence for the same srand48 seed.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed);
  uint32_t arc4random() override;
  void srand48(long seed) override;
  long lrand48() override;

 private:
  uint64_t state_;
  unsigned short lcg_[3] = {0x330E, 0, 0};
};

// The process-wide source (SystemRandom until a host installs another).
RandomSource& random();
void setRandomSource(std::unique_ptr<RandomSource> source);

}  // namespace rex
