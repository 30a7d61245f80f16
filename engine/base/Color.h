// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace rex {

// Plain 8-bit colour values that start as white, fully opaque where there is alpha, and compare
// channel by channel.
struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color4B&) const = default;
};

}  // namespace rex
