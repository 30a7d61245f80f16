// SPDX-License-Identifier: MIT
#include "YK2/YK2_EyeDropLayer.h"

#include <string>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "core/Touch.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
// Takes the bottle through its states with taps and timers. The first tap lifts it over the right
// eye; later taps squeeze it, and each drop sets off a timed chain: eyes shut with a new picture,
// eyes open and the drop counted, then after an eye's second drop the move to the other eye or the
// ending. ready_ holds back squeezes while the bottle is busy, currentEye_ says whose count goes
// up, and each eye's user int holds its drops so far. The chain depends on its delays, since the
// drop must be counted before currentEye_ changes.
const Vec2 kFaceAt(568, -63), kFaceAnchor(0.5f, 0.05f);
// Face points (from the face picture's bottom-left, y up).
const Vec2 kEyesAt(164, 472);
const Vec2 kRightPupilRest(125, 427), kLeftPupilRest(220, 434);
const Vec2 kRightEyeAt(81, 471), kLeftEyeAt(245, 470);
// From the first tap the eyes are open wide: the pupils look up, and rest a little higher.
const Vec2 kRightPupilLooks(123, 441), kLeftPupilLooks(223, 445);
// Where the pupils return when the finger lifts, once the eyes are wide; the looking-up points
// above are used just once, at the first tap.
const Vec2 kRightPupilWide(122, 440), kLeftPupilWide(236, 444);
constexpr float kFollowRadius = 10, kWideFollowRadius = 12;
constexpr int kPupilZ = 2;

// Layer points.
const Vec2 kBottleHome(869, 117);
// squeeze compares the bottle's position with the first point to tell which eye is under it, so
// moves must end on exactly these points.
const Vec2 kOverRightEye(592, 421), kOverLeftEye(687, 421);
constexpr float kPouring = -120;  // the bottle's turn while it pours
const Vec2 kRightDropFrom(510, 352), kRightDropTo(510, 323);
const Vec2 kLeftDropFrom(605, 352), kLeftDropTo(605, 320);

constexpr float kReminderSeconds = 8;
constexpr const char* kReminder = "bottle reminder";
constexpr const char* kBottleImage = "YK2_drops_bottle.png";
constexpr const char* kSqueezedImage = "YK2_drops_bottle2.png";
constexpr const char* kReminderSound = "mp3/YK2/YK2_least_sound.mp3";
constexpr const char* kSqueezeSound = "mp3/YK2/YK2_bottle_sound.mp3";
constexpr const char* kDropSound = "mp3/YK2/YK2_water_sound.mp3";
constexpr const char* kHappySound = "mp3/YK2/YK2_drop_happy_sound.mp3";
}  // namespace

void YK2_EyeDropLayer::onEnter() {
  MiniGameLayer::onEnter();
  // The homes and the radius are members because liftBottle replaces them when the eyes open wide.
  rightPupilHome_ = kRightPupilRest;
  leftPupilHome_ = kLeftPupilRest;
  followRadius_ = kFollowRadius;
  dropsGiven_ = 0;
  addSprite("YK2_bg_hd.png", visibleCentre());
  Sprite* face = addSprite("YK2_drops_face.png", kFaceAt, 0, kFaceTag);
  if (face) {
    // The anchor is near the bottom edge, so the final wag swings the head about its base and not
    // its middle.
    face->setAnchorPoint(kFaceAnchor);
    addSprite("YK2_drops_eye.png", kEyesAt, 0, kEyesTag, face);
    // The pupils' higher z keeps them in front of the eye pictures that liftBottle adds to the
    // face later at z 0.
    addSprite("YK2_drops_eyeBall.png", kRightPupilRest, kPupilZ, kRightPupilTag, face);
    addSprite("YK2_drops_eyeBall.png", kLeftPupilRest, kPupilZ, kLeftPupilTag, face);
    // Has no tag to look it up by, so the pointer is kept. It waits hidden and is shown only
    // during a blink.
    closedEyes_ = addSprite("YK2_drops_close.png", kEyesAt, 0, kNoTag, face);
    if (closedEyes_) closedEyes_->setVisible(false);
  }
  addSprite(kBottleImage, kBottleHome, 0, kBottleTag);
  addBackButton();
  setTouchEnabled(true);
  ready_ = true;
  // The key lets the first touch on the bottle stop this timer.
  schedule([this](float) { dropsBottleAction(); }, kReminder, kReminderSeconds);
}

Sprite* YK2_EyeDropLayer::bottle() const {
  return static_cast<Sprite*>(getChildByTag(kBottleTag));
}

void YK2_EyeDropLayer::dropsBottleAction() {
  AudioEngine::instance().playEffect(kReminderSound);
  if (Sprite* b = bottle())
    b->runAction(Sequence::create(
        {ScaleTo::create(0.3f, 1.15f), ScaleTo::create(0.3f, 0.85f), ScaleTo::create(0.3f, 1.0f)}));
}

