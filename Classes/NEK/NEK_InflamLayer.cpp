// SPDX-License-Identifier: MIT
#include "NEK/NEK_InflamLayer.h"

#include <iterator>
#include <string>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "base/Random.h"
#include "core/Touch.h"
#include "io/TextureCache.h"
#include "layout/NEK_inflam.h"
#include "scene/Sprite.h"

using namespace rex;
namespace L = layout::NEK_inflam;

namespace {
// Runs the ear treatment as a sequence of phases kept in phase_, which decides what a touch does.
// Touches tilt the straw, then squeeze it once for each virus, then let drops fall; suckedCount_
// and dropCount_ record how far each part has come. Viruses and swellings are found by tag, worked
// out from those counts, so the tags must stay consecutive. Steps that follow an animation are
// timed actions, and the last of them hands over to gameCompleted.
constexpr float kWriggleSeconds = 0.1f;
constexpr float kVirusSoundSeconds = 5.0f;
constexpr float kStrawTiltSeconds = 0.5f;
constexpr float kSuckSeconds = 0.5f;
constexpr float kSuckTurnDegrees = 270;
constexpr float kBeforeBottleSeconds = 0.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kDropHalfSeconds = 0.5f;  // it grows on the way down, then shrinks into the ear
constexpr float kSwellingFadeSeconds = 0.3f;
constexpr float kBeforeClearSeconds = 0.5f;
constexpr float kBeforeCompletionSeconds = 1.5f;
constexpr const char* kVirusSound = "mp3/YK/buya/sound_virus.mp3";
constexpr const char* kTapSound = "mp3/NEK/NEK_ear_touchIn1.mp3";
constexpr const char* kSqueezeSound = "mp3/NEK/NEK_ear_touchIn2.mp3";

// The first three of the points in a random order.
std::vector<Vec2> threeOf(const Vec2 (&points)[5]) {
  // Shuffles a copy, so the layout's own table keeps its order. All five points take part before
  // the cut, which lets any three of them come out, none twice.
  std::vector<Vec2> all(std::begin(points), std::end(points));
  MiniGameLayer::randomlySort(all);
  all.resize(3);
  return all;
}

int twoOrThree() {
  // The lowest random bit is 0 or 1, so the result is 2 or 3; three points from threeOf are enough
  // for either.
  return int(rex::random().arc4random() & 1) + 2;
}
}  // namespace

void NEK_InflamLayer::onEnter() {
  MiniGameLayer::onEnter();
  // Sprites sharing a z are drawn in the order they are added, so the background comes first and
  // the straw, added last, lies over the viruses.
  addSprite("NEK_inflam_bg.png", {centreX(), visibleOrigin_.y + visibleSize_.height * 0.5f});
  addSprite("NEK_inflam_ear.png", L::kEar);
  addSprite("NEK_inflam_earcanal1.png", L::kEarCanal, 0, kCanalTag);
  addBackButton();
  addSwellings();
  addViruses();
  addSprite("NEK_inflam_straw1.png", L::kStraw, 0, kStrawTag);
  schedule([this](float) { virusMove(); }, "virusMove", kWriggleSeconds);
  // Played directly as well, so the sound is heard on entry and not first after the five-second
  // interval.
  playVirusSound();
  schedule([this](float) { playVirusSound(); }, "playVirusSound", kVirusSoundSeconds);
  phase_ = 1;
  suckedCount_ = 0;
  dropCount_ = 0;
  setTouchEnabled(true);
}

void NEK_InflamLayer::onExit() {
  // virusMove checks the size of this list, so a late call finds no homes and moves nothing.
  virusHomes_.clear();
  heldStraw_ = nullptr;
  MiniGameLayer::onExit();
}

void NEK_InflamLayer::addSwellings() {
  std::vector<Vec2> points = threeOf(L::kSwellingPoints);
  swellingCount_ = twoOrThree();
  for (int i = 0; i < swellingCount_; ++i)
    addSprite("NEK_inflam_swell.png", points[i], 0, kFirstSwellingTag + i);
}

