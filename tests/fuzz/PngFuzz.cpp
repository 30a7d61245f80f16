// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the image loader as a file, the way a damaged or hostile picture in
// the resources would reach it: the size check of the header and the decoding of the pixels may
// neither crash nor allocate more than the size limits allow.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/Log.h"
#include "render/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (rex::setLogToStderr(false), true);
  static const std::string path = [] {
    std::atexit(
        [] { std::remove(("/tmp/rex-png-fuzz-" + std::to_string(::getpid()) + ".png").c_str()); });
    return "/tmp/rex-png-fuzz-" + std::to_string(::getpid()) + ".png";
  }();
  (void)quiet;
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  if (auto texture = rex::Texture2D::createFromFile(path)) {
    const auto& pixels = texture->pixels();
    if (pixels.size() != size_t(texture->pixelsWide()) * size_t(texture->pixelsHigh()) * 4)
      __builtin_trap();  // a texture's pixels always fill the size it announced
  }
  return 0;
}
