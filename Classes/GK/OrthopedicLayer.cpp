// SPDX-License-Identifier: MIT
#include "GK/OrthopedicLayer.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "GK/OrthopedicPlaces.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "base/Random.h"
#include "core/Touch.h"
#include "scene/Sprite.h"

using namespace rex;
using namespace gk_fracture;

namespace {

// The pictures of each bone besides its loose piece, by broken index.
struct BonePictures {
  // Shown beside the loose piece once the break has been tapped.
  const char* fixed;
  // Fades in while the two pieces fade out.
  const char* healed;
  // Comes last, once the healed bone has begun to fade.
  const char* bandage;
};
// The rows must keep the order of kFracturePoints and the other place tables, because brokenIndex_
// alone picks the entry from each of them.
const BonePictures kBones[kBoneCount] = {
    {"GK_rightArm_2.png", "GK_rightArm_completed.png", "GK_rightArm_BD.png"},
    {"GK_leftArm_1.png", "GK_leftArm_completed.png", "GK_leftArm_BD.png"},
    {"GK_pelvis_2.png", "GK_pelvis_completed.png", "GK_pelvis_BD.png"},
    {"GK_rightLeg_1.png", "GK_rightLeg_completed.png", "GK_rightLeg_BD.png"},
    {"GK_leftLeg_1.png", "GK_leftLeg_completed.png", "GK_leftLeg_BD.png"},
};

// The skeleton pictures are laid out like the dinosaur picture and this tall; the window is
// cut from them around the scan centre.
constexpr float kSkeletonHeight = 768;
constexpr float kWindowWidth = 280, kWindowHeight = 200;
// Of the 200 rows in the cut, 110 lie above the scan centre and the other 90 from it downwards.
constexpr float kWindowAbove = 110;  // rows of the cut above the scan centre
constexpr float kTapReach = 30;      // half the side of the square that confirms the break
// The window, both pieces, the healed bone and the bandage share this level; the sign lies above
// them all.
constexpr int kWindowZ = 6;
constexpr int kSignZ = 11;
constexpr float kScanSeconds = 2.0f;  // the scan hum restarts this often
constexpr float kMarkSeconds = 0.5f;  // the beep over the break
constexpr float kFadeSeconds = 0.5f;

constexpr const char* kScanSound = "mp3/GK/GK_scan.mp3";
constexpr const char* kMarkSound = "mp3/GK/GK_mark.mp3";
constexpr const char* kSetSound = "mp3/GK/GK_back.mp3";
constexpr const char* kBandageSound = "mp3/GK/GK_badge_sound.mp3";
// A timer is stopped by the key it was started with, so schedule and unschedule must use the same
// one.
constexpr const char* kScanKey = "playXRaySound";
constexpr const char* kMarkKey = "playMarkSound";

// The format must hold exactly one %d. Picture numbers start at 1, so index 2 with
// "GK_skeleton_break%d.png" gives "GK_skeleton_break3.png". A name over 63 characters is cut
// short.
std::string skeletonImage(const char* format, int brokenIndex) {
  char name[64];
  std::snprintf(name, sizeof name, format, brokenIndex + 1);
  return name;
}

// Takes null, since callers pass tag lookups and sprites that may not exist. The node only fades;
// it stays a child of the layer.
void fadeOut(Node* node) {
  if (node) node->runAction(FadeOut::create(kFadeSeconds));
}

}  // namespace

void OrthopedicLayer::onEnter() {
  MiniGameLayer::onEnter();
  limbPoints_.clear();
  limbPoints_.assign(std::begin(kFracturePoints), std::end(kFracturePoints));
  // The remainder is 0 to 4: a draw of 13 gives 3, the right leg.
  brokenIndex_ = static_cast<int>(rex::random().arc4random() % kBoneCount);

  // The sign waits hidden on the break from the start; showing it earlier would give the answer
  // away.
  sign_ = addSprite(kSignImage, limbPoints_[brokenIndex_], kSignZ);
  if (sign_) sign_->setVisible(false);
  Vec2 middle(centreX(), visibleOrigin_.y + visibleSize_.height * 0.5f);
  addSprite("GK_bg.png", middle);
  addBackButton();
  dinosaur_ = addSprite("GK_dinosaur.png", {middle.x, kDinosaurY});
  xRay_ = addSprite(kViewerImage, visibleOrigin_ + kViewerHome, 0, kViewerTag);
  xRayCover_ = addSprite(kCoverImage, visibleOrigin_ + kViewerHome);
  scanCentre_ = visibleOrigin_ + kViewerHome;
  setTouchEnabled(true);
}

