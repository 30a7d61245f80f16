// SPDX-License-Identifier: MIT
#include "YK2/YK2_SightLayer.h"

#include <string>

#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "base/Random.h"
#include "io/PlistReader.h"

using namespace rex;

namespace {
// Runs the sight test as a loop of timed steps. A step picks a position in the current row,
// showPointer draws it and turns touch on, and a tapped card goes to answer, which turns touch off
// and schedules one follow-up: another symbol or the end. Row, position and miss count carry the
// state from step to step.
constexpr const char* kAnswerKeyFile = "YK2_sight_Info.plist";
constexpr const char* kTapSound = "mp3/YK2/YK2_tap_sound.mp3";
constexpr const char* kWrongSound = "mp3/YK2/YK2_wrong_sound.mp3";
const Vec2 kPointerAt(523, 293);
const Vec2 kChartAt(816, 320);
const Vec2 kTrayAt(377, 62);
constexpr float kCardXs[] = {181, 284, 386, 488, 590};
constexpr float kCardY = 64;
constexpr float kAnswerPause = 1.0f;  // seconds from an answer to the next symbol or the end
constexpr int kChartZ = 1, kPointerZ = 2, kCardZ = 5;

std::string key(int chart, int row, int position) {
  return std::to_string(chart) + "." + std::to_string(row) + "." + std::to_string(position);
}

std::string rightSound() {
  return "mp3/YK2/YK2_right" + std::to_string(rex::random().arc4random() % 3 + 1) + "_sound.mp3";
}
}  // namespace

void YK2_SightLayer::onEnter() {
  MiniGameLayer::onEnter();
  // The low bit is 0 or 1, so the chart is 1 or 2. It is drawn once, because the sheet, the card
  // images and the answer key must all use the same number.
  chart_ = static_cast<int>(rex::random().arc4random() & 1) + 1;
  answerKey_ = PlistReader::dictionaryFromFile(kAnswerKeyFile);
  addSprite("YK2_bg_hd.png", visibleCentre());
  addBackButton();
  addSprite("YK2_sight_action0.0.png", kPointerAt, kPointerZ, kPointerTag);
  addSprite("YK2_sight_sheet" + std::to_string(chart_) + ".png", kChartAt, kChartZ);
  addSprite("YK2_sight_bg1.png", kChartAt, kChartZ);
  addSprite("YK2_sight_bg2.png", kTrayAt, kCardZ);
  for (int i = 0; i < kCardCount; ++i) {
    std::string image =
        "YK2_sight_obj" + std::to_string(chart_) + "." + std::to_string(i + 1) + ".png";
    addSprite(image, {kCardXs[i], kCardY}, kCardZ, kFirstCardTag + i);
  }
  row_ = kFirstRow;
  after(kAnswerPause, [this] { nextRow(); });
}

void YK2_SightLayer::nextRow() {
  // Positions run from 1 to the row's number: in row 3 a draw of 7 gives 7 % 3 + 1 = 2. The row
  // must be at least 1 for the remainder to exist.
  position_ = static_cast<int>(rex::random().arc4random() % row_) + 1;
  showPointer();
}

void YK2_SightLayer::nextRowWithWhenWrong() {
  position_ = position_ == row_ ? 1 : position_ + 1;
  showPointer();
}

void YK2_SightLayer::showPointer() {
  AudioEngine::instance().playEffect(kTapSound);
  std::string image =
      "YK2_sight_action" + std::to_string(row_) + "." + std::to_string(position_) + ".png";
  swapPicture(kPointerTag, image);
  // Touch comes back only with the new symbol in place, so a tap is judged against the symbol on
  // show.
  setTouchEnabled(true);
}

int YK2_SightLayer::rightCard() const {
  const Value* card = answerKey_.find(key(chart_, row_, position_));
  if (!card) {
    log("YK2_SightLayer: %s names no card for %s", kAnswerKeyFile,
        key(chart_, row_, position_).c_str());
    // Cards are numbered from 1, so 0 matches none and the tap counts as a miss.
    return 0;
  }
  return card->asInt();
}

void YK2_SightLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
  if (touches.empty()) return;
  Vec2 p = touchPoint(touches.front());
  if (touchEndsAtBackButton(p)) return;
  // A card's tag is also its number in the answer key, so it can be compared without conversion.
  for (int tag = kFirstCardTag; tag < kFirstCardTag + kCardCount; ++tag) {
    if (!hitByTag(tag, p)) continue;
    // One answer per touch, even where two cards' boxes should ever meet.
    answer(tag);
    return;
  }
}

void YK2_SightLayer::answer(int card) {
  // Off for the whole pause, or a second tap could schedule a second follow-up.
  setTouchEnabled(false);
  if (card == rightCard()) {
    AudioEngine::instance().playEffect(rightSound());
    ++row_;
    // Only misses in a row add up; one right answer clears them.
    wrongCount_ = 0;
    if (row_ <= kLastRow)
      after(kAnswerPause, [this] { nextRow(); });
    else
      after(kAnswerPause, [this] { gameCompleted(); });
    return;
  }
  AudioEngine::instance().playEffect(kWrongSound);
  ++wrongCount_;
  // A first miss in row 4 at position 4 moves the pointer to position 1 of that row, a second
  // drops to a random symbol in row 3, and a third ends the test.
  if (wrongCount_ == 1) {
    after(kAnswerPause, [this] { nextRowWithWhenWrong(); });
  } else if (wrongCount_ == 2 && row_ > 1) {
    --row_;  // a bigger row; the count stays, so the next miss ends the test
    after(kAnswerPause, [this] { nextRow(); });
  } else {
    after(kAnswerPause, [this] { gameCompleted(); });
  }
}
