// SPDX-License-Identifier: MIT
#include "io/SpriteFrameCache.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "base/Log.h"
#include "io/FileUtils.h"
#include "io/GeometryText.h"
#include "io/PlistReader.h"
#include "io/TextureCache.h"

namespace rex {

namespace {

// Turns sprite-sheet property lists into named frames that share one texture. A sheet is first
// parsed into plain structs, then its texture is found and loaded and each rectangle is checked
// against it; only after that are the cache's two maps touched, so a failure on the way leaves
// both as they were. One map leads from a frame or alias name to the frame and the sheet that owns
// it, the other from a sheet to the names it gave. Comparing the two tells whether a sheet has to
// be read again.
struct ParsedFrame {
  std::string name;
  Rect rect;
  bool rotated = false;
  Vec2 offset;
  Size originalSize;
};

// A sheet's frames before they reach the cache: all of them, or an error and none.
struct ParsedSheet {
  std::vector<ParsedFrame> frames;
  std::vector<std::pair<std::string, std::string>> aliases;  // alias -> frame name
  std::string textureName;
  std::string error;
};

// Text counts as a number only when strtof uses all of it and the result is finite: "12" gives 12,
// while "12px", "inf" and "nan" give nothing. Callers thus can tell a missing or broken value from
// a real 0.
std::optional<float> number(const Value& v) {
  if (!v.isString() || v.asString().empty()) return std::nullopt;
  const char* text = v.asString().c_str();
  char* end = nullptr;
  float f = std::strtof(text, &end);
  if (*end != '\0' || !std::isfinite(f)) return std::nullopt;
  return f;
}

// The size a trimmed frame had before trimming; the frame's own size when absent or empty.
Size untrimmed(Size given, Size trimmed) {
  if (given.width <= 0 || given.height <= 0) return trimmed;
  return given;
}

// Only the rectangle's four numbers are required; the rest fall back to 0. An original size of -64
// by 0 becomes 64 by 0, and since one side is 0, untrimmed() then takes the frame's own size for
// both.
bool parseFormat0(const Value& d, ParsedFrame& f) {
  auto x = number(d["x"]), y = number(d["y"]), w = number(d["width"]), h = number(d["height"]);
  if (!x || !y || !w || !h) return false;
  f.rect = {*x, *y, *w, *h};
  f.offset = {number(d["offsetX"]).value_or(0), number(d["offsetY"]).value_or(0)};
  // Old packers wrote the original size negated at times.
  Size original(std::fabs(number(d["originalWidth"]).value_or(0)),
                std::fabs(number(d["originalHeight"]).value_or(0)));
  f.originalSize = untrimmed(original, f.rect.size);
  return true;
}

// The two formats are read alike except for rotation, which counts only in format 2: a "rotated"
// key in a format 1 sheet has no effect. Whether the rectangle has a usable size is left to
// parseSheet.
bool parseFormat1or2(const Value& d, int format, ParsedFrame& f) {
  if (!d["frame"].isString()) return false;
  f.rect = rectFromString(d["frame"].asString());
  f.offset = pointFromString(d["offset"].asString());
  f.rotated = format == 2 && d["rotated"].asBool();
  f.originalSize = untrimmed(sizeFromString(d["sourceSize"].asString()), f.rect.size);
  return true;
}

// The caller must have set f.name already, because each alias is recorded against it. Aliases go
// to the sheet and not the frame, as they can be stored only once the frames they point to are in
// the cache.
bool parseFormat3(const Value& d, ParsedFrame& f, ParsedSheet& sheet) {
  if (!d["textureRect"].isString()) return false;
  f.rect = rectFromString(d["textureRect"].asString());
  f.offset = pointFromString(d["spriteOffset"].asString());
  f.rotated = d["textureRotated"].asBool();
  f.originalSize = untrimmed(sizeFromString(d["spriteSourceSize"].asString()), f.rect.size);
  for (const Value& alias : d["aliases"].asVector())
    if (!alias.asString().empty()) sheet.aliases.emplace_back(alias.asString(), f.name);
  return true;
}

// The folder is dropped as well, so "sheets/hero.plist" gives "hero.png"; resolveTexture puts the
// plist's folder back in front when it searches.
std::string defaultTextureName(const std::string& plistName) {
  return std::filesystem::path(plistName).replace_extension(".png").filename().string();
}

// Stops at the first bad frame and returns what it has gathered so far along with the error, so a
// caller must look at `error` before using anything else in the result.
ParsedSheet parseSheet(const Value& root, const std::string& plistName) {
  ParsedSheet sheet;
  const Value& frames = root["frames"];
  if (!frames.isMap()) {
    sheet.error = "no \"frames\" dictionary";
    return sheet;
  }
  const Value& meta = root["metadata"];
  // Sheets from the oldest packers carry no format: those are format 0.
  int format = 0;
  if (!meta["format"].isNull()) {
    // "2" gives 2, while "2.5", "7" and "abc" all end as -1, which the test below refuses. Only an
    // absent format means format 0; an unreadable one does not.
    auto given = number(meta["format"]);
    // Range first: a number past an int's range cannot be made one.
    format = given && *given >= 0 && *given <= 3 && *given == std::floor(*given) ? int(*given) : -1;
  }
  if (format < 0 || format > 3) {
    sheet.error = "unknown format \"" + meta["format"].asString() + "\"";
    return sheet;
  }
  sheet.textureName = meta["realTextureFileName"].asString();
  if (sheet.textureName.empty()) sheet.textureName = meta["textureFileName"].asString();
  if (sheet.textureName.empty()) sheet.textureName = defaultTextureName(plistName);

  for (const auto& [name, d] : frames.asMap()) {
    ParsedFrame f;
    f.name = name;
    bool ok = d.isMap() && !name.empty();
    if (ok) {
      if (format == 0)
        ok = parseFormat0(d, f);
      else if (format == 3)
        ok = parseFormat3(d, f, sheet);
      else
        ok = parseFormat1or2(d, format, f);
    }
    if (!ok || f.rect.size.width <= 0 || f.rect.size.height <= 0) {
      sheet.error = "frame \"" + name + "\" has no valid rectangle";
      return sheet;
    }
    sheet.frames.push_back(std::move(f));
  }
  return sheet;
}

// The texture next to the plist, else the name as a resource of its own.
std::string resolveTexture(const std::string& plistName, const std::string& textureName) {
  std::string beside =
      (std::filesystem::path(plistName).parent_path() / textureName).generic_string();
  auto& files = FileUtils::instance();
  if (files.isFileExist(beside)) return beside;
  if (files.isFileExist(textureName)) return textureName;
  return {};
}

// Edges may touch: a frame that ends at x 256 fits a texture 256 pixels wide.
bool fitsInside(const Rect& r, const Texture2D& tex) {
  return r.minX() >= 0 && r.minY() >= 0 && r.maxX() <= tex.pixelsWide() &&
         r.maxY() <= tex.pixelsHigh();
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
  static SpriteFrameCache cache;
  return cache;
}

// The sheet's list can name frames that have since been removed or taken over by another sheet, so
// each is looked up and its owner compared. A single miss makes the next load read the whole sheet
// again.
bool SpriteFrameCache::sheetFullyLoaded(const std::string& plistName) const {
  auto sheet = sheets_.find(plistName);
  if (sheet == sheets_.end()) return false;
  for (auto& name : sheet->second) {
    auto it = frames_.find(name);
    if (it == frames_.end() || it->second.sheet != plistName) return false;
  }
  return true;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) {
  if (sheetFullyLoaded(plistName)) return;
  auto contents = FileUtils::instance().getContents(plistName);
  if (!contents) {
    log("SPRITEFRAME: cannot load %s: file not found", plistName.c_str());
    return;
  }
  Value root = PlistReader::parse(*contents, plistName);
  if (root.isNull()) return;  // the reader has logged why
  // The empty path tells addSheet to find the texture from the sheet's own metadata.
  addSheet(root, plistName, {});
}

void SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& sheet,
                                                     const std::string& textureName) {
  if (sheetFullyLoaded(textureName)) return;
  addSheet(Value(sheet), textureName, textureName);
}

void SpriteFrameCache::addSheet(const Value& root, const std::string& sheetName,
                                const std::string& texturePath) {
  ParsedSheet sheet = parseSheet(root, sheetName);
  if (!sheet.error.empty()) {
    log("SPRITEFRAME: %s is malformed: %s", sheetName.c_str(), sheet.error.c_str());
    return;
  }
  if (texturePath.empty() && !FileUtils::isResourceName(sheet.textureName)) {
    log("SPRITEFRAME: %s names texture \"%s\" outside the resource folder; refused",
        sheetName.c_str(), sheet.textureName.c_str());
    return;
  }
  std::string path =
      texturePath.empty() ? resolveTexture(sheetName, sheet.textureName) : texturePath;
  if (path.empty()) {
    log("SPRITEFRAME: %s: texture %s not found", sheetName.c_str(), sheet.textureName.c_str());
    return;
  }
  RefPtr<Texture2D> texture = TextureCache::instance().addImage(path);
  if (!texture) return;  // the texture cache has logged why
  // A rotated frame lies on its side in the texture, so its sides swap for the check: a 30 by 50
  // frame at (100, 0) reaches to (130, 50) upright but to (150, 30) rotated. This loop is kept
  // apart from the storing one below because one frame outside the texture refuses the whole
  // sheet.
  for (auto& f : sheet.frames) {
    Rect inTexture =
        f.rotated ? Rect(f.rect.origin, {f.rect.size.height, f.rect.size.width}) : f.rect;
    if (!fitsInside(inTexture, *texture)) {
      log("SPRITEFRAME: %s is malformed: frame \"%s\" lies outside its %dx%d texture",
          sheetName.c_str(), f.name.c_str(), texture->pixelsWide(), texture->pixelsHigh());
      return;
    }
  }

  std::vector<std::string>& names = sheets_[sheetName];
  names.clear();
  for (auto& f : sheet.frames) {
    names.push_back(f.name);
    // A frame this sheet still owns keeps its object, so sprites that hold it and later lookups go
    // on sharing the same one. An entry with another owner is replaced and belongs to this sheet
    // from here on.
    auto it = frames_.find(f.name);
    if (it != frames_.end() && it->second.sheet == sheetName) continue;  // still loaded
    RefPtr<SpriteFrame> frame =
        SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.originalSize);
    frame->setName(f.name);
    frames_[f.name] = {frame, sheetName};
  }
  // Runs after the frames are stored, since looking up a target not yet in the map would insert an
  // empty entry. Alias and target share one frame object. An alias equal to one of the sheet's own
  // frame names is skipped, so the real frame wins.
  for (auto& [alias, target] : sheet.aliases) {
    names.push_back(alias);
    auto it = frames_.find(alias);
    if (it != frames_.end() && it->second.sheet == sheetName) continue;
    frames_[alias] = {frames_[target].frame, sheetName};
  }
}

