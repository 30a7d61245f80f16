// SPDX-License-Identifier: MIT
#include "base/Random.h"

#include <unistd.h>

#include <cstdlib>

namespace rex {

uint32_t SystemRandom::arc4random() {
#if REX_HAVE_ARC4RANDOM
  return ::arc4random();
#else
  // A C library without arc4random (the web's): the same bytes from the system's entropy.
  uint32_t value = 0;
  if (getentropy(&value, sizeof value) != 0) value = static_cast<uint32_t>(::lrand48());
  return value;
#endif
}
void SystemRandom::srand48(long seed) {
  ::srand48(seed);
}
long SystemRandom::lrand48() {
  return ::lrand48();
}

SeededRandom::SeededRandom(uint64_t seed) : state_(seed ^ 0x9E3779B97F4A7C15ull) {
  srand48(long(seed));
}

uint32_t SeededRandom::arc4random() {
  // splitmix64: well spread even for small consecutive seeds.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return uint32_t((z ^ (z >> 31)) >> 32);
}

void SeededRandom::srand48(long seed) {
  lcg_[0] = 0x330E;
  lcg_[1] = static_cast<unsigned short>(seed & 0xFFFF);
  lcg_[2] = static_cast<unsigned short>((seed >> 16) & 0xFFFF);
}

long SeededRandom::lrand48() {
  return ::nrand48(lcg_);
}

namespace {
std::unique_ptr<RandomSource>& slot() {
  static std::unique_ptr<RandomSource> source = std::make_unique<SystemRandom>();
  return source;
}
}  // namespace

RandomSource& random() {
  return *slot();
}

void setRandomSource(std::unique_ptr<RandomSource> source) {
  if (source) slot() = std::move(source);
}

}  // namespace rex
