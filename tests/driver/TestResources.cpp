// SPDX-License-Identifier: MIT
#include "TestResources.h"

#include <stdlib.h>

#include <filesystem>
#include <vector>

#include <stb/stb_image_write.h>

namespace rex::test {

// Makes a folder of a unique name under the system's temporary directory and fills it with
// one-colour PNGs. mkdtemp writes the final name over the X's in place; if it fails the path is
// empty, and the destructor then removes nothing.
std::string makeTempFolder() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "rex-test-XXXXXX").string();
  return mkdtemp(tmpl.data()) ? tmpl : std::string();
}

TestResources::TestResources() : path_(makeTempFolder()) {}

TestResources::~TestResources() {
  // With an error code remove_all reports a failure instead of throwing, which in a destructor
  // would end the program.
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

void TestResources::addImage(const std::string& name, int w, int h, uint32_t rgba) {
  std::filesystem::path file = std::filesystem::path(path_) / name;
  std::filesystem::create_directories(file.parent_path());
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
  // Red is the top byte: 0xff0000ff becomes 255, 0, 0, 255, an opaque red.
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = static_cast<uint8_t>(rgba >> 24);
    pixels[i + 1] = static_cast<uint8_t>(rgba >> 16);
    pixels[i + 2] = static_cast<uint8_t>(rgba >> 8);
    pixels[i + 3] = static_cast<uint8_t>(rgba);
  }
  stbi_write_png(file.c_str(), w, h, 4, pixels.data(), w * 4);
}

}  // namespace rex::test
