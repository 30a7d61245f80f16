// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rex {

// Writes w*h RGBA8 pixels (top row first) as a PNG file, through a temporary file renamed into
// place, every write and the close checked. False on failure: with one log line, or, when `error`
// is given, with the reason stored there instead (and the file asked for left as it was).
bool writePng(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h,
              std::string* error = nullptr);

}  // namespace rex
