// SPDX-License-Identifier: MIT
#include "TJ/TJ_WeightLayer.h"

#include <iterator>
#include <string>

#include "GameManager.h"
#include "TJ/TJ_Dinosaur.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "base/Random.h"
#include "core/Touch.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
// Weighs a random dinosaur and then asks for its weight. Once the dinosaur is on the scale, a
// chain runs without the child: the hand swings, the dial's numbers come out, the gap fades in and
// the cards are dealt. Each step starts the next through a delay or the end of an action. Touches
// are off from the start of that chain until showAnswers turns them on again. weight_ is fixed on
// entry and steers the swing, the gap and the right card alike.
const Vec2 kDinosaurHome(747, 270);
const Vec2 kOnScale(493, 298);  // the dinosaur steps on once its box covers this point
const Vec2 kScaleAt(380, 336);
const Vec2 kPivot(331, 555);
// Where the numbers 0..7 stand round the dial.
const Vec2 kDialPoints[] = {{331, 479}, {276, 504}, {260, 554}, {282, 601},
                            {331, 619}, {379, 604}, {406, 555}, {386, 499}};
const Vec2 kSlots[] = {{436, 50}, {568, 50}, {700, 50}};
// By dinosaur id 1..6.
constexpr int kWeights[] = {5, 4, 7, 3, 6, 3};
// The wrong answers come from these; 0 is never offered.
const char* const kChoices[] = {"4", "5", "6", "7", "3", "2", "1"};

constexpr float kNumberStagger = 0.2f;  // seconds between the dial's numbers coming out
constexpr float kFadeSeconds = 0.5f;
constexpr float kDegreesSeconds = 1.4f;  // the dial's numbers, before the gap shows
constexpr float kGapWaitSeconds = 1.0f;

constexpr const char* kPlacedSound = "mp3/TJ/TJ_height_sound.mp3";
constexpr const char* kWeighingSound = "mp3/TJ/TJ_weight_sound.mp3";
constexpr const char* kAppearSound = "mp3/TJ/TJ_NOappear_sound.mp3";

std::string numberImage(int n) {
  return "TJ_weight_" + std::to_string(n) + ".png";
}

RefPtr<ActionInterval> turnTo(float seconds, float angle) {
  return RotateTo::create(seconds, angle);
}
}  // namespace

int TJ_WeightLayer::weightOf(int dinosaur) {
  // The ids start at 1, so id 3 reads entry 2 and weighs 7; any other id weighs 0.
  return dinosaur >= 1 && dinosaur <= 6 ? kWeights[dinosaur - 1] : 0;
}

void TJ_WeightLayer::onEnter() {
  MiniGameLayer::onEnter();
  phase_ = kPlacing;
  dinosaur_ = static_cast<int>(rex::random().arc4random() % 6) + 1;
  GameManager::shareGameManger()->setdinoID(dinosaur_);
  weight_ = weightOf(dinosaur_);
  dialPoints_.assign(std::begin(kDialPoints), std::end(kDialPoints));

  addSprite("TJ_weight_bg.png", visibleCentre());
  addSprite("TJ_weight_scales.png", kScaleAt);
  std::string dinosaur = "TJ_dinasour" + std::to_string(dinosaur_) + ".png";
  if (Sprite* d = addSprite(dinosaur, kDinosaurHome, 0, kDinosaurTag)) d->setFlippedX(true);
  if (Sprite* hand = addSprite("TJ_weight_hands.png", kPivot, 10, kHandTag)) {
    // The hand turns about its anchor, so the anchor is moved from the middle of the picture to
    // the point that sits on the dial's pivot.
    hand->setAnchorPoint({0.54f, 0.4f});
    hand->setRotation(angleOf(0));
  }
  addBackButton();
  setTouchEnabled(true);
}

void TJ_WeightLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
  if (touches.empty()) return;
  Vec2 p = touchPoint(touches.front());
  if (touchEndsAtBackButton(p)) return;
  if (phase_ == kPlacing) {
    Node* dinosaur = hitByTag(kDinosaurTag, p);
    if (!dinosaur) return;
    // This has to come before the first move, which puts the dinosaur's position at the finger;
    // with the anchor already there it does not jump.
    TJ_Dinosaur::pickUp(dinosaur, p);
    grabbed_ = dinosaur;
  } else if (phase_ == kAnswering) {
    grabbed_ = cards_.cardAt(this, p);
  }
}

void TJ_WeightLayer::onTouchesMoved(const std::vector<Touch*>& touches) {
  if (touches.empty() || !grabbed_) return;
  Vec2 p = touchPoint(touches.front());
  if (phase_ == kPlacing) {
    moveDinosaur(p);
  } else if (phase_ == kAnswering) {
    moveAnswer(p);
  }
}

