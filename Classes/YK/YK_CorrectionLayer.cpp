// SPDX-License-Identifier: MIT
#include "YK/YK_CorrectionLayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "base/Clock.h"
#include "base/Random.h"
#include "core/Touch.h"
#include "io/GeometryText.h"
#include "io/PlistReader.h"
#include "layout/YK_correction.h"
#include "scene/Sprite.h"

using namespace rex;
namespace L = layout::YK_correction;

namespace {
// Runs a drag game in stages kept in phase_: touches turn crooked teeth at 0 and carry a brace at
// 1 and 2. onEnter picks the teeth and builds the scene; turnTooth counts each snap, and the last
// one schedules showBraces1, which rebuilds the layer. moveBrace docks the upper brace, which
// brings showBraces2 after a delay, then the lower one, which leads to gameCompleted. grabbed_
// links the touch handlers and is cleared by a snap, a docking or the end of the touch.
constexpr int kGuideOpacity = 80;
constexpr float kPupilHomeSeconds = 0.3f;
constexpr float kGlanceSeconds = 5;
constexpr float kBeforeBracesSeconds = 1;
constexpr float kBeforeLowerBraceSeconds = 0.5f;
constexpr float kBeforeApplauseSeconds = 0.5f;
constexpr float kBeforeCompletionSeconds = 1;
constexpr float kBraceFadeSeconds = 0.5f;
constexpr const char* kToothFile = "YK_correctInfo.plist";
constexpr const char* kBraceSound = "mp3/YK/jz/sound_brace.mp3";

float degrees(float radians) {
  return radians * 180 / std::numbers::pi_v<float>;
}

bool nearUpright(float rotation) {
  constexpr float snap = YK_CorrectionLayer::kSnapDegrees;
  // The second test catches a tooth whose angle is a whole turn off: 345 is 15 from 360 and counts
  // as upright, while exactly 20 or 340 does not.
  return std::fabs(rotation) < snap || std::fabs(360 - std::fabs(rotation)) < snap;
}
}  // namespace

void YK_CorrectionLayer::onEnter() {
  MiniGameLayer::onEnter();
  phase_ = 0;
  fixedCount_ = 0;
  // Must come before addTeeth, which looks in crookedTeeth_ to decide which teeth get a lean, a
  // tag and a guide.
  chooseCrookedTeeth();
  addSprite("YK_bg.png", {centreX(), visibleOrigin_.y + visibleSize_.height * 0.5f});
  addBackButton();
  addSprite("YK_correct_face.png", {centreX(), L::kFaceY});
  addSprite("YK_eye.png", L::kPupils[0], 0, kLeftPupilTag);
  addSprite("YK_eye.png", L::kPupils[1], 0, kRightPupilTag);
  pupilRests_[0] = L::kPupils[0];
  pupilRests_[1] = L::kPupils[1];
  addTeeth();
  addSprite("YK_correct_tooth8.png", L::kSideTeethAt[0]);
  addSprite("YK_correct_tooth9.png", L::kSideTeethAt[1]);
  setTouchEnabled(true);
  AudioEngine::instance().playEffect("jiuzheng.mp3");
  // The pupils are looked up by tag on each run because showBraces1 replaces them; pointers kept
  // from here would dangle.
  schedule([this](float) { eyeMove(getChildByTag(kLeftPupilTag), getChildByTag(kRightPupilTag)); },
           "eyeMove", kGlanceSeconds);
}

// Three, four or five teeth, drawn by the C library's 48-bit generator seeded with the time.
void YK_CorrectionLayer::chooseCrookedTeeth() {
  crookedTeeth_.clear();
  for (int n = 1; n <= kTeeth; ++n) crookedTeeth_.push_back(std::to_string(n));
  randomlySort(crookedTeeth_);
  rex::random().srand48(long(rex::clock().timeOfDay()));
  long r = rex::random().lrand48();
  // lrand48 is never negative, so r % 3 of 0, 1 or 2 cuts 4, 3 or 2 names off the shuffled seven
  // and leaves 3, 4 or 5.
  crookedTeeth_.resize(crookedTeeth_.size() - size_t(4 - r % 3));
}

