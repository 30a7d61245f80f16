// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the settings reader as the settings file, as a damaged or hostile
// file on the device would reach it, and reads values back in every type the game reads.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/Log.h"
#include "io/FileUtils.h"
#include "io/UserDefault.h"

namespace {
const std::string& folder() {
  static const std::string path = [] {
    std::string p = "/tmp/rex-settings-fuzz-" + std::to_string(::getpid());
    std::filesystem::create_directories(p);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all("/tmp/rex-settings-fuzz-" + std::to_string(::getpid()), ignored);
    });
    rex::FileUtils::instance().setWritablePath(p);
    return p;
  }();
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (rex::setLogToStderr(false), true);
  (void)quiet;
  std::string file = folder() + "/" + rex::UserDefault::kFileName;
  if (FILE* f = std::fopen(file.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  auto& settings = rex::UserDefault::instance();
  settings.reload();
  for (const char* key : {"level", "sound", "name", ""}) {
    (void)settings.getStringForKey(key, "default");
    (void)settings.getIntegerForKey(key, 7);
    (void)settings.getBoolForKey(key, true);
  }
  return 0;
}
