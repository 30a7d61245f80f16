// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the sprite-frame cache as a sprite sheet's property list, cut from one
// 64 x 32 texture, then makes a sprite of every frame it kept and lays it out for drawing:
// nothing a sheet holds may crash the cache or the sprites made from it.
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "base/Log.h"
#include "io/FileUtils.h"
#include "io/PlistReader.h"
#include "io/SpriteFrameCache.h"
#include "render/DrawList.h"
#include "scene/Sprite.h"

namespace {

constexpr const char* kTexture = "sheet.png";
constexpr int kWidth = 64, kHeight = 32;

std::filesystem::path& folder() {
  static std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("rex-sheet-fuzz-" + std::to_string(::getpid()));
  return path;
}

// A resource folder of its own with the sheet's texture, made once for the whole run and removed
// at its end.
bool makeTexture() {
  rex::setLogToStderr(false);
  std::filesystem::create_directories(folder());
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(folder(), ignored);
  });
  std::vector<uint8_t> rgba(size_t(kWidth) * kHeight * 4, 180);
  stbi_write_png((folder() / kTexture).c_str(), kWidth, kHeight, 4, rgba.data(), kWidth * 4);
  rex::FileUtils::instance().setResourceRoots({folder().string()});
  return true;
}

void drawEveryFrame(const rex::Value& frames) {
  rex::DrawList list;
  for (const auto& [name, entry] : frames.asMap()) {
    rex::RefPtr<rex::SpriteFrame> frame = rex::SpriteFrameCache::instance().findSpriteFrame(name);
    if (!frame) continue;
    rex::RefPtr<rex::Sprite> sprite = rex::Sprite::createWithSpriteFrame(frame);
    if (!sprite) continue;
    sprite->setPosition(100, 100);
    sprite->setFlippedX(true);
    (void)sprite->boundingBox();
    (void)frame->cornerTexCoords();
    sprite->visit(list, rex::AffineTransform::identity(), 255);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = makeTexture();
  (void)ready;
  rex::Value root = rex::PlistReader::parse(
      std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.plist");
  rex::SpriteFrameCache& cache = rex::SpriteFrameCache::instance();
  cache.addSpriteFramesWithDictionary(root.asMap(), kTexture);
  drawEveryFrame(root["frames"]);
  // Loading it again only brings back what is missing; then the sheet goes.
  cache.addSpriteFramesWithDictionary(root.asMap(), kTexture);
  cache.removeSpriteFramesFromFile(kTexture);
  cache.removeUnusedSpriteFrames();
  return 0;
}