void YK_CorrectionLayer::addTeeth() {
  ValueMap info = PlistReader::dictionaryFromFile(kToothFile);
  for (int n = 1; n <= kTeeth; ++n) {
    const Value* entry = info.find(numbered("tooth%d", n));
    if (!entry) continue;  // the reader has logged a missing or broken file
    std::string image = numbered("YK_correct_tooth%d.png", n);
    auto tooth = Sprite::create(image);
    if (!tooth) continue;
    Vec2 at = pointFromString((*entry)["position"].asString());
    Vec2 anchor = pointFromString((*entry)["anchorPoint"].asString());
    tooth->setPosition(at);
    tooth->setAnchorPoint(anchor);
    bool crooked = std::count(crookedTeeth_.begin(), crookedTeeth_.end(), std::to_string(n)) > 0;
    if (crooked) {
      // Only crooked teeth carry their number as tag, which is how onTouchesBegan finds them; the
      // guide stays untagged.
      tooth->setTag(n);
      tooth->setRotation(float((*entry)["rotation"].asInt()));
      if (auto guide = Sprite::create(image)) {  // under its tooth: where it belongs
        guide->setPosition(at);
        guide->setAnchorPoint(anchor);
        // The coach also relies on this: it takes only front teeth of opacity 255 as ones to turn.
        guide->setOpacity(kGuideOpacity);
        addChild(guide);
      }
    }
    addChild(tooth);
  }
}

void YK_CorrectionLayer::placePupils(Vec2 left, Vec2 right) {
  pupilRests_[0] = left;
  pupilRests_[1] = right;
}

void YK_CorrectionLayer::lookAt(Vec2 p) {
  eyeMove1(p, getChildByTag(kLeftPupilTag), pupilRests_[0]);
  eyeMove1(p, getChildByTag(kRightPupilTag), pupilRests_[1]);
}

Vec2 YK_CorrectionLayer::braceStart() const {
  // With a visible origin of 0 and a width of 960 this gives x = 820.
  return {visibleOrigin_.x + visibleSize_.width * 0.75f + 100, 100};
}

void YK_CorrectionLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
  if (touches.empty()) return;
  Vec2 p = touchPoint(touches.front());
  lookAt(p);
  touchEndsAtBackButton(p);  // the touch goes on to the teeth and braces all the same
  if (phase_ == 0) {
    // The last crooked tooth in the list under the finger wins; a straight one stays put.
    for (const std::string& number : crookedTeeth_) {
      Node* tooth = getChildByTag(std::stoi(number));
      // A snapped tooth has rotation exactly 0, so it can't be grabbed again and counted twice in
      // fixedCount_.
      if (tooth && tooth->rotation() != 0 && tooth->boundingBox().containsPoint(p))
        grabbed_ = static_cast<Sprite*>(tooth);
    }
  } else if (Node* brace = hitByTag(phase_ == 1 ? kUpperBraceTag : kLowerBraceTag, p)) {
    grabbed_ = static_cast<Sprite*>(brace);
  }
}

void YK_CorrectionLayer::onTouchesMoved(const std::vector<Touch*>& touches) {
  if (touches.empty()) return;
  Vec2 c = touchPoint(touches.front());
  lookAt(c);
  if (!grabbed_) return;
  if (phase_ == 0)
    turnTooth(touchPoint(touches.front(), true), c);
  else
    moveBrace(c);
}