void YK2_EyeDropLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
  if (touches.empty()) return;
  Vec2 p = touchPoint(touches.front());
  if (touchEndsAtBackButton(p)) return;
  Sprite* b = bottle();
  if (!b || !b->boundingBox().containsPoint(p)) return;
  unschedule(kReminder);
  // rightEye_ is set as soon as the lift starts, so a second tap while the bottle is still turning
  // goes to the other branch, where ready_ is false and it does nothing.
  if (b->rotation() == 0 && !rightEye_) {
    liftBottle();
  } else if (ready_) {
    squeeze();
  }
}

// The first tap: the bottle goes over the right eye, and the eyes open wide and look up at it.
void YK2_EyeDropLayer::liftBottle() {
  Sprite* b = bottle();
  Node* f = face();
  if (!b || !f) return;
  AudioEngine::instance().playEffect(kButtonSound);
  b->stopAllActions();  // a reminder pulse ends where it is
  b->setScale(1.0f);
  // No drop from a bottle still on its way: the next tap counts once it is over the eye.
  ready_ = false;
  // Move and turn run together for half a second, and only then does ready_ let a tap squeeze.
  b->runAction(Sequence::create(
      {Spawn::create({MoveTo::create(0.5f, kOverRightEye), RotateTo::create(0.5f, kPouring)}),
       CallFunc::create([this] { ready_ = true; })}));
  f->removeChildByTag(kEyesTag);
  rightEye_ = addSprite("YK2_drops_Reye1.png", kRightEyeAt, 0, kRightEyeTag, f);
  leftEye_ = addSprite("YK2_drops_Leye1.png", kLeftEyeAt, 0, kLeftEyeTag, f);
  currentEye_ = rightEye_;
  if (Node* pupil = f->getChildByTag(kRightPupilTag)) pupil->setPosition(kRightPupilLooks);
  if (Node* pupil = f->getChildByTag(kLeftPupilTag)) pupil->setPosition(kLeftPupilLooks);
  // The pupils keep looking up until the finger moves or lifts; from then on these new homes
  // count.
  rightPupilHome_ = kRightPupilWide;
  leftPupilHome_ = kLeftPupilWide;
  followRadius_ = kWideFollowRadius;
}

// A later tap squeezes the bottle; the eye under it gets a drop while it has had fewer than two.
void YK2_EyeDropLayer::squeeze() {
  Sprite* b = bottle();
  if (!b) return;
  // eyesOpen sets this again after a drop, setTrue after the bottle's move.
  ready_ = false;
  showImage(b, kSqueezedImage);
  // Remembered so that letGo can put the normal picture back when the finger lifts.
  squeezed_ = b;
  AudioEngine::instance().playEffect(kSqueezeSound);
  bool right = b->position() == kOverRightEye;
  Sprite* eye = right ? rightEye_ : leftEye_;
  if (!eye) return;
  int n = eye->userInt();
  // An eye that has had its two drops gets no more. This can happen in the short gap between the
  // eyes opening, about 1 s after the second drop, and the bottle leaving at 1.2 s; ready_ then
  // stays false until setTrue.
  if (n >= kDropsPerEye) return;
  if (Sprite* drop = addSprite("YK2_drops_drop.png", right ? kRightDropFrom : kLeftDropFrom)) {
    drop->setScale(0.2f);
    drop->runAction(
        Sequence::create({Spawn::create({MoveTo::create(0.3f, right ? kRightDropTo : kLeftDropTo),
                                         ScaleTo::create(0.3f, 1.0f)}),
                          FadeOut::create(0.3f)}));
  }
  AudioEngine::instance().playEffect(kDropSound);
  // No touches from the drop until eyesOpen, so the blink runs to its end undisturbed.
  setTouchEnabled(false);
  after(0.5f, [this, right] { right ? changRightEyeTexure() : changLeftEyeTexture(); });
  // n is the count before this drop, so 1 means the second. The 1.2 s leave room for the blink:
  // shut at 0.5 s, open and counted at about 1 s, then the bottle moves or the game ends.
  if (n == kDropsPerEye - 1)
    after(1.2f, [this, right] { right ? changBottlePosition() : gameCompleted1(); });
}

void YK2_EyeDropLayer::changRightEyeTexure() {
  eyesClose();
  showEye(rightEye_, "YK2_drops_Reye");
  after(0.5f, [this] { eyesOpen(); });
  // The normal picture comes back here even if the finger is still down.
  showImage(bottle(), kBottleImage);
}

void YK2_EyeDropLayer::changLeftEyeTexture() {
  showImage(bottle(), kBottleImage);
  if (leftEye_) rex::log("rightEye->count----%d", leftEye_->userInt());
  eyesClose();
  showEye(leftEye_, "YK2_drops_Leye");
  after(0.5f, [this] { eyesOpen(); });
}

// The eye's next picture: 2 after its first drop, 3 after its second.
void YK2_EyeDropLayer::showEye(Sprite* eye, const char* prefix) {
  // Called before eyesOpen counts the drop, hence + 2: a count of 0 gives picture 2, a count of 1
  // gives picture 3.
  if (eye) showImage(eye, prefix + std::to_string(eye->userInt() + 2) + ".png");
}

