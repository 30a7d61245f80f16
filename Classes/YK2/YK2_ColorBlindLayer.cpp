// SPDX-License-Identifier: MIT
#include "YK2/YK2_ColorBlindLayer.h"

#include <algorithm>
#include <cstdio>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "actions/Animate.h"
#include "audio/AudioEngine.h"
#include "base/Random.h"
#include "core/Touch.h"
#include "io/TextureCache.h"
#include "scene/Animation.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrame.h"

using namespace rex;

namespace {
// Runs the quiz as a loop driven by the head's animation. onEnter shuffles the numbers and shows
// the first plate with its cards; a tap goes through answer, which closes the cards to further
// taps and starts the head moving, and the end of that movement calls nextQuestion. question_ is
// the shared state: the picture set, the hidden number and the card names are worked out from it,
// so it must change before a new plate is shown and not while old cards are still in use.
const Vec2 kHeadAt(791, 334);
const Vec2 kCaptionAt(374, 197);
const Vec2 kPlateAt(374, 423);
constexpr float kCardStep = 148, kCardLeft = 78, kCardY = 83;  // card i at (i * 148 + 78, 83)
constexpr float kFadeSeconds = 0.5f;
constexpr float kHeadFrameSeconds = 1.0f / 12;
constexpr float kAfterHeadSeconds = 0.5f;
constexpr float kBeforeCompletionSeconds = 1.0f;
constexpr int kUp = 1, kPressed = 2;  // the card pictures' last number
constexpr const char* kWrongSound = "mp3/YK2/YK2_wrong_sound.mp3";

// Patterns may use fewer than three numbers, as printf ignores surplus arguments. A name longer
// than 63 characters would be cut short.
std::string format(const char* pattern, int a, int b = 0, int c = 0) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, a, b, c);
  return name;
}

std::vector<std::string> numbersOneToFour() {
  std::vector<std::string> out;
  for (int n = 1; n <= 4; ++n) out.push_back(format("%d", n));
  return out;
}
}  // namespace

void YK2_ColorBlindLayer::onEnter() {
  MiniGameLayer::onEnter();
  question_ = 1;
  plateNumbers_ = numbersOneToFour();
  randomlySort(plateNumbers_);
  addSprite("YK2_blind_bg.png", visibleCentre());
  addSprite("tou.png", kHeadAt, 0, kHeadTag);
  addSprite("YK2_blind_BY.png", kCaptionAt, 0, kCaptionTag);
  addBackButton();
  setTouchEnabled(true);
  showQuestion();
  showAnswers();
}

int YK2_ColorBlindLayer::getNumber1() const {
  return question_ < 3 ? 1 : 2;
}

int YK2_ColorBlindLayer::getNumber2() const {
  // Integer division brings plates 3 and 4 back to places 1 and 2.
  return question_ < 3 ? question_ : question_ / 2;
}

int YK2_ColorBlindLayer::hiddenNumber() const {
  // Before onEnter question_ is 0, so the place 0 - 1 wraps to a huge index and the size check
  // gives 0, which is on no card.
  size_t at = static_cast<size_t>(getNumber2() - 1);
  return at < plateNumbers_.size() ? std::stoi(plateNumbers_[at]) : 0;
}

void YK2_ColorBlindLayer::showQuestion() {
  // This has to come before hiddenNumber is read, or the plate and its cards would disagree.
  // Plates 1 and 2 differ because they take two places of one shuffle; after this one a number may
  // come up again.
  if (question_ == 3) randomlySort(plateNumbers_);
  addFadingSprite(format("YK2_blind_Q%d.%d.png", getNumber1(), hiddenNumber()), kPlateAt, 0,
                  kPlateTag, kFadeSeconds);
}

void YK2_ColorBlindLayer::showAnswers() {
  std::string hidden = format("%d", hiddenNumber());
  std::vector<std::string> numbers = numbersOneToFour();
  numbers.erase(std::remove(numbers.begin(), numbers.end(), hidden), numbers.end());
  // With 3 hidden, {1, 2, 4} is shuffled and loses its last entry, leaving for example {4, 1};
  // then 3 is added.
  randomlySort(numbers);
  numbers.pop_back();  // two wrong numbers stay
  numbers.push_back(hidden);
  // Without this second shuffle the right card would stand third every time.
  randomlySort(numbers);
  for (int i = 1; i <= kCardCount; ++i) {
    int number = std::stoi(numbers[static_cast<size_t>(i - 1)]);
    Sprite* card = addFadingSprite(format("YK2_blind_A%d.%d.%d.png", getNumber1(), number, kUp),
                                   {i * kCardStep + kCardLeft, kCardY}, 0, kFirstCardTag + i - 1,
                                   kFadeSeconds);
    // The number stays with the card, both to judge the answer and to build the name of its
    // pressed picture.
    if (card) card->setUserInt(number);
  }
  answersOpen_ = true;
}

