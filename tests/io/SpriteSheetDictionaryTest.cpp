// SPDX-License-Identifier: MIT
// A sprite sheet already in memory: its frames come from the texture given, not the one its
// metadata names, and go again by that texture's name.
#include "IoFixture.h"
#include "io/PlistReader.h"

namespace rex {
namespace {

class SpriteSheetDictionaryTest : public test::IoFixture {};

ValueMap sheet(const std::string& secondFrame) {
  return PlistReader::parse(
             "<plist><dict><key>frames</key><dict>"
             "<key>a.png</key><dict><key>frame</key><string>{{0,0},{2,3}}</string>"
             "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
             "<key>sourceSize</key><string>{2,3}</string></dict>"
             "<key>b.png</key><dict><key>frame</key><string>" +
             secondFrame +
             "</string><key>offset</key><string>{1,0}</string><key>rotated</key><true/>"
             "<key>sourceSize</key><string>{5,2}</string></dict>"
             "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
             "<key>textureFileName</key><string>elsewhere.png</string></dict></dict></plist>")
      .asMap();
}

TEST_F(SpriteSheetDictionaryTest, FramesComeFromTheTextureGivenAndGoByItsName) {
  writePng("atlas.png", 8, 8, std::vector<uint8_t>(8 * 8 * 4, 200));
  auto& cache = SpriteFrameCache::instance();
  cache.addSpriteFramesWithDictionary(sheet("{{4,0},{3,2}}"), "atlas.png");
  EXPECT_EQ(lines_, std::vector<std::string>{});
  RefPtr<SpriteFrame> a = cache.findSpriteFrame("a.png"), b = cache.findSpriteFrame("b.png");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->texture(), TextureCache::instance().textureForName("atlas.png").get());
  EXPECT_EQ(b->rect(), Rect(4, 0, 3, 2));
  EXPECT_TRUE(b->rotated());
  EXPECT_EQ(b->originalSize(), Size(5, 2));

  cache.removeSpriteFramesFromFile("atlas.png");
  EXPECT_EQ(cache.findSpriteFrame("a.png"), nullptr);
  EXPECT_EQ(cache.findSpriteFrame("b.png"), nullptr);

  // Turned, the 3x2 frame covers 2x3 pixels: from x 4 it fits the 8x8 texture, from x 7 it does
  // not, and then nothing of the sheet is added.
  cache.addSpriteFramesWithDictionary(sheet("{{7,0},{3,2}}"), "atlas.png");
  EXPECT_EQ(cache.findSpriteFrame("a.png"), nullptr);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_NE(lines_[0].find("atlas.png is malformed"), std::string::npos) << lines_[0];
}

// Found by the sprite-sheet fuzz target: a format number beyond an int's range was converted to
// an int before it was checked (undefined behaviour).
TEST_F(SpriteSheetDictionaryTest, AFormatThatIsNoSmallWholeNumberIsUnknown) {
  writePng("atlas.png", 8, 8, std::vector<uint8_t>(8 * 8 * 4, 200));
  for (const char* format : {"3111111111", "-1e40", "1e40", "2.5", "4", "-0.5"}) {
    lines_.clear();
    SpriteFrameCache::instance().addSpriteFramesWithDictionary(
        PlistReader::parse(std::string("<plist><dict><key>frames</key><dict><key>a.png</key>"
                                       "<dict><key>frame</key><string>{{0,0},{2,2}}</string>"
                                       "</dict></dict><key>metadata</key><dict><key>format</key>"
                                       "<integer>") +
                           format + "</integer></dict></dict></plist>")
            .asMap(),
        "atlas.png");
    EXPECT_EQ(SpriteFrameCache::instance().findSpriteFrame("a.png"), nullptr) << format;
    EXPECT_EQ(lines_, std::vector<std::string>{"SPRITEFRAME: atlas.png is malformed: unknown "
                                               "format \"" +
                                               std::string(format) + "\""});
  }
}

}  // namespace
}  // namespace rex
