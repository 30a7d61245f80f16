// SPDX-License-Identifier: MIT
#include "io/TextureCache.h"

#include "base/Log.h"
#include "io/FileUtils.h"

namespace rex {

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

RefPtr<Texture2D> TextureCache::addImage(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  std::string path = FileUtils::instance().fullPathForFilename(name);
  if (path.empty()) {
    log("TEXTURE: cannot load %s", name.c_str());
    return nullptr;
  }
  std::string why;
  RefPtr<Texture2D> tex = Texture2D::createFromFile(path, &why);
  if (!tex) {
    log("TEXTURE: cannot load %s (%s)", name.c_str(), why.c_str());
    return nullptr;
  }
  tex->setName(name);
  textures_.emplace(name, tex);
  return tex;
}

RefPtr<Texture2D> TextureCache::textureForName(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeUnusedTextures() {
  std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeTextureForName(const std::string& name) {
  textures_.erase(name);
}

void TextureCache::removeAllTextures() {
  textures_.clear();
}

}  // namespace rex