void NEK_InflamLayer::addViruses() {
  virusHomes_ = threeOf(L::kVirusHomes);
  virusCount_ = twoOrThree();
  for (int i = 1; i <= virusCount_; ++i) {
    std::string image =
        "NEK_inflam_virus" + std::to_string(rex::random().arc4random() % 5 + 1) + ".png";
    // Tags count from 1 and homes from 0: virus 2 has tag 2 and sits at virusHomes_[1].
    addSprite(image, virusHomes_[i - 1], 0, kFirstVirusTag + i - 1);
  }
}

// Each virus not yet sucked up jiggles within three points of its home.
void NEK_InflamLayer::virusMove() {
  // Starting past the sucked ones keeps a virus on its way up the straw from being pulled back
  // home. With one of three gone, tags 2 and 3 still move; with all gone the loop does nothing.
  for (int tag = suckedCount_ + 1; tag <= virusCount_; ++tag) {
    Node* virus = getChildByTag(tag);
    if (!virus || size_t(tag) > virusHomes_.size()) continue;
    Vec2 home = virusHomes_[tag - 1];
    float sx = (rex::random().arc4random() & 1) ? 1.0f : -1.0f;
    float sy = (rex::random().arc4random() & 1) ? 1.0f : -1.0f;
    float mx = float(rex::random().arc4random() % 3 + 1);
    float my = float(rex::random().arc4random() % 3 + 1);
    float seconds = float((rex::random().arc4random() & 1) + 1) * kWriggleSeconds;
    // The target is measured from the home, not from the present place, so small steps can't add
    // up to a drift. Home (200, 300) with signs -1 and 1 and sizes 2 and 3 gives (198, 303).
    virus->runAction(MoveTo::create(seconds, {home.x + sx * mx, home.y + sy * my}));
  }
}

void NEK_InflamLayer::playVirusSound() {
  AudioEngine::instance().playEffect(kVirusSound);
}

void NEK_InflamLayer::water() {
  AudioEngine::instance().playEffect("mp3/YK2/YK2_water_sound.mp3");
}

void NEK_InflamLayer::show(int tag, const char* image) {
  auto* sprite = dynamic_cast<Sprite*>(getChildByTag(tag));
  if (!sprite) return;
  // Swaps the texture alone; unlike showImage it sets no new texture rectangle. If the image can't
  // be loaded the old picture stays.
  if (auto texture = TextureCache::instance().addImage(image)) sprite->setTexture(texture);
}

void NEK_InflamLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
  if (touches.empty()) return;
  Vec2 p = touchPoint(touches.front());
  touchEndsAtBackButton(p);  // the touch goes on all the same
  if (phase_ == 1) {
    if (Node* straw = hitByTag(kStrawTag, p)) {
      AudioEngine::instance().playEffect(kTapSound);
      straw->runAction(RotateTo::create(kStrawTiltSeconds, L::kStrawTilt));
      phase_ = 2;
    }
  } else if (phase_ == 2) {
    Node* straw = hitByTag(kStrawTag, p);
    // The phase stays 2 for half a second after the last virus, until the bottle comes; the count
    // keeps a squeeze in that time from starting.
    if (straw && suckedCount_ < virusCount_) {
      heldStraw_ = static_cast<Sprite*>(straw);
      AudioEngine::instance().playEffect(kSqueezeSound);
      show(kStrawTag, "NEK_inflam_straw2.png");
    }
  } else if (phase_ == 3) {
    show(kBottleTag, "NEK_inflam_drug2.png");
    if (hitByTag(kBottleTag, p)) letDropFall();
  }
}

void NEK_InflamLayer::letDropFall() {
  AudioEngine::instance().playEffect(kTapSound);
  Sprite* drop = addSprite("NEK_inflam_water.png", L::kDropFrom);
  if (drop) {
    // Starts at nothing, grows to full size at the halfway point after 0.5 seconds and is back to
    // nothing at the end after 1 second, when callBack runs. Several drops may be in the air
    // together, each with its own callBack.
    drop->setScale(0);
    Vec2 half = L::kDropFrom + (L::kDropTo - L::kDropFrom) * 0.5f;
    drop->runAction(Sequence::create({Spawn::create({ScaleTo::create(kDropHalfSeconds, 1),
                                                     MoveTo::create(kDropHalfSeconds, half)}),
                                      Spawn::create({ScaleTo::create(kDropHalfSeconds, 0),
                                                     MoveTo::create(kDropHalfSeconds, L::kDropTo)}),
                                      CallFunc::create([this] { callBack(); })}));
  }
  // Timed for the halfway point, half a second before the drop lands.
  after(kDropHalfSeconds, [this] { water(); });
}