void YK2_EyeDropLayer::eyesClose() {
  Node* f = face();
  for (Node* n : {static_cast<Node*>(rightEye_), static_cast<Node*>(leftEye_),
                  f ? f->getChildByTag(kRightPupilTag) : nullptr,
                  f ? f->getChildByTag(kLeftPupilTag) : nullptr})
    if (n) n->setVisible(false);
  if (closedEyes_) closedEyes_->setVisible(true);
}

void YK2_EyeDropLayer::eyesOpen() {
  Node* f = face();
  for (Node* n : {static_cast<Node*>(rightEye_), static_cast<Node*>(leftEye_),
                  f ? f->getChildByTag(kRightPupilTag) : nullptr,
                  f ? f->getChildByTag(kLeftPupilTag) : nullptr})
    if (n) n->setVisible(true);
  if (closedEyes_) closedEyes_->setVisible(false);
  // Counted when the eyes open, not at the squeeze, so until then showEye and squeeze still see
  // the old count.
  if (currentEye_) currentEye_->setUserInt(currentEye_->userInt() + 1);
  ready_ = true;
  ++dropsGiven_;
  // Drops 1 to 3 turn touches on again; after the fourth, 4 < 4 fails and they stay off for the
  // ending.
  setTouchEnabled(dropsGiven_ < 2 * kDropsPerEye);
}

void YK2_EyeDropLayer::changBottlePosition() {
  if (Sprite* b = bottle()) b->runAction(MoveTo::create(0.3f, kOverLeftEye));
  // From here drops count for the left eye. The right eye's second drop must be counted by now, or
  // it would go to the wrong eye.
  currentEye_ = leftEye_;
  // The bottle on its way to the other eye drops nothing; it is ready once it is there.
  ready_ = false;
  // Longer than the 0.3 s move, so the bottle is at rest over the left eye when taps count again.
  after(1.0f, [this] { setTrue(); });
}

void YK2_EyeDropLayer::setTrue() {
  ready_ = true;
}

void YK2_EyeDropLayer::gameCompleted1() {
  Sprite* b = bottle();
  if (!b) return;
  // The bottle's own sequence carries the ending: half a second of fading, the wag, then one
  // second until gameCompleted.
  b->runAction(
      Sequence::create({FadeOut::create(0.5f), CallFunc::create([this] { dinosaurShakeHead(); }),
                        DelayTime::create(1.0f), CallFunc::create([this] { gameCompleted(); })}));
}

void YK2_EyeDropLayer::dinosaurShakeHead() {
  AudioEngine::instance().playEffect(kHappySound);
  Node* f = face();
  if (!f) return;
  // One wag takes 1.2 s and ends upright, so it can repeat without a jump; two take 2.4 s.
  auto wag = Sequence::create({RotateTo::create(0.3f, -10), RotateTo::create(0.3f, 0),
                               RotateTo::create(0.3f, 10), RotateTo::create(0.3f, 0)});
  f->runAction(Repeat::create(wag, 2));
}

void YK2_EyeDropLayer::eyesMove(Vec2 p) {
  Node* f = face();
  if (!f) return;
  // The pupils are children of the face, so the finger's point is brought into the face's
  // coordinates first.
  Vec2 local = f->convertToNodeSpace(convertToWorldSpace(p));
  auto follow = [&](int tag, Vec2 home) {
    Node* pupil = f->getChildByTag(tag);
    float d = local.distance(home);
    // Puts the pupil on a circle round its home, in the finger's direction. With home (125, 427),
    // radius 10 and the finger at (155, 467), d is 50 and the pupil goes to (131, 435). A finger
    // nearer than the radius still gives the full 10; one exactly on the home point has no
    // direction, and d > 0 avoids dividing by zero.
    if (pupil && d > 0) pupil->setPosition(home + (local - home) * (followRadius_ / d));
  };
  follow(kRightPupilTag, rightPupilHome_);
  follow(kLeftPupilTag, leftPupilHome_);
}

void YK2_EyeDropLayer::onTouchesMoved(const std::vector<Touch*>& touches) {
  if (!touches.empty()) eyesMove(touchPoint(touches.front()));
}

void YK2_EyeDropLayer::onTouchesEnded(const std::vector<Touch*>& /*touches*/) {
  letGo();
}

// A touch taken away (the game going to the background) ends as a lifted finger does.
void YK2_EyeDropLayer::onTouchesCancelled(const std::vector<Touch*>& /*touches*/) {
  letGo();
}

void YK2_EyeDropLayer::letGo() {
  if (Node* f = face()) {
    // Uses the current homes, so the pupils go back to the narrow or the wide resting points,
    // whichever apply.
    if (Node* pupil = f->getChildByTag(kRightPupilTag)) pupil->setPosition(rightPupilHome_);
    if (Node* pupil = f->getChildByTag(kLeftPupilTag)) pupil->setPosition(leftPupilHome_);
  }
  // Null unless a squeeze came since the last release, so lifting a finger that squeezed nothing
  // leaves the bottle's picture alone.
  if (squeezed_) showImage(squeezed_, kBottleImage);
  squeezed_ = nullptr;
}
