// SPDX-License-Identifier: MIT
#include "TJ/TJ_HeightLayer.h"

#include <iterator>
#include <string>

#include "GameManager.h"
#include "TJ/TJ_Dinosaur.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "base/Random.h"
#include "core/Touch.h"
#include "layout/TJ_height.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
// Where the pictures are drawn to meet (assets/layout/TJ_height.json).
using namespace layout::TJ_height;
// Takes the child through three phases, each of which decides what a touch may grab and how a move
// is read. Placing the dinosaur leads to the head-piece, and setting that on the head leads to the
// scale and the cards. The steps are chained by short delays, and grabbed_ is cleared whenever
// something reaches its place, so that the rest of the same touch cannot act on it in the next
// phase. The height looked up while measuring later decides the gap and the right card.
constexpr int kLowestNumber = 4, kHighestNumber = 8;
// The scale needs one y for each number: 4 to 8 makes 5.
static_assert(std::size(kNumberY) == kHighestNumber - kLowestNumber + 1);
const Vec2 kSlots[] = {{436, 50}, {568, 50}, {700, 50}};

constexpr const char* kStandSound = "mp3/TJ/TJ_height_sound.mp3";
constexpr const char* kRulerSound = "mp3/TJ/TJ_ruler_sound.mp3";
constexpr const char* kAppearSound = "mp3/TJ/TJ_NOappear_sound.mp3";

struct Measure {
  float headTop;  // y where the head-piece rests on the dinosaur's head
  int height;
};
// By dinosaur id 1..6.
constexpr Measure kMeasures[] = {{kHeadTops[0], 6}, {kHeadTops[1], 5}, {kHeadTops[2], 7},
                                 {kHeadTops[3], 5}, {kHeadTops[4], 6}, {kHeadTops[5], 6}};

const Measure* measureOf(int dinosaur) {
  // Ids start at 1 and the table at 0, so id 3 reads entry 2, with height 7. Any other id gives
  // null, which callers must check.
  return dinosaur >= 1 && dinosaur <= 6 ? &kMeasures[dinosaur - 1] : nullptr;
}

std::string numberImage(const std::string& number) {
  return "TJ_height_" + number + ".png";
}
}  // namespace

int TJ_HeightLayer::heightOf(int dinosaur) {
  const Measure* m = measureOf(dinosaur);
  return m ? m->height : 0;
}

void TJ_HeightLayer::onEnter() {
  MiniGameLayer::onEnter();
  phase_ = kPlacing;
  // The remainder is 0 to 5, so the id is 1 to 6, the range measureOf accepts.
  dinosaur_ = static_cast<int>(rex::random().arc4random() % 6) + 1;
  GameManager::shareGameManger()->setdinoID(dinosaur_);

  addSprite("TJ_height_bg.png", visibleCentre());
  addSprite("TJ_height_tool.png", kStandAt);
  addSprite("TJ_dinasour" + std::to_string(dinosaur_) + ".png", kDinosaurHome, 0, kDinosaurTag);
  addBackButton();
  setTouchEnabled(true);
}

void TJ_HeightLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
  if (touches.empty()) return;
  Vec2 p = touchPoint(touches.front());
  if (touchEndsAtBackButton(p)) return;
  grabAt(p);
}

void TJ_HeightLayer::grabAt(Vec2 p) {
  if (phase_ == kPlacing) {
    Node* dinosaur = hitByTag(kDinosaurTag, p);
    if (!dinosaur) return;
    TJ_Dinosaur::pickUp(dinosaur, p);
    grabbed_ = dinosaur;
  } else if (phase_ == kMeasuring) {
    Node* arrow = hitByTag(kArrowTag, p);
    // The phase stays kMeasuring for 1 s after the head-piece is set down. The flag keeps it from
    // being taken again in that time, which could start showDegrees twice.
    if (arrow && !arrowPlaced_) grabbed_ = arrow;
  } else if (phase_ == kAnswering) {
    grabbed_ = cards_.cardAt(this, p);
  }
}

