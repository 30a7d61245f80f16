// SPDX-License-Identifier: MIT
#include "IoFixture.h"
#include "core/Director.h"
#include "core/TransitionCrossFade.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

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

// A picture dropped as unused and asked for again soon comes back decoded, without reading its
// file again; one never decoded, or pushed out by later ones past the budget, is loaded afresh.
TEST_F(TextureCacheTest, RecentlyDroppedPicturesComeBackWithoutDecodingAgain) {
  auto& cache = TextureCache::instance();
  // Pictures of a quarter of the budget each: the fifth dropped pushes the first out.
  const int w = 1024, h = int(TextureCache::kRecentBytes / 4 / 4 / 1024);
  std::vector<Texture2D*> seen;
  for (int i = 0; i < 5; ++i) {
    std::string name = "p" + std::to_string(i) + ".png";
    writePng(name, w, h, std::vector<uint8_t>(size_t(w) * h * 4, 200));
    RefPtr<Texture2D> t = cache.addImage(name);
    t->pixels();
    seen.push_back(t.get());
    t = nullptr;
    cache.removeUnusedTextures();
    EXPECT_FALSE(cache.textureForName(name)) << "dropped pictures are out of sight";
  }
  for (int i = 1; i < 5; ++i) {
    RefPtr<Texture2D> back = cache.addImage("p" + std::to_string(i) + ".png");
    EXPECT_EQ(back.get(), seen[size_t(i)]) << i;
    EXPECT_TRUE(back->isDecoded()) << i;
  }
  EXPECT_FALSE(cache.addImage("p0.png")->isDecoded()) << "pushed out: loaded afresh";

  writePng("never.png", 1, 1, {1, 1, 1, 255});
  cache.addImage("never.png");
  cache.removeUnusedTextures();
  EXPECT_FALSE(cache.addImage("never.png")->isDecoded());
  cache.removeAllTextures();
  EXPECT_FALSE(cache.addImage("p1.png")->isDecoded()) << "forgetting everything forgets these too";
}

// A screen drops unused textures as it leaves, while its own sprites still hold its pictures:
// once the change is over and the screen gone, its pictures go too, the new screen's stay.
class PurgingScreen : public Layer {
 public:
  explicit PurgingScreen(const char* image) { addChild(Sprite::create(image)); }
  void onExit() override {
    TextureCache::instance().removeUnusedTextures();
    Layer::onExit();
  }
};

TEST_F(TextureCacheTest, APurgeAskedByALeavingScreenTakesItsPicturesOnceItIsGone) {
  for (const char* name : {"old.png", "new.png"}) writePng(name, 1, 1, {9, 9, 9, 255});
  auto& cache = TextureCache::instance();
  auto& director = Director::instance();
  auto screen = [](const char* image) {
    auto scene = Scene::create();
    scene->addChild(makeRef<PurgingScreen>(image));
    return scene;
  };
  for (bool crossFade : {false, true}) {
    SCOPED_TRACE(crossFade ? "cross-fade" : "plain replacement");
    director.reset();
    director.runWithScene(screen("old.png"));
    RefPtr<Scene> next = screen("new.png");
    director.replaceScene(crossFade ? RefPtr<Scene>(TransitionCrossFade::create(0.5f, next))
                                    : next);
    next = nullptr;
    for (int i = 0; i < 40; ++i) director.mainLoop(1.0f / 60);
    EXPECT_FALSE(cache.textureForName("old.png"));
    EXPECT_TRUE(cache.textureForName("new.png"));
  }
  director.reset();
}

}  // namespace
}  // namespace rex
