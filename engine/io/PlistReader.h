// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "base/Value.h"

namespace rex {

// Reads XML property lists. Every scalar becomes text: integers and reals as written, true as
// "1", false as "0", dates and data as their text. A missing, malformed or truncated file gives
// a null value and one log line naming it.
class PlistReader {
 public:
  // The root object of a resource file (a map, a vector or, on failure, null).
  static Value readFile(const std::string& name);
  // The root object of an in-memory document; `origin` names it in log lines.
  static Value parse(std::string_view xml, const std::string& origin = "<memory>");

  // The root as a dictionary or array; empty when the file is missing, bad or of another type.
  static ValueMap dictionaryFromFile(const std::string& name);
  static ValueVector arrayFromFile(const std::string& name);
};

}  // namespace rex
