// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "base/RefPtr.h"
#include "render/Texture2D.h"

namespace rex {

// Textures by resource name, loaded once. The cache holds one reference to each.
//
// Textures dropped as unused are kept a little longer, up to kRecentBytes (the most recently
// dropped first), out of sight of every query, until the next screen has been built: a screen
// shown again right after (a department after one of its games) gets its pictures back without
// decoding them again.
class TextureCache {
 public:
  static constexpr size_t kRecentBytes = size_t(12) << 20;

  static TextureCache& instance();

  // The texture of a resource image, loaded (header only) on first use. Null + one log line
  // "TEXTURE: cannot load <name>" when the file is missing or unreadable; failures are not cached.
  // While decoding ahead is on, a texture loaded here starts decoding on the worker at once.
  RefPtr<Texture2D> addImage(const std::string& name);
  // The cached texture of that name, or null; never loads and never logs.
  RefPtr<Texture2D> textureForName(const std::string& name) const;
  // Drops every texture that nothing but the cache holds (no live sprite or frame uses it).
  void removeUnusedTextures();
  void removeTextureForName(const std::string& name);
  // Forgets every texture; the ones still in use live on with their users.
  void removeAllTextures();
  size_t textureCount() const { return textures_.size(); }

  // How many times removeUnusedTextures ran: the director repeats a purge a leaving screen asked
  // for once that screen is gone (while it leaves, its sprites still hold its textures).
  uint64_t purgeCount() const { return purges_; }

  // The next screen has been built and entered: what it did not take back is freed (the director
  // calls this as a scene change begins).
  void forgetRecentTextures();

  // Hosts whose renderer draws every frame turn this on (see addImage).
  void setDecodeAhead(bool on) { decodeAhead_ = on; }

 private:
  TextureCache() = default;
  // Takes a recently dropped texture back into the cache; null when there is none of that name.
  RefPtr<Texture2D> takeRecent(const std::string& name);
  void keepRecent(RefPtr<Texture2D> texture);

  std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
  std::list<RefPtr<Texture2D>> recent_;  // most recently dropped first
  size_t recentBytes_ = 0;
  uint64_t purges_ = 0;
  bool decodeAhead_ = false;
};

}  // namespace rex
