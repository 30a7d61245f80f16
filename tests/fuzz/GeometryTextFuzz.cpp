// SPDX-License-Identifier: MIT
// Feeds arbitrary text to the point, size and rectangle parsers of the property lists. Whatever
// they read back must read the same again when written out as the game's files write it:
// "{x,y}" and "{{x,y},{w,h}}" with every digit a float needs.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "io/GeometryText.h"

namespace {

std::string text(float a, float b) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "{%.9g,%.9g}", double(a), double(b));
  return buf;
}

// Equal as floats; NaN reads back as NaN.
bool same(float a, float b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const rex::Vec2 p = rex::pointFromString(input);
  const rex::Size s = rex::sizeFromString(input);
  const rex::Rect r = rex::rectFromString(input);

  const rex::Vec2 p2 = rex::pointFromString(text(p.x, p.y));
  const rex::Size s2 = rex::sizeFromString(text(s.width, s.height));
  const rex::Rect r2 = rex::rectFromString("{" + text(r.origin.x, r.origin.y) + "," +
                                           text(r.size.width, r.size.height) + "}");
  if (!same(p.x, p2.x) || !same(p.y, p2.y) || !same(s.width, s2.width) ||
      !same(s.height, s2.height) || !same(r.origin.x, r2.origin.x) ||
      !same(r.origin.y, r2.origin.y) || !same(r.size.width, r2.size.width) ||
      !same(r.size.height, r2.size.height))
    __builtin_trap();
  return 0;
}
