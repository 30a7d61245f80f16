// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/Log.h"

namespace rex {

// A folder of the test's own for picture files (named after the process and the test, so two
// builds' suites at once never share one), and the log captured instead of printed.
class PictureFolderTest : public ::testing::Test {
 protected:
  explicit PictureFolderTest(std::string prefix) : prefix_(std::move(prefix)) {}

  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           (prefix_ + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    setLogSink([this](const std::string& l) { lines_.push_back(l); });
    setLogToStderr(false);
  }
  void TearDown() override {
    setLogSink(nullptr);
    setLogToStderr(true);
    std::filesystem::remove_all(dir_);
  }

  std::filesystem::path dir_;
  std::vector<std::string> lines_;

 private:
  std::string prefix_;
};

}  // namespace rex