void YK2_ColorBlindLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
  if (touches.empty()) return;
  Vec2 p = touchPoint(touches.front());
  if (touchEndsAtBackButton(p) || !answersOpen_) return;
  for (int tag = kFirstCardTag; tag < kFirstCardTag + kCardCount; ++tag) {
    if (auto card = dynamic_cast<Sprite*>(hitByTag(tag, p))) {
      answer(card, touches.front()->id());  // one card a plate, even where two boxes meet
      return;
    }
  }
}

void YK2_ColorBlindLayer::answer(Sprite* card, int touchId) {
  showCard(card, kPressed);
  pressedCard_ = card;
  pressingTouch_ = touchId;
  // Closed until showAnswers opens it again, so one plate cannot start two head movements and skip
  // a question.
  answersOpen_ = false;
  if (card->userInt() == hiddenNumber())
    dinosaurRightAction();
  else
    dinosaurWrongAction();
}

void YK2_ColorBlindLayer::showCard(Sprite* card, int look) {
  // The set comes from question_, so a card must be redrawn before the test moves on to the other
  // set.
  swapPicture(card->tag(), format("YK2_blind_A%d.%d.%d.png", getNumber1(), card->userInt(), look));
}

void YK2_ColorBlindLayer::onTouchesEnded(const std::vector<Touch*>& touches) {
  releaseCard(touches);
}

// A touch taken away (the game going to the background) lifts the card as a finger would.
void YK2_ColorBlindLayer::onTouchesCancelled(const std::vector<Touch*>& touches) {
  releaseCard(touches);
}

void YK2_ColorBlindLayer::releaseCard(const std::vector<Touch*>& touches) {
  if (!pressedCard_) return;
  for (const Touch* touch : touches) {
    if (touch->id() != pressingTouch_) continue;
    showCard(pressedCard_, kUp);
    pressedCard_ = nullptr;
    return;
  }
}

void YK2_ColorBlindLayer::dinosaurRightAction() {
  AudioEngine::instance().playEffect(format("mp3/YK2/YK2_right%d_sound.mp3",
                                            static_cast<int>(rex::random().arc4random() % 3) + 1));
  // Frames 16 to 27, one second at 12 a second; with the pause the next plate comes after 1.5 s.
  headAnimation("kending_%04d.png", 16, 12);
}

void YK2_ColorBlindLayer::dinosaurWrongAction() {
  AudioEngine::instance().playEffect(kWrongSound);
  headAnimation("fouding_%04d.png", 2, 14);
}

// The head shows the frames, its own picture again, and after a breath the next plate comes.
void YK2_ColorBlindLayer::headAnimation(const char* pattern, int first, int count) {
  std::vector<RefPtr<SpriteFrame>> frames;
  for (int k = first; k < first + count; ++k) {
    // A frame whose picture fails to load is left out, and the movement gets shorter.
    if (auto texture = TextureCache::instance().addImage(format(pattern, k)))
      frames.push_back(SpriteFrame::createWithTexture(texture));
  }
  Node* head = getChildByTag(kHeadTag);
  // The head's sequence is what moves the test on, so without a head a plain timer does it.
  if (!head) {
    after(kAfterHeadSeconds, [this] { nextQuestion(); });
    return;
  }
  head->runAction(Sequence::create(
      {Animate::create(Animation::create(std::move(frames), kHeadFrameSeconds), true),
       DelayTime::create(kAfterHeadSeconds), CallFunc::create([this] { nextQuestion(); })}));
}

void YK2_ColorBlindLayer::nextQuestion() {
  ++question_;
  // question_ is 5 here; the last plate and its cards stay on screen until the game completes.
  if (question_ > kPlates) {
    setTouchEnabled(false);
    after(kBeforeCompletionSeconds, [this] { gameCompleted(); });
    return;
  }
  // The pressed card goes with the others; the finger that still holds it lifts nothing.
  pressedCard_ = nullptr;
  removeChildByTag(kPlateTag);
  // The new cards reuse these tags, so the old ones must go first or a lookup by tag could find
  // the wrong card.
  for (int tag = kFirstCardTag; tag < kFirstCardTag + kCardCount; ++tag) removeChildByTag(tag);
  if (question_ == 3) {
    removeChildByTag(kCaptionTag);
    addSprite("YK2_blind_RG.png", kCaptionAt, 0, kCaptionTag);
  }
  showQuestion();
  showAnswers();
}
