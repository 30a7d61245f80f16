// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rex {

// Writes w*h RGBA8 pixels (top row first) as a PNG file. False + one log line on failure.
bool writePng(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h);

}  // namespace rex
