// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "base/RefPtr.h"
#include "base/Value.h"
#include "scene/SpriteFrame.h"

namespace rex {

// Sprite frames by name, loaded from sprite-sheet property lists (the common format sprite
// packers write, formats 0 to 3). The cache holds one reference to each frame.
class SpriteFrameCache {
 public:
  static SpriteFrameCache& instance();

  // Adds every frame of the sheet; its texture is the metadata's realTextureFileName (or
  // textureFileName, or the plist's name with ".png") looked up next to the plist. A missing or
  // malformed sheet or texture adds nothing and logs one line. Loading a sheet again only brings
  // back frames removed since; a frame name another sheet already holds moves to this one.
  void addSpriteFramesWithFile(const std::string& plistName);
  // The same for a sheet already read (the root dictionary of its plist): its frames cut from
  // the resource image `textureName`, whatever the metadata names. The texture's name stands for
  // the sheet in log lines and in removeSpriteFramesFromFile.
  void addSpriteFramesWithDictionary(const ValueMap& sheet, const std::string& textureName);
  // Adds (or replaces) one frame under a name.
  void addSpriteFrame(RefPtr<SpriteFrame> frame, const std::string& name);

  // Null + one log line when absent.
  RefPtr<SpriteFrame> spriteFrameByName(const std::string& name) const;
  // Null when absent, without a log line.
  RefPtr<SpriteFrame> findSpriteFrame(const std::string& name) const;

  // Forgets the frames that sheet added (a sheet never loaded is ignored).
  void removeSpriteFramesFromFile(const std::string& plistName);
  // Drops every frame that nothing but the cache holds.
  void removeUnusedSpriteFrames();
  void removeAllSpriteFrames();
  size_t frameCount() const { return frames_.size(); }

 private:
  SpriteFrameCache() = default;
  bool sheetFullyLoaded(const std::string& plistName) const;
  // Adds the frames of a parsed sheet whose texture is the resource `texturePath`.
  void addSheet(const Value& root, const std::string& sheetName, const std::string& texturePath);

  struct Entry {
    RefPtr<SpriteFrame> frame;
    std::string sheet;  // the plist it came from; empty for frames added one by one
  };
  std::unordered_map<std::string, Entry> frames_;
  std::unordered_map<std::string, std::vector<std::string>> sheets_;  // plist -> frame names
};

}  // namespace rex
