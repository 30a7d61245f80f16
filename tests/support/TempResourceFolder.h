// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace gametest {

// A resource folder of the test's own, searched before the built one; removed with the object.
class TempResourceFolder {
 public:
  explicit TempResourceFolder(const std::string& name);
  ~TempResourceFolder();
  TempResourceFolder(const TempResourceFolder&) = delete;
  TempResourceFolder& operator=(const TempResourceFolder&) = delete;

  const std::filesystem::path& path() const { return dir_; }
  std::string root() const { return dir_.string(); }

 private:
  std::filesystem::path dir_;
};

}  // namespace gametest