// The tooth turns with the finger's sweep around it, only while the finger is on it.
void YK_CorrectionLayer::turnTooth(Vec2 previous, Vec2 current) {
  Sprite* tooth = grabbed_;
  if (!tooth->boundingBox().containsPoint(current)) return;
  Vec2 t = tooth->position();
  float a1 = degrees(std::atan2(previous.y - t.y, previous.x - t.x));
  float a2 = degrees(std::atan2(current.y - t.y, current.x - t.x));
  // atan2 grows counter-clockwise but rotation grows clockwise, hence the minus: a sweep from 0 to
  // 11 degrees takes a lean of 30 to 19, which snaps. Crossing from 179 to -179 gives a difference
  // of -358, so 30 becomes 388, which looks the same as 28; nearUpright allows for that extra
  // turn.
  tooth->setRotation(tooth->rotation() - (a2 - a1));
  if (!nearUpright(tooth->rotation())) return;
  tooth->setRotation(0);
  ++fixedCount_;
  AudioEngine::instance().playEffect(numbered("mp3/YK/jz/sound_tooth%d.mp3", tooth->tag()));
  // Letting go here keeps the rest of the same sweep from tilting the tooth again.
  grabbed_ = nullptr;
  if (fixedCount_ == int(crookedTeeth_.size()))
    after(kBeforeBracesSeconds, [this] { showBraces1(); });
}

void YK_CorrectionLayer::moveBrace(Vec2 p) {
  Sprite* brace = grabbed_;
  brace->setPosition(p);
  Vec2 dock = phase_ == 1 ? L::kUpperDock : L::kLowerDock;
  // The brace docks as soon as its box covers the dock point, wherever in the box that point lies.
  if (!brace->boundingBox().containsPoint(dock)) return;
  brace->setPosition(dock);
  // Without this, onTouchesEnded would send the docked brace back to its start.
  grabbed_ = nullptr;
  AudioEngine::instance().playEffect(kBraceSound);
  if (phase_ == 1) {
    after(kBeforeLowerBraceSeconds, [this] { showBraces2(); });
  } else {
    after(kBeforeApplauseSeconds, [this] { showMusic(); });
    after(kBeforeCompletionSeconds, [this] { gameCompleted(); });
  }
}

void YK_CorrectionLayer::onTouchesEnded(const std::vector<Touch*>& /*touches*/) {
  for (int i = 0; i < 2; ++i) {
    if (Node* pupil = getChildByTag(i == 0 ? kLeftPupilTag : kRightPupilTag))
      pupil->runAction(MoveTo::create(kPupilHomeSeconds, pupilRests_[i]));
  }
  // A dropped brace returns to its corner, but a half-turned tooth keeps its angle for the next
  // touch.
  if (grabbed_ && phase_ != 0) grabbed_->setPosition(braceStart());
  grabbed_ = nullptr;
}

void YK_CorrectionLayer::onTouchesCancelled(const std::vector<Touch*>& touches) {
  onTouchesEnded(touches);
}

void YK_CorrectionLayer::showBraces1() {
  AudioEngine::instance().playEffect("mp3/YK/jz/YK_smile_sound.mp3");
  // The grabbed sprite is about to be removed with the other children, so the pointer must not
  // outlive it.
  grabbed_ = nullptr;
  removeAllChildren(true);
  addSprite("YK_bg.png", {centreX(), visibleOrigin_.y + visibleSize_.height * 0.5f});
  addBackButton();
  addSprite("YK_completedFace.png", {centreX(), L::kFaceY});
  addSprite("YK_eye.png", L::kSmilePupils[0], 0, kLeftPupilTag);
  addSprite("YK_eye.png", L::kSmilePupils[1], 0, kRightPupilTag);
  // The smiling face has its pupils elsewhere; without new rests, lookAt and onTouchesEnded would
  // use the old places.
  placePupils(L::kSmilePupils[0], L::kSmilePupils[1]);
  addSprite("YK_completedTooth.png", L::kStraightTeethAt);
  addFadingSprite("YK_correct_ braces1.png", braceStart(), 0, kUpperBraceTag, kBraceFadeSeconds);
  // From here onTouchesBegan looks for the upper brace instead of teeth, and moveBrace aims for
  // the upper dock.
  phase_ = 1;
}

void YK_CorrectionLayer::showBraces2() {
  addFadingSprite("YK_correct_ braces2.png", braceStart(), 0, kLowerBraceTag, kBraceFadeSeconds);
  phase_ = 2;
}

void YK_CorrectionLayer::showMusic() {
  AudioEngine::instance().playEffect("sound_guzhang.mp3");
}