void SpriteFrameCache::addSpriteFrame(RefPtr<SpriteFrame> frame, const std::string& name) {
  if (!frame) return;
  // A frame stored under a second name keeps the first one as its own.
  if (frame->name().empty()) frame->setName(name);
  frames_[name] = {std::move(frame), {}};
}

RefPtr<SpriteFrame> SpriteFrameCache::spriteFrameByName(const std::string& name) const {
  RefPtr<SpriteFrame> frame = findSpriteFrame(name);
  if (!frame) log("SPRITEFRAME: no frame named %s", name.c_str());
  return frame;
}

RefPtr<SpriteFrame> SpriteFrameCache::findSpriteFrame(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second.frame;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistName) {
  // Goes by owner and not by the sheet's list of names, so a name that another sheet has taken
  // over stays.
  std::erase_if(frames_, [&](const auto& e) { return e.second.sheet == plistName; });
  sheets_.erase(plistName);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
  // An aliased frame is held once per name it has in the cache.
  std::unordered_map<const SpriteFrame*, int> cacheRefs;
  for (auto& [name, e] : frames_) ++cacheRefs[e.frame.get()];
  std::erase_if(frames_, [&](const auto& e) {
    return e.second.frame->referenceCount() == cacheRefs[e.second.frame.get()];
  });
}

void SpriteFrameCache::removeAllSpriteFrames() {
  frames_.clear();
  sheets_.clear();
}

}  // namespace rex
