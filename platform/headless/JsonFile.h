// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace rex {

// Writes the value to the file, indented, with a final newline. False, with "cannot write PATH"
// in `error`, when the file cannot be made or written whole.
bool writeJsonFile(const std::string& path, const nlohmann::json& value, std::string* error);

}  // namespace rex
