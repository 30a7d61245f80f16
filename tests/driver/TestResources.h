// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace rex::test {

// A resource folder made for one test and removed with it, so that tests never depend on the
// game's real art being built.
class TestResources {
 public:
  TestResources();
  ~TestResources();
  TestResources(const TestResources&) = delete;
  TestResources& operator=(const TestResources&) = delete;

  // Writes a w x h PNG of one colour under `name` (folders created as needed).
  void addImage(const std::string& name, int w, int h, uint32_t rgba);
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A fresh temporary folder for files a test writes (screenshots).
std::string makeTempFolder();

}  // namespace rex::test
