// SPDX-License-Identifier: MIT
#include "TitleRex.h"

#include <vector>

#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "io/TextureCache.h"
#include "layout/title_rex.h"
#include "scene/Sprite.h"

using namespace rex;
namespace L = layout::title_rex;

namespace {
constexpr float kBreathHeight = 1.025f;  // his height at the top of a breath, feet still
constexpr float kEase = 2;
// From the arm's drawn place: out, away from his head, and only a little back over it.
constexpr float kSwingOutDegrees = 14, kSwingBackDegrees = -3;
constexpr float kSwingSeconds = 1.1f;
constexpr float kRestAfterWaving = 2.5f;
constexpr float kClosedSeconds = 0.15f;  // a blink: long enough to see, short enough to be one

RefPtr<ActionInterval> eased(RefPtr<ActionInterval> action) {
  return EaseInOut::create(std::move(action), kEase);
}

RefPtr<FiniteTimeAction> shows(Sprite* rex, RefPtr<Texture2D> picture) {
  return CallFunc::create([rex, picture] { rex->setTexture(picture); });
}
}  // namespace

Sprite* TitleRex::addTo(Node* background) {
  if (!background) return nullptr;
  RefPtr<Sprite> rex = Sprite::create(kImage);
  if (!rex) return nullptr;
  rex->setAnchorPoint(
      {L::kRexFeetInPicture.x / L::kRexSize.x, L::kRexFeetInPicture.y / L::kRexSize.y});
  rex->setPosition(L::kRexFeet);
  background->addChild(rex, 0, kTag);
  breathe(rex.get());
  if (RefPtr<Sprite> arm = Sprite::create(kArmImage)) {
    arm->setPosition(L::kShoulder);
    rex->addChild(arm, 0, kArmTag);
    wave(arm.get());
  }
  blink(rex.get());
  return rex.get();
}

void TitleRex::breathe(Sprite* rex) {
  float half = kBreathSeconds / 2;
  rex->runAction(RepeatForever::create(Sequence::create(
      {eased(ScaleTo::create(half, 1, kBreathHeight)), eased(ScaleTo::create(half, 1, 1))})));
}

void TitleRex::wave(Sprite* arm) {
  // Two slow swings out and back, then the arm rests where it is drawn for a while.
  auto out = [] { return eased(RotateTo::create(kSwingSeconds / 2, kSwingOutDegrees)); };
  auto in = [] { return eased(RotateTo::create(kSwingSeconds / 2, kSwingBackDegrees)); };
  arm->runAction(RepeatForever::create(
      Sequence::create({out(), in(), out(), in(), eased(RotateTo::create(kSwingSeconds / 2, 0)),
                        DelayTime::create(kRestAfterWaving)})));
}

void TitleRex::blink(Sprite* rex) {
  // The same picture with his eyes closed, of the same size: the texture alone changes.
  RefPtr<Texture2D> open(rex->texture());
  RefPtr<Texture2D> closed = TextureCache::instance().addImage(kBlinkImage);
  if (!open || !closed) return;
  std::vector<RefPtr<FiniteTimeAction>> steps;
  auto blinkAfter = [&](float seconds) {
    steps.push_back(DelayTime::create(seconds));
    steps.push_back(shows(rex, closed));
    steps.push_back(DelayTime::create(kClosedSeconds));
    steps.push_back(shows(rex, open));
  };
  // Now and then, not on a beat: a blink, a longer look, a double blink.
  blinkAfter(2.6f);
  blinkAfter(4.3f);
  blinkAfter(0.2f);
  rex->runAction(RepeatForever::create(Sequence::create(std::move(steps))));
}
