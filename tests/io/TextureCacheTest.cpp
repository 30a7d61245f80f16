// SPDX-License-Identifier: MIT
#include "IoFixture.h"

namespace rex {
namespace {

using TextureCacheTest = test::IoFixture;

TEST_F(TextureCacheTest, LoadsOncePerNameAndLogsWhatIsMissing) {
  writePng("img/a.png", 2, 1, {1, 2, 3, 255, 4, 5, 6, 255});
  auto& cache = TextureCache::instance();
  auto a = cache.addImage("img/a.png");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->name(), "img/a.png");
  EXPECT_EQ(cache.addImage("img/a.png"), a);

  writeFile("img/text.png", "words");
  const std::pair<const char*, const char*> cases[] = {
      {"img/none.png", "TEXTURE: cannot load img/none.png"},
      {"img/text.png", "TEXTURE: cannot load img/text.png (unknown image type)"},
  };
  for (auto& [name, line] : cases) {
    lines_.clear();
    EXPECT_FALSE(cache.addImage(name));
    EXPECT_EQ(lines_, std::vector<std::string>{line});
  }
  EXPECT_EQ(cache.textureCount(), 1u);
}

TEST_F(TextureCacheTest, NamesThatClimbOutOfTheResourcesAreRefused) {
  writePng("img/a.png", 2, 1, {1, 2, 3, 255, 4, 5, 6, 255});
  // The same file, named from the working folder: it exists, but not inside the resources.
  std::string climbing = std::filesystem::relative(path("img/a.png")).string();
  ASSERT_NE(climbing.find(".."), std::string::npos) << climbing;
  EXPECT_EQ(FileUtils::instance().fullPathForFilename(climbing), "");
  EXPECT_FALSE(TextureCache::instance().addImage(climbing));
  ASSERT_FALSE(lines_.empty());
  EXPECT_NE(lines_[0].find("leaves the resource folder"), std::string::npos);

  for (const char* bad : {"/etc/hostname", "../x.png", "img/../../x.png", ""})
    EXPECT_FALSE(FileUtils::isResourceName(bad)) << bad;
  for (const char* good : {"img/a.png", "YK_correct_ braces1.png", "a..b.png"})
    EXPECT_TRUE(FileUtils::isResourceName(good)) << good;
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesStillHeld) {
  for (const char* name : {"a.png", "b.png", "c.png"}) writePng(name, 1, 1, {9, 9, 9, 255});
  auto& cache = TextureCache::instance();
  RefPtr<Texture2D> held = cache.addImage("b.png");
  cache.addImage("a.png");
  cache.addImage("c.png");
  auto frame = SpriteFrame::createWithTexture(cache.addImage("c.png"));
  ASSERT_EQ(cache.textureCount(), 3u);

  cache.removeUnusedTextures();
  EXPECT_EQ(cache.textureCount(), 2u);
  EXPECT_FALSE(cache.textureForName("a.png"));
  EXPECT_EQ(cache.textureForName("b.png"), held);
  EXPECT_EQ(cache.textureForName("c.png").get(), frame->texture());

  // Forgetting everything leaves users with working textures; a new load is a new texture.
  cache.removeAllTextures();
  EXPECT_EQ(cache.textureCount(), 0u);
  EXPECT_EQ(held->pixelsWide(), 1);
  EXPECT_NE(cache.addImage("b.png"), held);
}

}  // namespace
}  // namespace rex
