// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

namespace rex::monkey {

// The monkey's own random stream (SplitMix64): the same seed gives the same run on every
// machine and compiler, and it draws apart from the game's seeded source, so that the monkey's
// choices never shift the game's.
class Dice {
 public:
  explicit Dice(uint64_t seed) : state_(seed ^ 0x6a09e667f3bcc909ULL) {}

  uint64_t next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // Uniform in [0, n); 0 when n <= 0.
  int below(int n) { return n <= 0 ? 0 : int(next() % uint64_t(n)); }
  // Uniform in [lo, hi].
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  // Uniform in [0, 1).
  double unit() { return double(next() >> 11) * 0x1.0p-53; }
  double real(double lo, double hi) { return lo + (hi - lo) * unit(); }
  bool chance(double p) { return unit() < p; }
  template <class T>
  const T& pick(const std::vector<T>& items) {
    return items[size_t(below(int(items.size())))];
  }
  // An index drawn with the given weights (all >= 0, at least one > 0).
  size_t weighted(const std::vector<int>& weights) {
    int total = 0;
    for (int w : weights) total += w;
    int r = below(total);
    for (size_t i = 0; i < weights.size(); ++i) {
      if (r < weights[i]) return i;
      r -= weights[i];
    }
    return weights.size() - 1;
  }

 private:
  uint64_t state_;
};

}  // namespace rex::monkey
