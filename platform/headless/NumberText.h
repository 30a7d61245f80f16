// SPDX-License-Identifier: MIT
#pragma once

#include <charconv>
#include <cmath>
#include <string_view>
#include <type_traits>

namespace rex {

// Numbers typed on a command line or a driver line: the whole text is one number in decimal
// notation, with at most one sign ("+2", "-1"; never "+-1"), and a decimal must be finite ("nan"
// and "inf" are words, not amounts).
template <class T>
bool parseNumberText(std::string_view text, T& out) {
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
    text.remove_prefix(1);
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return false;
  }
  out = value;
  return true;
}

}  // namespace rex
