// SPDX-License-Identifier: MIT
#include <cmath>

#include "IoFixture.h"

namespace rex {
namespace {

// Every pixel of every picture in the test sheet has its own colour.
std::array<uint8_t, 4> picturePixel(int picture, int x, int y) {
  // Red tells the pictures apart, green the column and blue the row: picture 1 at (2,1) is {140,
  // 70, 40, 255}. Picture numbers up to 2 and coordinates up to 8 fit in a byte.
  return {uint8_t(40 + picture * 100), uint8_t(10 + x * 30), uint8_t(10 + y * 30), 255};
}

std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}

// The helpers from here on join text without escaping it, so names and strings must not contain
// XML's special characters. The value passed here is already XML.
std::string key(const std::string& k, const std::string& valueXml) {
  return "<key>" + k + "</key>" + valueXml;
}
std::string str(const std::string& s) {
  return "<string>" + s + "</string>";
}
std::string num(double n) {
  std::ostringstream s;
  s << "<real>" << n << "</real>";
  return s.str();
}
std::string flag(bool b) {
  return b ? "<true/>" : "<false/>";
}
std::string dict(const std::string& entries) {
  return "<dict>" + entries + "</dict>";
}

std::string sheet(const std::string& frames, const std::string& metadata) {
  // Empty metadata leaves the whole key out instead of writing an empty dictionary; the format 0
  // case relies on that.
  return plist(dict(key("frames", dict(frames)) +
                    (metadata.empty() ? "" : key("metadata", dict(metadata)))));
}
std::string meta(int format, const std::string& texture = "fruit.png") {
  // The texture name is relative to the folder of the plist: fruit.png in sheets/f2.plist means
  // sheets/fruit.png.
  return key("format", "<integer>" + std::to_string(format) + "</integer>") +
         key("textureFileName", str(texture)) + key("size", str("{8,8}"));
}

// What a loaded frame must report. The size in rect is that of the upright picture even when
// rotated is true: {4,0,3,2} then covers 2x3 pixels of the sheet.
struct Expected {
  const char* name;
  Rect rect;
  bool rotated;
  Vec2 offset;
  Size originalSize;
};

// The frame and texture caches are shared by the process; the base fixture empties them around
// each test, so the counts below start from zero.
class SpriteFrameCacheTest : public test::IoFixture {
 protected:
  // An 8x8 sheet: picture 0 (2x3) upright at (0,0); picture 1 (3x2) turned clockwise at (4,0),
  // where it covers 2x3 pixels.
  void writeSheetTexture(const std::string& name = "sheets/fruit.png") {
    // Pixels outside the two pictures stay zero, a colour picturePixel() does not give, so a
    // sample that misses its picture is noticed.
    std::vector<uint8_t> px(8 * 8 * 4, 0);
    auto put = [&](int x, int y, std::array<uint8_t, 4> c) {
      std::copy(c.begin(), c.end(), px.begin() + (y * 8 + x) * 4);
    };
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 2; ++x) put(x, y, picturePixel(0, x, y));
    // A clockwise turn sends pixel (x, y) to column 4 + 1 - y and row x. The picture's top left
    // (0,0) lands at (5,0), its top right (2,0) at (5,2) and its bottom left (0,1) at (4,0).
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) put(4 + (2 - 1 - y), x, picturePixel(1, x, y));
    writePng(name, 8, 8, px);
  }

  // Samples the texel just inside each corner the frame names and compares it with the corner
  // of the upright picture: this holds only if rectangle, rotation and texture agree.
  void expectCornersShowPicture(SpriteFrame& f, int picture) {
    auto& px = f.texture()->pixels();
    int tw = f.texture()->pixelsWide(), th = f.texture()->pixelsHigh();
    Rect area = f.textureRect();
    Vec2 centre(area.midX() / tw, area.midY() / th);
    int w = int(f.rect().size.width), h = int(f.rect().size.height);
    // Rows count down from the top, so the bottom corners are in row h - 1. The order must match
    // that of cornerTexCoords().
    const int corners[4][2] = {{0, h - 1}, {w - 1, h - 1}, {0, 0}, {w - 1, 0}};  // bl br tl tr
    auto uv = f.cornerTexCoords();
    for (int i = 0; i < 4; ++i) {
      // A corner coordinate lies on the border between texels, so it is moved half a texel towards
      // the centre. For the turned picture, u = 6/8 becomes 5.5/8, which is texel 5, the last
      // column the picture covers.
      float u = uv[i].x + std::copysign(0.5f / tw, centre.x - uv[i].x);
      float v = uv[i].y + std::copysign(0.5f / th, centre.y - uv[i].y);
      int x = int(u * tw), y = int(v * th);
      std::array<uint8_t, 4> got;
      std::copy_n(px.begin() + (y * tw + x) * 4, 4, got.begin());
      EXPECT_EQ(got, picturePixel(picture, corners[i][0], corners[i][1])) << "corner " << i;
    }
  }
};