void TJ_WeightLayer::moveDinosaur(Vec2 p) {
  grabbed_->setPosition(p);
  if (!grabbed_->boundingBox().containsPoint(kOnScale)) return;
  TJ_Dinosaur::putDown(grabbed_, kOnScale);
  // Cleared before the phase changes, since letGo would otherwise pass the dinosaur to
  // cards_.sendHome when the finger lifts.
  grabbed_ = nullptr;
  AudioEngine::instance().playEffect(kPlacedSound);
  setTouchEnabled(false);
  // The phase is set ahead of the cards; with touches off, nothing can be grabbed until they are
  // dealt.
  phase_ = kAnswering;
  AudioEngine::instance().playEffect(kWeighingSound);
  weigh();
}

// The hand swings past the weight and settles back onto it; a light dinosaur (3) only nudges it.
void TJ_WeightLayer::weigh() {
  Node* hand = getChildByTag(kHandTag);
  if (!hand) return;
  std::vector<RefPtr<FiniteTimeAction>> swing = {turnTo(1.0f, -22.5f)};
  // Weight 3 stops at -45 after a swing to -67.5 and takes 2 s; the other weights go 22.5 degrees
  // to either side of their angle first and take 3 s.
  if (weight_ == 3) {
    swing.push_back(EaseIn::create(turnTo(0.5f, -67.5f), 5));
    swing.push_back(EaseIn::create(turnTo(0.5f, -45.0f), 5));
  } else {
    float a = angleOf(weight_);
    swing.push_back(EaseOut::create(turnTo(0.5f, a + 22.5f), 2));
    swing.push_back(EaseIn::create(turnTo(0.5f, a - 22.5f), 2));
    swing.push_back(EaseIn::create(turnTo(1.0f, a), 2));
  }
  swing.push_back(DelayTime::create(0.5f));
  // As the last step of the sequence, this brings out the numbers only when the hand has been at
  // rest for 0.5 s.
  swing.push_back(CallFunc::create([this] { showDegrees(); }));
  hand->runAction(Sequence::create(swing));
}

void TJ_WeightLayer::moveAnswer(Vec2 p) {
  if (!cards_.drag(grabbed_, p, getChildByTag(kGapTag), weight_)) return;
  grabbed_ = nullptr;
  // The right card is in the gap, so touches go off for the second before the game completes.
  setTouchEnabled(false);
  after(1.0f, [this] { gameCompleted(); });
}

void TJ_WeightLayer::onTouchesEnded(const std::vector<Touch*>& /*touches*/) {
  letGo();
}

// A touch taken away (the game going to the background) lets go as a lifted finger does.
void TJ_WeightLayer::onTouchesCancelled(const std::vector<Touch*>& /*touches*/) {
  letGo();
}

void TJ_WeightLayer::letGo() {
  // putDown also centres the anchor again, which pickUp had moved; setting the position alone
  // would leave the dinosaur off its place.
  if (grabbed_ && phase_ == kPlacing) {
    TJ_Dinosaur::putDown(grabbed_, kDinosaurHome);
  } else if (grabbed_ && phase_ == kAnswering) {
    cards_.sendHome(grabbed_);
  }
  grabbed_ = nullptr;
}

void TJ_WeightLayer::showDegrees() {
  AudioEngine::instance().playEffect(kAppearSound);
  for (int n = 0; n < static_cast<int>(dialPoints_.size()); ++n) {
    // The weight's own number is left out; showRuler puts the blank at that point.
    if (n == weight_) continue;
    Sprite* number = addSprite(numberImage(n), dialPoints_[n]);
    if (!number) continue;
    // One after another round the dial, without a pause at the gap.
    float wait = kNumberStagger * (n < weight_ ? n : n - 1);
    // Hidden first, or the number would be seen during its wait and then fade in again.
    number->setOpacity(0);
    number->runAction(Sequence::create({DelayTime::create(wait), FadeIn::create(kFadeSeconds)}));
  }
  // The last number starts at 1.2 s and is full at 1.7 s, so the gap begins to fade in at 1.4 s
  // while that number is still appearing.
  after(kDegreesSeconds, [this] { showRuler(); });
}

void TJ_WeightLayer::showRuler() {
  // weight_ is used as an index just below, so it must lie within the dial's points.
  if (weight_ < 0 || weight_ >= static_cast<int>(dialPoints_.size())) return;
  Sprite* gap = addSprite("TJ_weight_blank.png", dialPoints_[weight_], 0, kGapTag);
  // Without the gap's sprite there is no action to wait for, so the cards are dealt at once;
  // showAnswers must still run because it turns touches on again.
  if (!gap) {
    showAnswers();
    return;
  }
  gap->setOpacity(0);
  // The cards follow 1.5 s after the gap starts to appear: 0.5 s of fading and 1 s of waiting.
  gap->runAction(Sequence::create({FadeIn::create(kFadeSeconds), DelayTime::create(kGapWaitSeconds),
                                   CallFunc::create([this] { showAnswers(); })}));
}

void TJ_WeightLayer::showAnswers() {
  std::vector<std::string> choices(std::begin(kChoices), std::end(kChoices));
  // The weights in the table run from 3 to 7, so the right answer is itself among the choices
  // handed to pick.
  cards_.deal(this, {std::begin(kSlots), std::end(kSlots)},
              TJ_AnswerCards::pick(choices, std::to_string(weight_)));
  setTouchEnabled(true);
}
