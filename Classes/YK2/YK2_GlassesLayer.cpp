// SPDX-License-Identifier: MIT
#include "YK2/YK2_GlassesLayer.h"

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "base/Random.h"
#include "core/Touch.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
const Vec2 kDeskAt(568, 256);
const Vec2 kFrameAt(569, 369);
const Vec2 kBoxAt(568, 113);
const Vec2 kBoxLensAt[] = {{377, 113}, {568, 113}, {751, 113}};
const Vec2 kLeftSpot(304, 430), kRightSpot(816, 430);  // the views stand here too
// Where a lens sits in the left and the right hole, by frame shape.
const Vec2 kRoundHoles[] = {{314, 411}, {820, 411}};
const Vec2 kHeartHoles[] = {{284, 406}, {851, 406}};
constexpr int kViewZ = 10, kDraggedZ = 11, kPlacedZ = 2;

constexpr const char* kTakeSound = "mp3/YK2/YK2_glassUp_sound.mp3";
constexpr const char* kClinkSound = "mp3/YK2/YK2_glassIn_sound.mp3";
constexpr const char* kSharpSound = "mp3/YK2/YK2_right2_sound.mp3";
constexpr const char* kTryAgainSound = "mp3/YK2/YK2_least_sound.mp3";

// The sharpness a lens can give, before shuffling: one lens makes an eye see sharply.
constexpr int kSharpnessValues[] = {1, 2, 4};

RefPtr<FiniteTimeAction> twice(std::vector<RefPtr<FiniteTimeAction>> steps) {
  return Repeat::create(Sequence::create(std::move(steps)), 2);
}
}  // namespace

bool YK2_GlassesLayer::init() {
  if (!MiniGameLayer::init()) return false;
  eyes_[0] = {kLeftViewTag, kLeftSpot, false};
  eyes_[1] = {kRightViewTag, kRightSpot, true};
  dealSharpness();
  return true;
}

// Keys "1".."3" and values 1, 2, 4 shuffled, once for the right eye and again for the left.
void YK2_GlassesLayer::dealSharpness() {
  std::vector<int> lenses{1, 2, 3};
  std::vector<int> values(std::begin(kSharpnessValues), std::end(kSharpnessValues));
  for (Eye* eye : {&eyes_[1], &eyes_[0]}) {
    randomlySort(lenses);
    randomlySort(values);
    for (size_t i = 0; i < lenses.size(); ++i) eye->sharpness[lenses[i] - 1] = values[i];
  }
}

void YK2_GlassesLayer::onEnter() {
  MiniGameLayer::onEnter();
  addSprite("YK2_glasses_bg.png", visibleCentre());
  uint32_t r = rex::random().arc4random();
  shape_ = r % 2 == 0 ? "circul" : "heart";
  addSprite("Yk2_glasses_desk.png", kDeskAt);
  addSprite("YK2_glasses_frame" + std::to_string((r & 1) + 1) + ".png", kFrameAt);
  picture_ = static_cast<int>(rex::random().arc4random() % kPictures) + 1;
  for (const Eye& eye : eyes_) {
    if (Sprite* view = addSprite(viewImage(kBlurred), eye.spot, kViewZ, eye.viewTag))
      view->setUserInt(kBlurred);
  }
  addSprite("Yk2_glasses_box.png", kBoxAt);
  for (int n = 1; n <= kLensCount; ++n)
    addSprite("YK2_glasses_L" + shape_ + std::to_string(n) + ".png", kBoxLensAt[n - 1], 0,
              kFirstBoxLensTag + n - 1);
  addBackButton();
  setTouchEnabled(true);
}

std::string YK2_GlassesLayer::viewImage(int sharpness) const {
  return "YK2_glasses_obj" + std::to_string(picture_) + "." + std::to_string(sharpness) + ".png";
}

void YK2_GlassesLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
  if (touches.empty()) return;
  Vec2 p = touchPoint(touches.front());
  if (touchEndsAtBackButton(p)) return;
  takeLens(p);
}

