// SPDX-License-Identifier: MIT
#include "CompletedLayer.h"

#include <string>

#include "GameManager.h"
#include "LayerFactory.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "core/Director.h"
#include "io/SpriteFrameCache.h"
#include "io/TextureCache.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
// Builds the overlay as the layer enters and releases its sheet as it leaves. The sheet is loaded
// first because the glow, the rays and the dinosaurs of the other departments are looked up in it
// by frame name. Each picture is optional: one that cannot be created is left out and the rest
// still show.
constexpr int kCheckUpDepartment = 8;
constexpr int kGlowZ = 0, kRaysZ = 98, kDinosaurZ = 99;
}  // namespace

RefPtr<CompletedLayer> CompletedLayer::create() {
  return createLayer<CompletedLayer>();
}

void CompletedLayer::onEnter() {
  Layer::onEnter();
  Size size = Director::instance().visibleSize();
  Vec2 origin = Director::instance().visibleOrigin();
  Vec2 centre = origin + Vec2(size.width, size.height) * 0.5f;
  SpriteFrameCache::instance().addSpriteFramesWithFile(kSheet);
  addGlow(centre);
  // Both wheels use the same frame; at 30 and 20 degrees a second a full turn takes 12 and 18
  // seconds, so they drift apart.
  addRays(centre, 3.0f, 30);
  addRays(centre, 0.8f, 20);
  addDinosaur(centre);
  AudioEngine::instance().playEffect(kSound);
}

void CompletedLayer::addGlow(Vec2 centre) {
  auto glow = Sprite::createWithSpriteFrameName("Encourage_bg2_hd.png");
  if (!glow) return;
  glow->setPosition(centre);
  glow->setOpacity(0);
  glow->setScale(35);
  addChild(glow, kGlowZ);
  glow->runAction(FadeIn::create(0.3f));
}

void CompletedLayer::addRays(Vec2 centre, float scale, float degreesPerSecond) {
  auto rays = Sprite::createWithSpriteFrameName("Encourage_bg_hd.png");
  if (!rays) return;
  rays->setPosition(centre);
  rays->setScale(scale);
  addChild(rays, kRaysZ);
  rays->runAction(RepeatForever::create(RotateBy::create(1.0f, degreesPerSecond)));
}

void CompletedLayer::addDinosaur(Vec2 centre) {
  GameManager* registry = GameManager::shareGameManger();
  RefPtr<Sprite> dinosaur;
  // The check-up shows the dinosaur its game picked, as a picture of its own.
  if (registry->gameIndex() == kCheckUpDepartment) {
    // A dinoID of 2 loads the file Encourage_dinosaur2_hd.png, while the other branch looks up a
    // name of the same form in the sheet.
    dinosaur =
        Sprite::create("Encourage_dinosaur" + std::to_string(registry->dinoID()) + "_hd.png");
  } else {
    dinosaur = Sprite::createWithSpriteFrameName("Encourage_dinosaur" +
                                                 std::to_string(registry->gameIndex()) + "_hd.png");
  }
  if (!dinosaur) return;
  dinosaur->setPosition(centre);
  // Starts invisible and turned by 150 degrees; growing and turning upright then share the same
  // half second.
  dinosaur->setScale(0);
  dinosaur->setRotation(150);
  addChild(dinosaur, kDinosaurZ);
  dinosaur->runAction(
      Sequence::create({Spawn::create({RotateTo::create(0.5f, 0), ScaleTo::create(0.5f, 1.0f)}),
                        DelayTime::create(2.0f)}));
}

void CompletedLayer::onExit() {
  // The frames go before the sweep, since a cached frame would keep its texture in use.
  SpriteFrameCache::instance().removeSpriteFramesFromFile(kSheet);
  TextureCache::instance().removeUnusedTextures();
  Layer::onExit();
}
