// SPDX-License-Identifier: MIT
#include "ParentScene.h"

#include <string>

#include "Bleed.h"
#include "HostCalls.h"
#include "LayerFactory.h"
#include "Navigation.h"
#include "VisibleRect.h"
#include "audio/AudioEngine.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "core/Transition.h"
#include "io/TextureCache.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
// Builds the parents' page and turns its touches into links or a way back to the title. The cancel
// button hangs on the layer at the screen's corner, while tiles and social buttons are children of
// the background and are found again by tag. onTouchBegan tries cancel first, then the page.
// Cancel and the back key meet in goBack, where leaving_ lets only the first request start the
// transition.
constexpr float kToTitleSeconds = 0.5f;
constexpr Color3B kWhite{255, 255, 255};
constexpr int kTileColumns = 4;  // a fifth tile would start a new row
// The touch test tries tile numbers 1 to 17; a number with no tile on the page is skipped.
constexpr int kLastTileLink = 17;
}  // namespace

RefPtr<ParentScene> ParentScene::create() {
  return createLayer<ParentScene>();
}

RefPtr<Scene> ParentScene::scene() {
  return sceneWithLayer<ParentScene>();
}

bool ParentScene::init() {
  setKeypadEnabled(true);
  auto background = Sprite::create("bg.png");
  if (background) {
    background->setPosition(VisibleRect::center());
    // The page's buttons are laid out by its 1136 x 640 size: its bleed is a picture of its own.
    Bleed::addBehind(*background, "bg_bleed.png");
    addChild(background, 0, kBackgroundTag);
  }
  addCancelButton();
  // Without the background there is nothing to hang these on, but the page still opens with its
  // cancel button.
  if (background) {
    addSocialButtons(background);
    addTiles(background);
  }
  setTouchMode(TouchMode::OneByOne);
  setTouchPriority(0);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

void ParentScene::addCancelButton() {
  auto cancel = Sprite::create("parentCancel.png");
  if (!cancel) return;
  const Vec2 corner = VisibleRect::rightTop();
  const Size size = cancel->contentSize();
  // The position is the sprite's centre, so half its size inward puts its edges on the screen's
  // top right corner.
  cancel->setPosition(corner.x - size.width * 0.5f, corner.y - size.height * 0.5f);
  addChild(cancel, 0, kCancelTag);
}

void ParentScene::addSocialButtons(Node* background) {
  const Size area = background->contentSize();
  auto first = Sprite::create("facebookBtn.png");
  // The second button is placed from the first, so without the first neither is added.
  if (!first) return;
  first->setPosition(area.width * 0.78f, area.height * 0.57f);
  background->addChild(first, 0, kFirstSocialTag);
  if (auto second = Sprite::create("twitterBtn.png")) {
    second->setPosition(first->position().x, first->position().y - second->contentSize().height);
    background->addChild(second, 0, kSecondSocialTag);
  }
}

void ParentScene::addTiles(Node* background) {
  const Size area = background->contentSize();
  for (int k = 0; k < kTileCount; ++k) {
    // Tile k shows picture k + 2 and answers as link k + 1: the first is "aa2.png" with link 1.
    auto tile = Sprite::create("aa" + std::to_string(k + 2) + ".png");
    if (!tile) continue;
    const Size size = tile->contentSize();
    // Tile 5 would fall in column 1 of row 1, both counted from zero.
    const int column = k % kTileColumns, row = k / kTileColumns;
    // The step between tiles is the tile's own size, so they touch; the 5 shifts the whole grid
    // and is not a gap.
    tile->setPosition(area.width * 0.2f + column * size.width + 5,
                      area.height * 0.65f - row * size.height);
    background->addChild(tile, 0, kTileTagBase + 1 + k);
  }
}

bool ParentScene::onTouchBegan(Touch* touch) {
  const Vec2 p = touch->location();
  // The page is tested only when cancel was missed. A touch that hits neither returns false and is
  // not claimed.
  return touchCancel(p) || touchGameTag(p);
}

bool ParentScene::touchCancel(Vec2 p) {
  Node* cancel = getChildByTag(kCancelTag);
  if (!cancel || !cancel->boundingBox().containsPoint(p)) return false;
  // Repeated touches during the fade are still claimed but stay silent.
  if (!leaving_) AudioEngine::instance().playEffect(kButtonSound);
  goBack();
  return true;
}

bool ParentScene::touchGameTag(Vec2 p) {
  Node* background = getChildByTag(kBackgroundTag);
  if (!background) return false;
  // Everything on the page is a child of the background, so it is tested in its space.
  const Vec2 local = background->convertToNodeSpace(p);
  // Zero means nothing was hit, so link numbers start at 1; the loop condition also uses it to
  // stop at the first tile found.
  int link = 0;
  for (int n = 1; n <= kLastTileLink && !link; ++n) {
    Node* tile = background->getChildByTag(kTileTagBase + n);
    if (tile && tile->boundingBox().containsPoint(local)) {
      link = n;
      AudioEngine::instance().playEffect(kButtonSound);
    }
  }
  // A later match wins, so one touch opens one link; each matching element still sounds.
  for (auto [tag, number] : {std::pair{kFirstSocialTag, kFirstSocialLink},
                             std::pair{kSecondSocialTag, kSecondSocialLink}}) {
    Node* button = background->getChildByTag(tag);
    if (button && button->boundingBox().containsPoint(local)) {
      link = number;
      AudioEngine::instance().playEffect(kButtonSound);
    }
  }
  if (!link) return false;
  HostCalls::openUrl(link);
  return true;
}

void ParentScene::keyBackClicked() {
  // When press() returns false nothing happens yet; onEnterTransitionDidFinish asks release() once
  // the page has fully arrived, and may go back then.
  if (back_.press()) goBack();
}

void ParentScene::onEnterTransitionDidFinish() {
  Layer::onEnterTransitionDidFinish();
  if (back_.release()) goBack();
}

void ParentScene::goBack() {
  // The page stays alive during the 0.5 s fade, so a second cancel or back press would otherwise
  // replace the scene again.
  if (leaving_) return;
  leaving_ = true;
  Director::instance().replaceScene(
      TransitionFade::create(kToTitleSeconds, Navigation::title(), kWhite));
}

void ParentScene::onExit() {
  TextureCache::instance().removeUnusedTextures();
  Layer::onExit();
}
