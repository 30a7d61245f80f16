// SPDX-License-Identifier: MIT
#include "TJ/TJ_HeartRateLayer.h"

#include <string>

#include "GameManager.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "core/Touch.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
// Runs the game in two phases. While placing, a touch drags the stethoscope until its box covers
// the chest spot; placeStethoscope then starts the beat count, the beat sound and the watch hand
// together. Count and sound are repeating schedules under two keys, which a tap on the body
// quickens and reSetInterval slows again. The hand's action ends in timeDown, which stops both
// schedules and completes the game a second later.
const Vec2 kBodyAt(568, 320);
const Vec2 kStethoscopeHome(850, 136);
const Vec2 kStethoscopeDropped(868, 85);  // where it lies when let go short of the chest
const Vec2 kChestSpot(679, 417);          // it is placed once its box covers this point
const Vec2 kTargetAt(667, 454);
const Vec2 kWatchHandAt(337, 455);

constexpr float kRestingBeat = 0.5f;  // seconds between beats
constexpr float kRacingBeat = 0.2f;
constexpr float kRacingSound = 0.3f;
constexpr float kRaceSeconds = 2.0f;
constexpr float kWatchStep = 36;  // degrees the stopwatch hand turns every 2 s
// 10 steps of 36 degrees make one full turn of 360, and at 2 s a step the count lasts 20 s.
constexpr unsigned kWatchSteps = 10;

constexpr const char* kBeatSound = "mp3/TJ/TJ_beat_sound.mp3";
constexpr const char* kHeartRate = "heartRateChange";
constexpr const char* kBeatSoundKey = "playBeatSound";

std::string digitImage(int figure) {
  return "TJ_rate_" + std::to_string(figure) + ".png";
}
}  // namespace

void TJ_HeartRateLayer::onEnter() {
  MiniGameLayer::onEnter();
  phase_ = kPlacing;
  GameManager::shareGameManger()->setdinoID(kDinosaur);

  addSprite("TJ_universal_bg.png", visibleCentre());
  addSprite("TJ_stomach" + std::to_string(kDinosaur) + ".png", kBodyAt, 0, kBodyTag);
  addSprite("TJ_rate_screen.png", {344, 153});
  addSprite("TJ_rate_heart.png", {268, 200}, 0, kHeartTag);
  addSprite("TJ_rate_beat1.png", {684, 445}, 0, kBeatLightTag);
  if (Sprite* target = addSprite("GK_sign.png", kTargetAt, 0, kTargetTag))
    target->runAction(RepeatForever::create(Blink::create(1.0f, 5)));
  addSprite(digitImage(0), {308, 130}, 0, kTensTag);
  addSprite(digitImage(0), {388, 130}, 0, kUnitsTag);
  addSprite("TJ_rate_watch1.png", {344, 450});
  if (Sprite* hand = addSprite("TJ_rate_watch3.png", kWatchHandAt, 0, kWatchHandTag))
    hand->setAnchorPoint({0.5f, 0.3f});
  addSprite("TJ_rate_watch2.png", kWatchHandAt);
  if (Sprite* tool = addSprite("TJ_rate_tool.png", kStethoscopeHome, 0, kStethoscopeTag))
    tool->setAnchorPoint({0.65f, 0.9f});
  addBackButton();
  setTouchEnabled(true);
}

void TJ_HeartRateLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
  if (touches.empty()) return;
  Vec2 p = touchPoint(touches.front());
  if (touchEndsAtBackButton(p)) return;
  if (phase_ == kPlacing) {
    grabbed_ = hitByTag(kStethoscopeTag, p);
  } else if (!finished_ && tapAllowed_ && hitByTag(kBodyTag, p)) {
    race();
  }
}

void TJ_HeartRateLayer::onTouchesMoved(const std::vector<Touch*>& touches) {
  if (touches.empty() || !grabbed_) return;
  // The distance between finger and anchor is not kept: the picture's anchor, set to (0.65, 0.9)
  // in onEnter, goes straight to the finger.
  grabbed_->setPosition(touchPoint(touches.front()));
  if (grabbed_->boundingBox().containsPoint(kChestSpot)) placeStethoscope();
}

