// SPDX-License-Identifier: MIT
#include "DoorLayer.h"

#include "LayerFactory.h"
#include "SecondScene.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "core/Director.h"
#include "io/TextureCache.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
// The sound starts 0.2 s after the leaves begin to move: they wait 0.3 s, the sound 0.5 s.
constexpr float kSoundDelaySeconds = 0.5f;
constexpr float kLeafDelaySeconds = 0.3f;
constexpr float kLeafOpenSeconds = 2.0f;
constexpr float kLeafTravel = 300;      // a leaf's centre lies this far from the middle when shut
constexpr float kRightLeafOverlap = 3;  // the right leaf covers the left one's edge when shut
}  // namespace

RefPtr<DoorLayer> DoorLayer::create() {
  return createLayer<DoorLayer>();
}

// With a visible width of 1136 and an origin of 0, the left leaf starts at x = 268 and ends at
// -300, and the right one starts at 865 and ends at 1436. A leaf that could not be made is left
// out, and the rest still runs.
bool DoorLayer::init() {
  auto& director = Director::instance();
  visibleSize_ = director.visibleSize();
  visibleOrigin_ = director.visibleOrigin();
  const float w = visibleSize_.width, ox = visibleOrigin_.x;
  const float y = visibleOrigin_.y + visibleSize_.height * 0.5f;

  auto left = SecondScene::makeLeaf(true);
  auto right = SecondScene::makeLeaf(false);
  if (left) {
    left->setPosition(ox + w * 0.5f - kLeafTravel, y);
    addChild(left);
  }
  if (right) {
    right->setPosition(ox + w * 0.5f + kLeafTravel - kRightLeafOverlap, y);
    addChild(right);
  }
  // This runs on the layer and not on a leaf, so the sound plays even when both leaves are
  // missing.
  runAction(Sequence::create(
      {DelayTime::create(kSoundDelaySeconds), CallFunc::create([this] { playMusic(); })}));
  // The layer goes as the right leaf arrives out of sight (also when a leaf's picture is missing).
  runAction(Sequence::create({DelayTime::create(kLeafDelaySeconds + kLeafOpenSeconds),
                              CallFunc::create([this] { remove(); })}));
  // Both leaves finish at 0.3 + 2.0 = 2.3 s, the moment the layer is removed. They differ in the
  // ease value, 2 here and 3 on the right, so they do not move in step on the way.
  if (left) {
    left->runAction(Sequence::create(
        {DelayTime::create(kLeafDelaySeconds),
         EaseOut::create(MoveTo::create(kLeafOpenSeconds, Vec2(ox - kLeafTravel, y)), 2)}));
  }
  if (right) {
    right->runAction(Sequence::create(
        {DelayTime::create(kLeafDelaySeconds),
         EaseOut::create(MoveTo::create(kLeafOpenSeconds, Vec2(ox + w + kLeafTravel, y)), 3)}));
  }
  return true;
}

void DoorLayer::playMusic() {
  AudioEngine::instance().playEffect(SecondScene::kDoorSound);
}

// The parent may hold the last reference to the layer, so nothing may touch a member after this
// call.
void DoorLayer::remove() {
  removeFromParent(true);
}

void DoorLayer::onExit() {
  TextureCache::instance().removeUnusedTextures();
  Layer::onExit();
}
