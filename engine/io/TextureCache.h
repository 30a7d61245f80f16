// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <unordered_map>

#include "base/RefPtr.h"
#include "render/Texture2D.h"

namespace rex {

// Textures by resource name, loaded once. The cache holds one reference to each.
class TextureCache {
 public:
  static TextureCache& instance();

  // The texture of a resource image, loaded (header only) on first use. Null + one log line
  // "TEXTURE: cannot load <name>" when the file is missing or unreadable; failures are not cached.
  RefPtr<Texture2D> addImage(const std::string& name);
  // The cached texture of that name, or null; never loads and never logs.
  RefPtr<Texture2D> textureForName(const std::string& name) const;
  // Drops every texture that nothing but the cache holds (no live sprite or frame uses it).
  void removeUnusedTextures();
  void removeTextureForName(const std::string& name);
  // Forgets every texture; the ones still in use live on with their users.
  void removeAllTextures();
  size_t textureCount() const { return textures_.size(); }

 private:
  TextureCache() = default;

  std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace rex