void YK2_GlassesLayer::takeLens(Vec2 p) {
  // One lens at a time (a second finger would leave the first lens stranded in the air), and
  // none once both eyes see sharply.
  if (grabbed_ || bothSharp()) return;
  for (int n = 1; n <= kLensCount; ++n) {
    Node* boxLens = getChildByTag(kFirstBoxLensTag + n - 1);
    if (!boxLens || !boxLens->boundingBox().containsPoint(p)) continue;
    Sprite* lens = addSprite("YK2_glasses_" + shape_ + std::to_string(n) + ".png", p, kDraggedZ);
    if (!lens) return;
    lens->setUserInt(n);
    grabbed_ = lens;
    clinked_ = nullptr;
    AudioEngine::instance().playEffect(kTakeSound);
    return;
  }
}

void YK2_GlassesLayer::onTouchesMoved(const std::vector<Touch*>& touches) {
  if (touches.empty() || !grabbed_) return;
  moveLens(touchPoint(touches.front()));
}

void YK2_GlassesLayer::moveLens(Vec2 p) {
  grabbed_->setPosition(p);
  Rect box = grabbed_->boundingBox();
  for (Eye& eye : eyes_) {
    if (!box.containsPoint(eye.spot)) continue;
    serve(eye);
    return;
  }
  clinked_ = nullptr;
}

void YK2_GlassesLayer::serve(Eye& eye) {
  auto* view = static_cast<Sprite*>(getChildByTag(eye.viewTag));
  if (!view) return;
  // A sharp eye keeps its lens: the dragged one only clinks on it, once while it stays there
  // (every finger move would otherwise start the clink again, a buzz).
  if (view->userInt() == kSharp) {
    if (clinked_ != &eye) AudioEngine::instance().playEffect(kClinkSound);
    clinked_ = &eye;
    return;
  }
  AudioEngine::instance().playEffect(kClinkSound);
  Sprite* lens = grabbed_;
  grabbed_ = nullptr;
  lens->setPosition(holeOf(eye));
  lens->setFlippedX(eye.mirrored);
  reorderChild(lens, kPlacedZ);
  if (eye.lens) eye.lens->removeFromParent();
  eye.lens = lens;

  int sharpness = eye.sharpness[lens->userInt() - 1];
  showView(view, sharpness);
  if (sharpness == kSharp) {
    AudioEngine::instance().playEffect(kSharpSound);
    view->runAction(
        Sequence::create({DelayTime::create(0.5f), FadeIn::create(0.5f),
                          twice({ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.1f, 1.0f),
                                 ScaleTo::create(0.1f, 0.8f), ScaleTo::create(0.1f, 1.0f)})}));
    if (++sharpCount_ == 2) after(2.0f, [this] { gameCompleted(); });
  } else {
    view->runAction(
        Sequence::create({DelayTime::create(0.5f), FadeIn::create(0.5f),
                          twice({RotateTo::create(0.05f, -20), RotateTo::create(0.05f, 0),
                                 RotateTo::create(0.05f, 20), RotateTo::create(0.05f, 0)})}));
    after(1.0f, [this] { test(); });
  }
}

// The picture of that sharpness, hidden until the lens has settled; a view still pulsing or
// wobbling from the lens before starts upright and at its size.
void YK2_GlassesLayer::showView(Sprite* view, int sharpness) {
  view->stopAllActions();
  view->setRotation(0);
  view->setScale(1.0f);
  view->setUserInt(sharpness);
  view->setOpacity(0);
  showImage(view, viewImage(sharpness));
}

Vec2 YK2_GlassesLayer::holeOf(const Eye& eye) const {
  const Vec2* holes = shape_ == "circul" ? kRoundHoles : kHeartHoles;
  return holes[eye.mirrored ? 1 : 0];
}

void YK2_GlassesLayer::test() {
  AudioEngine::instance().playEffect(kTryAgainSound);
}

void YK2_GlassesLayer::onTouchesEnded(const std::vector<Touch*>& /*touches*/) {
  dropLens();
}

// A touch taken away (the game going to the background) lets go as a lifted finger does.
void YK2_GlassesLayer::onTouchesCancelled(const std::vector<Touch*>& /*touches*/) {
  dropLens();
}

void YK2_GlassesLayer::dropLens() {
  if (grabbed_) grabbed_->removeFromParent();
  grabbed_ = nullptr;
  clinked_ = nullptr;
}
