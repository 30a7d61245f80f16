// SPDX-License-Identifier: MIT
#include "headless/JsonFile.h"

#include <fstream>

namespace rex {

// Writes the JSON over any old content and lets the stream's state carry a failure from any step
// to one check.
bool writeJsonFile(const std::string& path, const nlohmann::json& value, std::string* error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file << value.dump(2) << '\n';
  // Closing flushes what is still buffered, so a late write error is caught too.
  if (file) file.close();
  if (!file) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace rex
