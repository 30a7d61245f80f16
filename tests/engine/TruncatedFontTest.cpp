// SPDX-License-Identifier: MIT
// A font file cut short makes no label and one log line; it is never read past its end.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "EngineFixture.h"
#include "scene/Label.h"

namespace rex::test {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

TEST_F(EngineTest, AFontCutShortMakesNoLabel) {
  std::ifstream in(kFont, std::ios::binary);
  std::ostringstream whole;
  whole << in.rdbuf();
  const std::string font = whole.str();
  ASSERT_GT(font.size(), 1000u);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("rex-font-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // Empty, inside the header, inside the table directory, and cut through the tables (the
  // glyphs the text needs lie far past the two-fifths mark).
  for (size_t length :
       {size_t(0), size_t(5), size_t(14), size_t(100), font.size() * 2 / 5, font.size() * 9 / 10}) {
    const std::string path = (folder / ("cut-" + std::to_string(length) + ".ttf")).string();
    std::ofstream(path, std::ios::binary).write(font.data(), std::streamsize(length));
    logs_.clear();
    EXPECT_EQ(Label::create("For grown-ups: what is nine plus six?", path, 30), nullptr) << length;
    EXPECT_EQ(logs_, std::vector<std::string>{"LABEL: " + path + " is not a TrueType font"});
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace rex::test