// The same two pictures are described in formats 0 to 3, whose keys differ, and each sheet must
// give the same kind of frame. Comparing the fields alone would not show that a turned frame
// samples the right pixels, so the corners are checked as well.
TEST_F(SpriteFrameCacheTest, ReadsEveryFormatIncludingRotatedAndTrimmedFrames) {
  writeSheetTexture();
  std::string upright2 =
      key("up.png", dict(key("frame", str("{{0,0},{2,3}}")) + key("offset", str("{0,0}")) +
                         key("rotated", flag(false)) + key("sourceSize", str("{2,3}"))));
  // The rectangle gives the upright size 3x2, though the sheet holds the picture as 2x3. The
  // source size 5x6 is larger than the picture because its empty border was trimmed.
  std::string turned2 =
      key("turned.png", dict(key("frame", str("{{4,0},{3,2}}")) + key("offset", str("{1,-1}")) +
                             key("rotated", flag(true)) + key("sourceSize", str("{5,6}"))));
  std::string upright3 =
      key("up.png", dict(key("textureRect", str("{{0,0},{2,3}}")) +
                         key("spriteOffset", str("{0,0}")) + key("textureRotated", flag(false)) +
                         key("spriteSize", str("{2,3}")) + key("spriteSourceSize", str("{2,3}"))));
  std::string turned3 = key(
      "turned.png", dict(key("textureRect", str("{{4,0},{3,2}}")) +
                         key("spriteOffset", str("{1,-1}")) + key("textureRotated", flag(true)) +
                         key("spriteSize", str("{3,2}")) + key("spriteSourceSize", str("{5,6}")) +
                         key("aliases", "<array>" + str("alias.png") + "</array>")));
  // The negative originalWidth is deliberate: the frame must report its absolute value, 3.
  std::string upright0 = key(
      "up.png", dict(key("x", num(0)) + key("y", num(0)) + key("width", num(2)) +
                     key("height", num(3)) + key("offsetX", num(0.5)) + key("offsetY", num(-0.5)) +
                     key("originalWidth", num(-3)) + key("originalHeight", num(4))));
  std::string upright1 =
      key("up.png", dict(key("frame", str("{{0,0},{2,3}}")) + key("offset", str("{0.5,1}")) +
                         key("sourceSize", str("{4,5}"))));

  const Expected up{"up.png", {0, 0, 2, 3}, false, {0, 0}, {2, 3}};
  const Expected turned{"turned.png", {4, 0, 3, 2}, true, {1, -1}, {5, 6}};
  const struct {
    const char* plistName;
    std::string contents;
    std::vector<Expected> frames;
  } cases[] = {
      {"sheets/f2.plist", sheet(upright2 + turned2, meta(2)), {up, turned}},
      // realTextureFileName wins over textureFileName; aliases name the same frame.
      {"sheets/f3.plist",
       sheet(upright3 + turned3,
             meta(3, "fruit-variant.png") + key("realTextureFileName", str("fruit.png"))),
       {up, turned, {"alias.png", {4, 0, 3, 2}, true, {1, -1}, {5, 6}}}},
      // No metadata: format 0, texture named after the plist.
      {"sheets/fruit.plist",
       sheet(upright0, ""),
       {{"up.png", {0, 0, 2, 3}, false, {0.5f, -0.5f}, {3, 4}}}},
      {"sheets/f1.plist",
       sheet(upright1, meta(1)),
       {{"up.png", {0, 0, 2, 3}, false, {0.5f, 1}, {4, 5}}}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.plistName);
    // Drops the frames but leaves the texture cached, so the later sheets reuse it and the count
    // after the loop is still 1.
    SpriteFrameCache::instance().removeAllSpriteFrames();
    writeFile(c.plistName, c.contents);
    SpriteFrameCache::instance().addSpriteFramesWithFile(c.plistName);
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty vector.
    EXPECT_TRUE(lines_.empty()) << lines_.front();
    EXPECT_EQ(SpriteFrameCache::instance().frameCount(), c.frames.size());
    for (auto& e : c.frames) {
      SCOPED_TRACE(e.name);
      auto f = SpriteFrameCache::instance().spriteFrameByName(e.name);
      // An ASSERT, as the lines below dereference the frame.
      ASSERT_TRUE(f);
      EXPECT_EQ(f->rect(), e.rect);
      EXPECT_EQ(f->rotated(), e.rotated);
      EXPECT_EQ(f->offset(), e.offset);
      EXPECT_EQ(f->originalSize(), e.originalSize);
      // Shows how the name was found: beside the plist, through realTextureFileName in f3, and
      // from the plist's own name where there is no metadata.
      EXPECT_EQ(f->texture()->name(), "sheets/fruit.png");
      expectCornersShowPicture(*f, e.rotated ? 1 : 0);
    }
  }
  EXPECT_EQ(TextureCache::instance().textureCount(), 1u);
  // An alias is a second name for one frame object, not a copy.
  EXPECT_EQ(SpriteFrameCache::instance().findSpriteFrame("alias.png"),
            SpriteFrameCache::instance().findSpriteFrame("turned.png"));
}

