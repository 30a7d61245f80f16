// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/Log.h"
#include "io/FileUtils.h"
#include "io/SpriteFrameCache.h"
#include "io/TextureCache.h"

namespace rex::test {

// A fresh folder that is both the only resource root and the writable path, empty caches, and
// the log captured instead of printed. The folder is the process's own: two runs of one test at
// once (two builds' suites on one machine) would otherwise clear and fill each other's files.
class IoFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::temp_directory_path() /
           ("rex_io_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    oldRoots_ = FileUtils::instance().resourceRoots();
    oldWritable_ = FileUtils::instance().writablePath();
    FileUtils::instance().setResourceRoots({dir_.string()});
    FileUtils::instance().setWritablePath(dir_.string());
    SpriteFrameCache::instance().removeAllSpriteFrames();
    TextureCache::instance().removeAllTextures();
    setLogSink([this](const std::string& l) { lines_.push_back(l); });
    setLogToStderr(false);
  }
  void TearDown() override {
    setLogSink(nullptr);
    setLogToStderr(true);
    SpriteFrameCache::instance().removeAllSpriteFrames();
    TextureCache::instance().removeAllTextures();
    FileUtils::instance().setResourceRoots(oldRoots_);
    FileUtils::instance().setWritablePath(oldWritable_);
    std::filesystem::remove_all(dir_);
  }

  std::filesystem::path path(const std::string& name) const { return dir_ / name; }
  void writeFile(const std::string& name, const std::string& contents) const {
    std::filesystem::create_directories(path(name).parent_path());
    std::ofstream(path(name), std::ios::binary) << contents;
  }
  std::string readFile(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void writePng(const std::string& name, int w, int h, const std::vector<uint8_t>& rgba) const {
    std::filesystem::create_directories(path(name).parent_path());
    ASSERT_TRUE(stbi_write_png(path(name).c_str(), w, h, 4, rgba.data(), w * 4));
  }

  std::filesystem::path dir_;
  std::vector<std::string> lines_;

 private:
  std::vector<std::string> oldRoots_;
  std::string oldWritable_;
};

}  // namespace rex::test