void NEK_InflamLayer::onTouchesEnded(const std::vector<Touch*>& touches) {
  if (touches.empty()) return;
  Vec2 p = touchPoint(touches.front());
  // Both the press and the release must be on the straw. suckVirus clears heldStraw_, so one
  // squeeze takes one virus.
  if (phase_ == 2 && heldStraw_ && heldStraw_->boundingBox().containsPoint(p)) {
    show(kStrawTag, "NEK_inflam_straw1.png");
    suckVirus();
  } else if (phase_ == 3) {
    show(kBottleTag, "NEK_inflam_drug1.png");
  }
}

void NEK_InflamLayer::onTouchesCancelled(const std::vector<Touch*>& touches) {
  onTouchesEnded(touches);
}

// The next virus in tag order goes up the straw, whichever is nearest.
void NEK_InflamLayer::suckVirus() {
  if (Node* virus = getChildByTag(suckedCount_ + 1)) {
    // A wriggle still running would set the position against the move to the straw's tip.
    virus->stopAllActions();
    virus->runAction(
        Spawn::create({MoveTo::create(kSuckSeconds, L::kStrawTip), ScaleTo::create(kSuckSeconds, 0),
                       RotateTo::create(kSuckSeconds, kSuckTurnDegrees)}));
  }
  // Counted at once, not when the virus has vanished, so the next wriggle already skips it and the
  // next squeeze takes the following tag.
  ++suckedCount_;
  heldStraw_ = nullptr;
  if (suckedCount_ != virusCount_) return;
  unschedule("playVirusSound");
  after(kBeforeBottleSeconds, [this] { removeVirusAndStrawShowdrug(); });
}

void NEK_InflamLayer::removeVirusAndStrawShowdrug() {
  if (Node* straw = getChildByTag(kStrawTag)) straw->runAction(FadeOut::create(kFadeSeconds));
  if (Sprite* bottle = addSprite("NEK_inflam_drug1.png", L::kBottle, 0, kBottleTag)) {
    bottle->setOpacity(0);
    // The bottle waits out the straw's fade, then appears, and is in full view after one second.
    bottle->runAction(
        Sequence::create({DelayTime::create(kFadeSeconds), FadeIn::create(kFadeSeconds)}));
  }
  phase_ = 3;
}

// A drop has landed: it takes the next swelling away; drops after the last change nothing.
void NEK_InflamLayer::callBack() {
  // With two swellings, the first drop makes the count 1 and fades tag 1 + 7 - 1 = 7; the second
  // makes it 2, fades tag 8 and ends the phase.
  if (swellingCount_ >= dropCount_) ++dropCount_;
  Node* swelling = getChildByTag(dropCount_ + kFirstSwellingTag - 1);
  if (!swelling) return;
  swelling->runAction(FadeOut::create(kSwellingFadeSeconds));
  if (dropCount_ != swellingCount_) return;
  AudioEngine::instance().playEffect("mp3/sound_guzhang.mp3");
  setTouchEnabled(false);
  // One step past the last swelling, so a drop still falling finds no child. With two swellings
  // the count is now 3 and stays there, and tag 9 does not exist; with three it is 4 and tag 10.
  ++dropCount_;
  if (Node* bottle = getChildByTag(kBottleTag)) bottle->runAction(FadeOut::create(kFadeSeconds));
  after(kBeforeClearSeconds, [this] { drugCompleted(); });
  phase_ = 4;
}

void NEK_InflamLayer::drugCompleted() {
  // The sore canal fades out while the clear one fades in at the same place over the same half
  // second.
  if (Node* canal = getChildByTag(kCanalTag)) canal->runAction(FadeOut::create(kFadeSeconds));
  addFadingSprite("NEK_inflam_earcanal3.png", L::kEarCanal, 0, kNoTag, kFadeSeconds);
  // Comes two seconds after the last swelling began to fade: 0.5 before the canal clears, then 1.5
  // here.
  after(kBeforeCompletionSeconds, [this] { gameCompleted(); });
}
