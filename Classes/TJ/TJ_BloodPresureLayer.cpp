// SPDX-License-Identifier: MIT
#include "TJ/TJ_BloodPresureLayer.h"

#include <string>

#include "GameManager.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "base/Random.h"
#include "core/Touch.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
const Vec2 kColumnFoot(213, 165);
constexpr float kMarkX = 223;
constexpr float kColumnWidth = 26;
constexpr float kHintSeconds = 10;
constexpr float kFallSeconds = 0.1f;
constexpr float kHissSeconds = 0.5f;
constexpr float kCuffGrowth = 0.03f;  // per squeeze
constexpr float kCuffLargest = 1.5f;
// The column pauses here for the next squeeze; two values, as a squeeze during a tick adds two.
constexpr int kStages[] = {60, 61, 150, 151};

constexpr const char* kHintSound = "mp3/YK2/YK2_least_sound.mp3";
constexpr const char* kTapSound = "mp3/TJ/TJ_presure_tap_sound.mp3";
constexpr const char* kHissSound = "mp3/TJ/TJ_presure_out_sound.mp3";
constexpr const char* kBeatSound = "mp3/NK/NK_beat_sound.mp3";
constexpr const char* kBulbImage = "TJ_blood_gu.png";
constexpr const char* kPressedBulbImage = "TJ_blood_bie.png";
constexpr const char* kRise = "HgUp";
constexpr const char* kFall = "HgDown";
constexpr const char* kHint = "gasBagMove";
constexpr const char* kHiss = "playGasOutSound";
}  // namespace

void TJ_BloodPresureLayer::onEnter() {
  MiniGameLayer::onEnter();
  phase_ = kPumping;
  upper_ = static_cast<int>(rex::random().arc4random() % 20) + 140;
  lower_ = static_cast<int>(rex::random().arc4random() % 20) + 100;
  GameManager::shareGameManger()->setdinoID(kDinosaur);

  addSprite("TJ_universal_bg.png", visibleCentre());
  addSprite("TJ_stomach" + std::to_string(kDinosaur) + ".png", {568, 320});
  addSprite("TJ_blood_instrument.png", {353, 304});
  addSprite("TJ_blood_line.png", {667, 269});
  addSprite("TJ_blood_bandage.png", {492, 379}, 0, kCuffTag);
  addSprite(kBulbImage, {805, 112}, 0, kBulbTag);
  // The column shows nothing until it is first drawn.
  if (Sprite* column = addSprite("TJ_blood_Hg.png", kColumnFoot)) {
    mercury_ = column;
    column->setAnchorPoint({0.5f, 0});
    column->setTextureRect({0, 0, 0, 0});
    column->setVisible(false);
  }
  addBackButton();
  schedule([this](float) { gasBagMove(); }, kHint, kHintSeconds);
  setTouchEnabled(true);
}

void TJ_BloodPresureLayer::onExit() {
  mercury_ = nullptr;
  MiniGameLayer::onExit();
}

void TJ_BloodPresureLayer::gasBagMove() {
  AudioEngine::instance().playEffect(kHintSound);
  if (Node* bulb = getChildByTag(kBulbTag)) {
    bulb->runAction(Sequence::create({ScaleTo::create(0.35f, 1.05f), ScaleTo::create(0.35f, 0.95f),
                                      ScaleTo::create(0.35f, 1.0f)}));
  }
}

void TJ_BloodPresureLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
  if (touches.empty()) return;
  Vec2 p = touchPoint(touches.front());
  if (touchEndsAtBackButton(p)) return;
  if (phase_ != kPumping) return;
  if (Node* bulb = hitByTag(kBulbTag, p)) {
    unschedule(kHint);
    AudioEngine::instance().playEffect(kTapSound);
    swapPicture(kBulbTag, kPressedBulbImage);
    pressedBulb_ = bulb;
  }
}