void TJ_HeightLayer::onTouchesMoved(const std::vector<Touch*>& touches) {
  if (touches.empty() || !grabbed_) return;
  Vec2 p = touchPoint(touches.front());
  if (phase_ == kPlacing) {
    moveDinosaur(p);
  } else if (phase_ == kMeasuring) {
    // Only the finger's vertical travel since its previous point counts, so the head-piece stays
    // in its column and does not jump to the finger.
    moveArrow(p.y - touchPoint(touches.front(), true).y);
  } else if (phase_ == kAnswering) {
    moveAnswer(p);
  }
}

void TJ_HeightLayer::moveDinosaur(Vec2 p) {
  grabbed_->setPosition(p);
  if (!grabbed_->boundingBox().containsPoint(kOnStand)) return;
  TJ_Dinosaur::putDown(grabbed_, kOnStand);
  // This must go before the next move: in kMeasuring moveArrow would take the grabbed dinosaur for
  // the head-piece.
  grabbed_ = nullptr;
  phase_ = kMeasuring;
  AudioEngine::instance().playEffect(kStandSound);
  after(0.5f, [this] { showRuler(); });
}

void TJ_HeightLayer::moveArrow(float dy) {
  float y = grabbed_->position().y + dy;
  // A move that would take the head-piece off the column is ignored; the head test still runs.
  if (y >= kArrowLowest && y <= kArrowHighest) {
    grabbed_->setPosition(grabbed_->position().x, y);
    AudioEngine::instance().playEffect(kRulerSound);
  }
  const Measure* m = measureOf(dinosaur_);
  if (!m) return;
  // showDegrees, showAnswers and moveAnswer rely on this value; it is 0 until the head-piece is
  // first moved.
  correctHeight_ = m->height;
  Vec2 headTop(kArrowX, m->headTop);
  // The box need only cover the head point, so the head-piece can snap the last stretch onto it.
  if (!grabbed_->boundingBox().containsPoint(headTop)) return;
  grabbed_->setPosition(headTop);
  grabbed_ = nullptr;
  arrowPlaced_ = true;
  after(1.0f, [this] { showDegrees(); });
}

void TJ_HeightLayer::moveAnswer(Vec2 p) {
  if (!cards_.drag(grabbed_, p, getChildByTag(kGapTag), correctHeight_)) return;
  grabbed_ = nullptr;
  // Touches stay off for the second before the game completes, so nothing more can be picked up.
  setTouchEnabled(false);
  after(1.0f, [this] { gameCompleted(); });
}

void TJ_HeightLayer::onTouchesEnded(const std::vector<Touch*>& /*touches*/) {
  letGo();
}

// A touch taken away (the game going to the background) lets go as a lifted finger does.
void TJ_HeightLayer::onTouchesCancelled(const std::vector<Touch*>& /*touches*/) {
  letGo();
}

void TJ_HeightLayer::letGo() {
  // A dinosaur or card let go too early returns to where it started. The head-piece has no branch
  // here: it stays at the height it was left at and can be taken up again from there.
  if (grabbed_ && phase_ == kPlacing) {
    TJ_Dinosaur::putDown(grabbed_, kDinosaurHome);
  } else if (grabbed_ && phase_ == kAnswering) {
    cards_.sendHome(grabbed_);
  }
  grabbed_ = nullptr;
}

void TJ_HeightLayer::showRuler() {
  addFadingSprite("TJ_height_arrow.png", {kArrowX, kArrowHighest}, 0, kArrowTag, 0.5f);
}

void TJ_HeightLayer::showDegrees() {
  phase_ = kAnswering;
  for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
    bool gap = n == correctHeight_;
    std::string image = gap ? "TJ_height_blank.png" : numberImage(std::to_string(n));
    // For height 7 the scale shows 4, 5, 6 and 8, with the blank at kNumberY[3]. The blank alone
    // gets a tag, by which moveAnswer finds the target for the cards.
    addFadingSprite(image, {kScaleX, kNumberY[n - kLowestNumber]}, 0, gap ? kGapTag : kNoTag, 0.5f);
  }
  AudioEngine::instance().playEffect(kAppearSound);
  after(1.0f, [this] { showAnswers(); });
}

void TJ_HeightLayer::showAnswers() {
  std::vector<std::string> numbers;
  for (int n = kLowestNumber; n <= kHighestNumber; ++n) numbers.push_back(std::to_string(n));
  cards_.deal(this, {std::begin(kSlots), std::end(kSlots)},
              TJ_AnswerCards::pick(numbers, std::to_string(correctHeight_)));
}
