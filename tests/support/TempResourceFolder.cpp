// SPDX-License-Identifier: MIT
#include "TempResourceFolder.h"

#include <unistd.h>

namespace gametest {

TempResourceFolder::TempResourceFolder(const std::string& name)
    : dir_(std::filesystem::temp_directory_path() /
           ("rex-" + name + "-" + std::to_string(::getpid()))) {
  std::filesystem::create_directories(dir_);
}

TempResourceFolder::~TempResourceFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

}  // namespace gametest