// Any touch that ends on the bulb squeezes it, once it has been pressed at all.
void TJ_BloodPresureLayer::onTouchesEnded(const std::vector<Touch*>& touches) {
  if (touches.empty() || phase_ != kPumping || !pressedBulb_) return;
  if (hitByTag(kBulbTag, touchPoint(touches.front()))) squeeze();
}

void TJ_BloodPresureLayer::squeeze() {
  swapPicture(kBulbTag, kBulbImage);
  ++squeezes_;
  if (Node* cuff = getChildByTag(kCuffTag); cuff && cuff->scale() <= kCuffLargest) {
    cuffSize_ = 1 + kCuffGrowth * squeezes_;
    cuff->runAction(ScaleTo::create(0.5f, cuffSize_));
  } else {
    cuffSize_ = kCuffLargest;
  }
  ++squeezeCount_;
  if (risePaused_) {
    schedule([this](float) { HgUp(); }, kRise);
    risePaused_ = false;
  }
}

void TJ_BloodPresureLayer::HgUp() {
  ++rise_;
  drawColumn();
  // The top differs every time: above 200, never above 221.
  if (height() > static_cast<int>(rex::random().arc4random() % 20) + 200) {
    unschedule(kRise);
    swapPicture(kBulbTag, kBulbImage);
    playGasOutSound();
    schedule([this](float) { playGasOutSound(); }, kHiss, kHissSeconds);
    after(1.0f, [this] { downBloodPressure(); });
    phase_ = kDeflating;
    return;
  }
  for (int stage : kStages) {
    if (height() != stage) continue;
    unschedule(kRise);
    risePaused_ = true;
  }
}

void TJ_BloodPresureLayer::downBloodPressure() {
  schedule([this](float) { HgDown(); }, kFall, kFallSeconds);
}

void TJ_BloodPresureLayer::HgDown() {
  ++fall_;
  // The cuff goes down with the column and is back at its size at the lower reading.
  if (Node* cuff = getChildByTag(kCuffTag); cuff && cuff->scale() > 1) {
    float top = static_cast<float>(rise_ + squeezeCount_);
    cuff->setScale(cuffSize_ - fall_ * (cuffSize_ - 1) / (top - lower_));
  }
  drawColumn();
  if (height() == upper_) reachReading(upper_, false);
  if (height() == lower_) reachReading(lower_, true);
}

// The hiss stops and the heartbeat sounds; a red mark shows the reading. At the upper reading
// the column holds a second and sinks on; at the lower one the game is done.
void TJ_BloodPresureLayer::reachReading(int reading, bool last) {
  unschedule(kHiss);
  stopHiss();
  unschedule(kFall);
  Sprite* mark = addSprite("TJ_blood_red.png", {kMarkX, reading + kZeroY});
  AudioEngine::instance().playEffect(kBeatSound);
  if (last) {
    after(1.0f, [this] { gameCompleted(); });
    return;
  }
  if (mark) {
    mark->setOpacity(0);
    mark->runAction(FadeIn::create(0.5f));
  }
  after(1.0f, [this] { reStartHgDown(); });
}

void TJ_BloodPresureLayer::reStartHgDown() {
  schedule([this](float) { HgDown(); }, kFall, kFallSeconds);
  schedule([this](float) { playGasOutSound(); }, kHiss, kHissSeconds);
}

void TJ_BloodPresureLayer::playGasOutSound() {
  hiss_ = AudioEngine::instance().playEffect(kHissSound);
}

void TJ_BloodPresureLayer::stopHiss() {
  if (hiss_) AudioEngine::instance().stopEffect(hiss_);
  hiss_ = 0;
}

// The column is the bottom `height` rows of its picture, standing on the gauge's zero.
void TJ_BloodPresureLayer::drawColumn() {
  if (!mercury_) return;
  float h = static_cast<float>(height());
  mercury_->setTextureRect({0, kColumnRows - h, kColumnWidth, h});
  mercury_->setVisible(true);
}