// These pointers do not own their nodes, so they are dropped here before the base class leaves.
void OrthopedicLayer::onExit() {
  limbPoints_.clear();
  dinosaur_ = xRay_ = xRayCover_ = sign_ = skeletonWindow_ = nullptr;
  dragNode_ = nullptr;
  MiniGameLayer::onExit();
}

void OrthopedicLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
  if (touches.empty()) return;
  Vec2 p = touchPoint(touches.front());
  if (touchEndsAtBackButton(p)) return;
  // markShown_ stays set after the viewer has moved on, so the spot can still be tapped then. The
  // test comes before the viewer's, because the viewer usually lies over the same spot.
  if (sign_ && markShown_ && tapsTheBreak(p)) {
    confirmFracture();
    return;
  }
  // From here on only the loose piece can be taken, and touches elsewhere do nothing.
  if (found_) {
    if (Node* loose = hitByTag(kLoosePieceTag, p)) dragNode_ = loose;
    return;
  }
  if (xRay_ && xRay_->boundingBox().containsPoint(p)) grabViewer(p);
}

// For a break at (500, 300) the square runs from 470 to 530 across and from 270 to 330 up.
bool OrthopedicLayer::tapsTheBreak(Vec2 p) const {
  Vec2 f = limbPoints_[brokenIndex_];
  return Rect(f.x - kTapReach, f.y - kTapReach, 2 * kTapReach, 2 * kTapReach).containsPoint(p);
}

// Moves the game from searching to setting the bone. The scan hum is left running here;
// xRaydisappear() ends it.
void OrthopedicLayer::confirmFracture() {
  found_ = true;
  markShown_ = false;
  // The viewer can no longer be taken; a finger still on it drags nothing from now on.
  dragNode_ = nullptr;
  // The window is swapped for the second skeleton picture before the pieces are added, as they
  // share its level.
  showSkeleton("GK_skeleton_break%d.1.png");
  // The pointer is cleared along with the child: onTouchesBegan and markBreak both test it, so the
  // break cannot be confirmed twice.
  removeChild(sign_);
  sign_ = nullptr;
  unschedule(kMarkKey);
  AudioEngine::instance().stopEffect(markSoundId_);

  const int i = brokenIndex_;
  // The anchor is the point of the piece that rests on its loose position, and setBone() later
  // turns the piece about it.
  if (Sprite* loose = addSprite(kLoosePieces[i], kLoosePositions[i], kWindowZ, kLoosePieceTag))
    loose->setAnchorPoint(kLooseAnchors[i]);
  addSprite(kBones[i].fixed, kFixedPositions[i], kWindowZ, kFixedPieceTag);
}

void OrthopedicLayer::grabViewer(Vec2 p) {
  for (Sprite* part : {xRay_, xRayCover_}) {
    if (!part) continue;
    // The grabbed point becomes the anchor, so the viewer follows the finger without a jump.
    part->ResetAnchorPoint(p);
    part->setPosition(p);
  }
  dragNode_ = xRay_;
  AudioEngine& audio = AudioEngine::instance();
  audio.stopEffect(scanSoundId_);
  // The hum is started by hand because the timer first fires only after 2 s.
  scanSoundId_ = audio.playEffect(kScanSound);
  schedule([this](float) { playXRaySound(); }, kScanKey, kScanSeconds);
}

void OrthopedicLayer::onTouchesMoved(const std::vector<Touch*>& touches) {
  if (touches.empty() || !dragNode_) return;
  Vec2 p = touchPoint(touches.front());
  if (!found_ && dragNode_ == xRay_) {
    moveViewer(p);
  } else if (found_ && dragNode_ == getChildByTag(kLoosePieceTag)) {
    // The first move of the finger is enough, whatever its direction or length; the piece does not
    // follow the finger.
    setBone();
  }
}

void OrthopedicLayer::moveViewer(Vec2 p) {
  xRay_->setPosition(p);
  if (xRayCover_) xRayCover_->setPosition(p);
  // The position is now the grabbed point, not the centre, so the middle has to be asked for.
  scanCentre_ = xRay_->getMiddlePoint();
  showSkeleton("GK_skeleton_break%d.png");
  // Without a cover picture the break never counts as covered.
  markBreak(xRayCover_ && xRayCover_->boundingBox().containsPoint(limbPoints_[brokenIndex_]));
}

