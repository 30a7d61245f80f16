// SPDX-License-Identifier: MIT
#include "render/PngWriter.h"

#include <stb/stb_image_write.h>

#include "base/Log.h"

namespace rex {

bool writePng(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h) {
  if (w <= 0 || h <= 0 || rgba.size() != size_t(w) * size_t(h) * 4) {
    log("PNG: cannot write %s: %zu bytes do not make a %dx%d RGBA image", path.c_str(), rgba.size(),
        w, h);
    return false;
  }
  if (!stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4)) {
    log("PNG: cannot write %s", path.c_str());
    return false;
  }
  return true;
}

}  // namespace rex
