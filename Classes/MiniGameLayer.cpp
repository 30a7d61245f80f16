// SPDX-License-Identifier: MIT
#include "MiniGameLayer.h"

#include "CompletedLayer.h"
#include "YK_MainLayer.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "core/Director.h"
#include "core/Transition.h"
#include "io/TextureCache.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
constexpr float kPulseSeconds = 0.2f;
constexpr float kBackToDepartmentSeconds = 0.5f;
constexpr float kOverlaySeconds = 2.5f;  // the overlay shows this long before the game leaves
}  // namespace

bool MiniGameLayer::init() {
  recordVisibleArea();
  setKeypadEnabled(true);
  return true;
}

void MiniGameLayer::recordVisibleArea() {
  visibleSize_ = Director::instance().visibleSize();
  visibleOrigin_ = Director::instance().visibleOrigin();
}

void MiniGameLayer::addBackButton() {
  if (auto back = Sprite::create(kBackImage)) {
    back->setPosition(visibleOrigin_.x + 60, visibleOrigin_.y + visibleSize_.height - 60);
    addChild(back, frame_.backButtonZOrder, frame_.backButtonTag);
  }
}

bool MiniGameLayer::touchEndsAtBackButton(Vec2 p) {
  Node* back = getChildByTag(frame_.backButtonTag);
  if (!back || !back->boundingBox().containsPoint(p)) return false;
  setTouchEnabled(false);
  AudioEngine::instance().playEffect(kButtonSound);
  back->runAction(
      Sequence::create({ScaleTo::create(kPulseSeconds, 1.1f), ScaleTo::create(kPulseSeconds, 1.0f),
                        CallFunc::create([this] { goBack(BoxedInt::create(kLeft)); })}));
  return !frame_.touchGoesOnAfterBack;
}

void MiniGameLayer::keyBackClicked() {
  goBack(BoxedInt::create(kLeft));
}

void MiniGameLayer::goBack(RefPtr<BoxedInt> reason) {
  // The back key, the back button's pulse and the completion's delay may all ask; one leaves.
  if (leaving_) return;
  leaving_ = true;
  int entryReason = reason ? reason->value() : kLeft;
  Director::instance().replaceScene(TransitionCrossFade::create(
      kBackToDepartmentSeconds, YK_MainLayer::sceneWithID(entryReason)));
}

void MiniGameLayer::gameCompleted() {
  if (frame_.applauseOnCompletion) AudioEngine::instance().playEffect(kApplause);
  setTouchEnabled(false);
  if (auto overlay = CompletedLayer::create()) addChild(overlay, frame_.overlayZOrder);
  runAction(Sequence::create({DelayTime::create(kOverlaySeconds),
                              CallFunc::create([this] { goBack(BoxedInt::create(kCompleted)); })}));
}

void MiniGameLayer::onExit() {
  TextureCache::instance().removeUnusedTextures();
  Layer::onExit();
}

void MiniGameLayer::eyeMove(Node* firstPupil, Node* secondPupil) {
  auto step = [] { return float(int(rex::random().arc4random() % 3) * 10 - 10); };
  float dx = step();
  float dy = step();
  for (Node* pupil : {firstPupil, secondPupil}) {
    if (!pupil) continue;
    Vec2 home = pupil->position();
    pupil->runAction(Sequence::create({MoveTo::create(0.3f, home + Vec2(dx, dy)),
                                       DelayTime::create(0.6f), MoveTo::create(0.3f, home)}));
  }
}

void MiniGameLayer::eyeMove1(Vec2 p, Node* pupil, Vec2 rest) {
  if (!pupil) return;
  float d = p.distance(pupil->position());
  if (d == 0) return;
  pupil->setPosition(rest + (p - rest) * (10 / d));
}
