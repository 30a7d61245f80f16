// SPDX-License-Identifier: MIT
#include "io/GeometryText.h"

#include <cstdlib>
#include <string>

namespace rex {

namespace {

// Parses "{a,b}" (spaces allowed) into two numbers; false when the text has another shape.
bool parsePair(std::string_view text, float& a, float& b) {
  // The first '{' and the last '}' bound the pair; text outside them is ignored.
  size_t open = text.find('{');
  size_t close = text.rfind('}');
  if (open == std::string_view::npos || close == std::string_view::npos || close <= open)
    return false;
  std::string inner(text.substr(open + 1, close - open - 1));
  // A brace left inside means nesting, as when a rectangle's text is given for a pair.
  if (inner.find('{') != std::string::npos || inner.find('}') != std::string::npos) return false;
  size_t comma = inner.find(',');
  if (comma == std::string::npos || inner.find(',', comma + 1) != std::string::npos) return false;
  char* end = nullptr;
  // strtof needs a terminated string, hence the copy. It skips leading spaces and stops at the
  // comma: for "{3, 4}" a becomes 3 and second points at " 4".
  a = std::strtof(inner.c_str(), &end);
  if (end == inner.c_str()) return false;
  const char* second = inner.c_str() + comma + 1;
  b = std::strtof(second, &end);
  return end != second;
}

}  // namespace

Vec2 pointFromString(std::string_view text) {
  float x = 0, y = 0;
  // parsePair may have set x before it failed on the second number, so x and y are not returned
  // then.
  if (!parsePair(text, x, y)) return {};
  return {x, y};
}

Size sizeFromString(std::string_view text) {
  float w = 0, h = 0;
  if (!parsePair(text, w, h)) return {};
  return {w, h};
}

Rect rectFromString(std::string_view text) {
  // Split "{{x,y},{w,h}}" at the "},{" between the two pairs.
  size_t outerOpen = text.find('{');
  size_t outerClose = text.rfind('}');
  if (outerOpen == std::string_view::npos || outerClose == std::string_view::npos ||
      outerClose <= outerOpen)
    return {};
  std::string_view inner = text.substr(outerOpen + 1, outerClose - outerOpen - 1);
  // The comma must follow the brace directly; a space between them gives the zero rectangle.
  size_t split = inner.find("},");
  if (split == std::string_view::npos) return {};
  float x = 0, y = 0, w = 0, h = 0;
  // For "{1,2},{3,4}" split is 4: split + 1 keeps the first pair's closing brace, split + 2 skips
  // the comma.
  if (!parsePair(inner.substr(0, split + 1), x, y)) return {};
  if (!parsePair(inner.substr(split + 2), w, h)) return {};
  return {x, y, w, h};
}

}  // namespace rex