void TJ_HeartRateLayer::placeStethoscope() {
  grabbed_->setPosition(kChestSpot);
  // With nothing grabbed, later moves of the same touch are ignored and lifting the finger does
  // not send the stethoscope to its dropped place.
  grabbed_ = nullptr;
  removeChildByTag(kTargetTag);
  AudioEngine::instance().playEffect(kButtonSound);
  schedule([this](float) { playBeatSound(); }, kBeatSoundKey, kRestingBeat);
  if (Node* heart = getChildByTag(kHeartTag)) {
    heart->runAction(RepeatForever::create(
        Sequence::create({ScaleBy::create(0.3f, 1.2f), ScaleTo::create(0.3f, 0.8f)})));
  }
  beatEvery(kRestingBeat);
  if (Node* hand = getChildByTag(kWatchHandTag)) {
    // The watch hand is the game's clock: timeDown runs as the last step of its sequence, once the
    // ten turns are done.
    hand->runAction(
        Sequence::create({Repeat::create(RotateBy::create(2.0f, kWatchStep), kWatchSteps),
                          CallFunc::create([this] { timeDown(); })}));
  }
  phase_ = kCounting;
}

// The heart races: a beat at once, then one every 0.2 s for 2 s, the sound quicker too.
void TJ_HeartRateLayer::race() {
  unschedule(kHeartRate);
  // This beat is counted by hand, so the tap shows at once instead of after the first 0.2 s
  // interval.
  heartRateChange();
  beatEvery(kRacingBeat);
  schedule([this](float) { playBeatSound(); }, kBeatSoundKey, kRacingSound);
  after(kRaceSeconds, [this] { reSetInterval(); });
  // Further taps are ignored until reSetInterval, so one race cannot overlap another or leave a
  // second reset pending.
  tapAllowed_ = false;
}

void TJ_HeartRateLayer::beatEvery(float seconds) {
  schedule([this](float) { heartRateChange(); }, kHeartRate, seconds);
}

void TJ_HeartRateLayer::onTouchesEnded(const std::vector<Touch*>& /*touches*/) {
  letGo();
}

// A touch taken away (the game going to the background) lets go as a lifted finger does.
void TJ_HeartRateLayer::onTouchesCancelled(const std::vector<Touch*>& /*touches*/) {
  letGo();
}

void TJ_HeartRateLayer::letGo() {
  if (grabbed_) grabbed_->setPosition(kStethoscopeDropped);
  grabbed_ = nullptr;
}

void TJ_HeartRateLayer::heartRateChange() {
  ++units_;
  // units_ is 0 here only on the beat after a 9. After nine beats the display reads 09 and units_
  // becomes -1; the tenth raises it to 0, tens_ goes to 1 and the display reads 10.
  if (units_ == 0) swapPicture(kTensTag, digitImage(++tens_));
  swapPicture(kUnitsTag, digitImage(units_));
  if (units_ == 9) units_ = -1;
  swapPicture(kBeatLightTag, "TJ_rate_beat2.png");
  // 0.1 s is shorter than even the racing interval of 0.2 s, so the light is dark again before the
  // next beat.
  after(0.1f, [this] { reSet(); });
}

void TJ_HeartRateLayer::reSet() {
  swapPicture(kBeatLightTag, "TJ_rate_beat1.png");
}

void TJ_HeartRateLayer::playBeatSound() {
  beatSound_ = AudioEngine::instance().playEffect(kBeatSound);
}

void TJ_HeartRateLayer::reSetInterval() {
  // A race begun in the last 2 s ends after timeDown; without this check it would start the
  // stopped count and sound again.
  if (finished_) return;
  beatEvery(kRestingBeat);
  schedule([this](float) { playBeatSound(); }, kBeatSoundKey, kRestingBeat);
  tapAllowed_ = true;
}

void TJ_HeartRateLayer::timeDown() {
  finished_ = true;
  unschedule(kHeartRate);
  unschedule(kBeatSoundKey);
  if (Node* hand = getChildByTag(kWatchHandTag)) hand->setRotation(0);
  // The latest beat may still be sounding after its schedule is gone, so it is stopped by the id
  // kept in playBeatSound.
  if (beatSound_) AudioEngine::instance().stopEffect(beatSound_);
  after(1.0f, [this] { gameCompleted(); });
}
