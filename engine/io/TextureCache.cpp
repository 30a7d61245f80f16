// SPDX-License-Identifier: MIT
#include "io/TextureCache.h"

#include "base/Log.h"
#include "io/FileUtils.h"

namespace rex {

// Loads textures by name and shares them by reference count. A request looks among the live
// textures first, then among the recently dropped ones, and goes to the file only when both miss.
// A purge moves unused textures from the live map to the recent list, where they stay until they
// are taken back, pushed out by newer ones or forgotten. Whatever changes that list has to change
// its byte total too.
TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

RefPtr<Texture2D> TextureCache::addImage(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  if (RefPtr<Texture2D> kept = takeRecent(name)) {
    textures_.emplace(name, kept);
    return kept;
  }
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
  if (decodeAhead_) tex->decodeAhead();
  textures_.emplace(name, tex);
  return tex;
}

RefPtr<Texture2D> TextureCache::textureForName(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeUnusedTextures() {
  ++purges_;
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A count of 1 is the map's own reference, so nobody else holds the texture.
    if (it->second->referenceCount() == 1) {
      keepRecent(std::move(it->second));
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::removeTextureForName(const std::string& name) {
  textures_.erase(name);
  // The returned reference is dropped at once; without this call the next addImage would bring the
  // old texture back instead of reading the file.
  takeRecent(name);
}

void TextureCache::removeAllTextures() {
  textures_.clear();
  forgetRecentTextures();
}

void TextureCache::forgetRecentTextures() {
  recent_.clear();
  recentBytes_ = 0;
}

RefPtr<Texture2D> TextureCache::takeRecent(const std::string& name) {
  for (auto it = recent_.begin(); it != recent_.end(); ++it) {
    if ((*it)->name() != name) continue;
    RefPtr<Texture2D> texture = std::move(*it);
    recentBytes_ -= texture->imageBytes();
    recent_.erase(it);
    return texture;
  }
  return nullptr;
}

void TextureCache::keepRecent(RefPtr<Texture2D> texture) {
  // Only pictures that are decoded or on the GPU are worth keeping: anything else costs a
  // decode either way.
  if (!texture->isDecoded() && !texture->gpuHandle()) return;
  size_t bytes = texture->imageBytes();
  if (bytes > kRecentBytes) return;
  recentBytes_ += bytes;
  recent_.push_front(std::move(texture));
  // The newest sits at the front and fits the budget alone, so the loop ends before reaching it.
  // With 5 MB (oldest) and 4 MB held, adding 6 MB makes 15; dropping the oldest leaves 10, within
  // the 12 allowed.
  while (recentBytes_ > kRecentBytes) {
    recentBytes_ -= recent_.back()->imageBytes();
    recent_.pop_back();
  }
}

}  // namespace rex
