// SPDX-License-Identifier: MIT
#pragma once

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

namespace rex {

// The whole text as a decimal number, or false. A C++ library without from_chars for decimals
// (the web's) reads it with strtod, refusing what from_chars would refuse: spaces, hex.
template <class T>
bool fromCharsWhole(std::string_view text, T& value) {
#if !defined(__cpp_lib_to_chars)
  if constexpr (std::is_floating_point_v<T>) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) ||
        text.find_first_of("xX") != std::string_view::npos)
      return false;
    std::string copy(text);
    char* end = nullptr;
    value = static_cast<T>(std::strtod(copy.c_str(), &end));
    return end == copy.c_str() + copy.size();
  } else
#endif
  {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
  }
}

// Numbers typed on a command line or a driver line: the whole text is one number in decimal
// notation, with at most one sign ("+2", "-1"; never "+-1"), and a decimal must be finite ("nan"
// and "inf" are words, not amounts).
template <class T>
bool parseNumberText(std::string_view text, T& out) {
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
    text.remove_prefix(1);
  T value{};
  if (!fromCharsWhole(text, value)) return false;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return false;
  }
  out = value;
  return true;
}

}  // namespace rex