// Most cases put one fault beside a good frame. A count of zero then shows that a sheet is taken
// whole or not at all, and not merely that the bad entry was skipped.
TEST_F(SpriteFrameCacheTest, BrokenSheetsAddNothingAndLogOneLine) {
  writeSheetTexture();
  writeFile("sheets/bad.png", "not a picture");
  // A rectangle is enough for a frame; offset, rotation and source size may be left out.
  std::string good = key("up.png", dict(key("frame", str("{{0,0},{2,3}}"))));
  std::string valid = sheet(good, meta(2));
  // The rectangle {{6,6},{3,3}} ends at 9 in an 8-pixel sheet. The two forbidden paths lead to the
  // picture that does exist, so they are refused for their form and not because a file is missing.
  const struct {
    const char* what;
    std::string contents;  // empty: no file at all
  } cases[] = {
      {"missing file", ""},
      {"not XML", "this is { not a plist"},
      {"truncated", valid.substr(0, valid.size() / 2)},
      {"an array at the root", plist("<array><string>x</string></array>")},
      {"no frames", plist(dict(key("metadata", dict(meta(2)))))},
      {"unknown format", sheet(good, meta(7))},
      {"one bad rectangle",
       sheet(good + key("b.png", dict(key("frame", str("{{0,0},{w,h}}")))), meta(2))},
      {"frame without a rectangle", sheet(good + key("b.png", dict("")), meta(3))},
      {"frame outside the texture",
       sheet(good + key("b.png", dict(key("frame", str("{{6,6},{3,3}}")))), meta(2))},
      // Fits upright, but turned it is 5 pixels wide from x = 4 in an 8-pixel texture.
      {"rotated frame outside the texture",
       sheet(good + key("b.png",
                        dict(key("frame", str("{{4,0},{2,5}}")) + key("rotated", flag(true)))),
             meta(2))},
      {"texture missing", sheet(good, meta(2, "nothere.png"))},
      {"texture unreadable", sheet(good, meta(2, "bad.png"))},
      // Data may not send the game to read a file outside its resources, even one that exists.
      {"texture named by an absolute path",
       sheet(good, meta(2, path("sheets/fruit.png").string()))},
      {"texture climbing out", sheet(good, meta(2, "../sheets/fruit.png"))},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    lines_.clear();
    // Without this, a case that writes no file would read the sheet of the case before it.
    std::filesystem::remove(path("sheets/broken.plist"));
    if (!c.contents.empty()) writeFile("sheets/broken.plist", c.contents);
    SpriteFrameCache::instance().addSpriteFramesWithFile("sheets/broken.plist");
    // One line per sheet, also where the fault lies in the texture and not in the plist.
    EXPECT_EQ(lines_.size(), 1u);
    EXPECT_EQ(SpriteFrameCache::instance().frameCount(), 0u);
  }
  lines_.clear();
  // Asking by name for an absent frame logs a line; findSpriteFrame(), used in the next test,
  // stays silent.
  EXPECT_FALSE(SpriteFrameCache::instance().spriteFrameByName("up.png"));
  EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(SpriteFrameCacheTest, RemovesBySheetAndKeepsFramesStillInUse) {
  writeSheetTexture();
  writePng("other/o.png", 4, 4, std::vector<uint8_t>(4 * 4 * 4, 255));
  writeFile("sheets/a.plist",
            sheet(key("a1", dict(key("textureRect", str("{{0,0},{2,3}}")))) +
                      key("a2", dict(key("textureRect", str("{{4,0},{3,2}}")) +
                                     key("textureRotated", flag(true)) +
                                     key("aliases", "<array>" + str("a2-alias") + "</array>"))),
                  meta(3)));
  writeFile("other/b.plist",
            sheet(key("b1", dict(key("frame", str("{{0,0},{4,4}}")))), meta(2, "o.png")));
  auto& cache = SpriteFrameCache::instance();
  cache.addSpriteFramesWithFile("sheets/a.plist");
  cache.addSpriteFramesWithFile("other/b.plist");
  // The names are a1, a2, a2-alias and b1: an alias counts as an entry of its own.
  ASSERT_EQ(cache.frameCount(), 4u);

  cache.removeSpriteFramesFromFile("sheets/a.plist");
  // The alias went with its sheet; the frame of the other sheet is untouched.
  EXPECT_EQ(cache.frameCount(), 1u);
  EXPECT_TRUE(cache.findSpriteFrame("b1"));

  // Loading again brings back only what is gone, keeping the frames still loaded.
  cache.addSpriteFramesWithFile("sheets/a.plist");
  // These references mark a2 and b1 as in use. Nothing holds a1, so the clean-up drops it.
  RefPtr<SpriteFrame> held = cache.findSpriteFrame("a2");
  RefPtr<SpriteFrame> b1 = cache.findSpriteFrame("b1");
  cache.removeUnusedSpriteFrames();
  EXPECT_EQ(cache.frameCount(), 3u);  // a2 under both its names, and b1
  EXPECT_EQ(cache.findSpriteFrame("a2-alias"), held);
  EXPECT_FALSE(cache.findSpriteFrame("a1"));
  cache.addSpriteFramesWithFile("sheets/a.plist");
  // The same object as before: loading again must not replace a frame that sprites may be showing.
  EXPECT_EQ(cache.findSpriteFrame("a2"), held);
  EXPECT_TRUE(cache.findSpriteFrame("a1"));

  // Textures follow: one held by a live frame stays, the other goes once its frame has gone.
  b1.reset();
  // Frames go before textures, because a frame keeps its texture in use. This drops b1, and a1
  // once more, while held keeps a2 and through it sheets/fruit.png.
  cache.removeUnusedSpriteFrames();
  TextureCache::instance().removeUnusedTextures();
  EXPECT_EQ(TextureCache::instance().textureCount(), 1u);
  EXPECT_TRUE(TextureCache::instance().textureForName("sheets/fruit.png"));
  EXPECT_TRUE(lines_.empty());
}

}  // namespace
}  // namespace rex
