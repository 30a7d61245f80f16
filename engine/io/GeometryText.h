// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "base/Geometry.h"

namespace rex {

// Parsers for the property lists' geometry text. Malformed text gives zero values.
// "{x,y}" -> point.
Vec2 pointFromString(std::string_view text);
// "{w,h}" -> size.
Size sizeFromString(std::string_view text);
// "{{x,y},{w,h}}" -> rectangle.
Rect rectFromString(std::string_view text);

}  // namespace rex