// The window: the part of the skeleton picture that lies under the viewer's middle.
void OrthopedicLayer::showSkeleton(const char* imageFormat) {
  // Each move cuts a new window, so the last one has to go first or they would pile up.
  if (skeletonWindow_) removeChild(skeletonWindow_);
  skeletonWindow_ = nullptr;
  if (!dinosaur_) return;
  Vec2 q = dinosaur_->convertToNodeSpace(scanCentre_);
  // Node space counts up from the bottom, picture rows down from the top, hence the flip. For q =
  // (400, 500) the cut starts at x = 400 - 140 = 260 and row 768 - 500 - 110 = 158.
  Rect cut(q.x - kWindowWidth / 2, kSkeletonHeight - q.y - kWindowAbove, kWindowWidth,
           kWindowHeight);
  auto window = Sprite::create(skeletonImage(imageFormat, brokenIndex_), cut);
  if (!window) return;
  window->setPosition(scanCentre_);
  addChild(window, kWindowZ);
  // The layer keeps the sprite alive as its child after the local reference ends.
  skeletonWindow_ = window.get();
}

void OrthopedicLayer::markBreak(bool covered) {
  if (!sign_) return;
  if (covered) {
    sign_->setVisible(true);
    // This runs on every move over the break, so a blink is added only when none is running.
    if (sign_->numberOfRunningActions() == 0)
      sign_->runAction(RepeatForever::create(Blink::create(1.0f, 5)));
    schedule([this](float) { playMarkSound(); }, kMarkKey, kMarkSeconds);
    markShown_ = true;
  } else {
    // Ending the blink also lets the test above start a new one when the viewer returns.
    sign_->stopAllActions();
    sign_->setVisible(false);
    unschedule(kMarkKey);
    AudioEngine::instance().stopEffect(markSoundId_);
  }
}

// Snaps the piece to its set angle and starts the ending: healed bone at 0.5 s, viewer fading at
// 1.5 s, bandage at 2.5 s, completion at 3.3 s.
void OrthopedicLayer::setBone() {
  if (Node* loose = getChildByTag(kLoosePieceTag)) loose->setRotation(kSetAngles[brokenIndex_]);
  dragNode_ = nullptr;
  // With touches off, no second push can start the ending again.
  setTouchEnabled(false);
  AudioEngine::instance().playEffect(kSetSound);
  runAction(
      Sequence::create({DelayTime::create(0.5f), CallFunc::create([this] { showCompleted(); }),
                        DelayTime::create(1.0f), CallFunc::create([this] { xRaydisappear(); }),
                        DelayTime::create(1.0f), CallFunc::create([this] { Bandages(); })}));
}

void OrthopedicLayer::onTouchesEnded(const std::vector<Touch*>& /*touches*/) {
  dragNode_ = nullptr;
}

// A touch taken away (the game going to the background) lets go as a lifted finger does.
void OrthopedicLayer::onTouchesCancelled(const std::vector<Touch*>& /*touches*/) {
  dragNode_ = nullptr;
}

void OrthopedicLayer::playXRaySound() {
  AudioEngine& audio = AudioEngine::instance();
  // The old hum is stopped first so that two never overlap.
  audio.stopEffect(scanSoundId_);
  scanSoundId_ = audio.playEffect(kScanSound);
}

void OrthopedicLayer::playMarkSound() {
  // Only the latest beep's id is kept, for markBreak() and confirmFracture() to stop it.
  markSoundId_ = AudioEngine::instance().playEffect(kMarkSound);
}

void OrthopedicLayer::showCompleted() {
  fadeOut(getChildByTag(kLoosePieceTag));
  fadeOut(getChildByTag(kFixedPieceTag));
  addFadingSprite(kBones[brokenIndex_].healed, kHealedPositions[brokenIndex_], kWindowZ, kHealedTag,
                  kFadeSeconds);
}

void OrthopedicLayer::xRaydisappear() {
  // The timer goes before the sound, or it could start the hum again.
  unschedule(kScanKey);
  AudioEngine::instance().stopEffect(scanSoundId_);
  for (Node* node : {getChildByTag(kHealedTag), static_cast<Node*>(skeletonWindow_),
                     static_cast<Node*>(xRay_), static_cast<Node*>(xRayCover_)})
    fadeOut(node);
}

void OrthopedicLayer::Bandages() {
  addFadingSprite(kBones[brokenIndex_].bandage, kBandagePositions[brokenIndex_], kWindowZ, kNoTag,
                  kFadeSeconds);
  AudioEngine::instance().playEffect(kBandageSound);
  // The bandage takes 0.5 s to fade in, which leaves it in full view for 0.3 s.
  after(0.8f, [this] { gameCompleted(); });
}

void OrthopedicLayer::goBack(RefPtr<BoxedInt> reason) {
  unschedule(kScanKey);
  // The beep's timer would otherwise sound once more during the cross-fade.
  unschedule(kMarkKey);
  AudioEngine::instance().stopAllEffects();
  MiniGameLayer::goBack(std::move(reason));
}
