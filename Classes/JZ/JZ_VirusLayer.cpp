// SPDX-License-Identifier: MIT
#include "JZ/JZ_VirusLayer.h"

#include <iterator>
#include <string>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "base/Random.h"
#include "core/Touch.h"
#include "layout/JZ_virus.h"
#include "scene/Sprite.h"

using namespace rex;
using namespace layout::JZ_virus;

namespace {
constexpr const char* kVirusSound = "mp3/YK/buya/sound_virus.mp3";
constexpr const char* kHintSound = "mp3/YK2/YK2_least_sound.mp3";
constexpr const char* kCottonSound = "mp3/JZ/JZ_cotton_sound.mp3";
constexpr const char* kApplause = "mp3/sound_guzhang.mp3";
constexpr int kVirusZ = 9, kWetPatchZ = 8, kCottonZ = 10;
constexpr int kWetAtCount =
    JZ_VirusLayer::kStrokesPerVirus / 2;  // the wet patch shows halfway through the strokes
constexpr float kWriggleSeconds = 0.1f;
constexpr float kVirusSoundSeconds = 5.0f;
constexpr float kHintSeconds = 8.0f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kShakeSeconds = 0.06f;
constexpr float kShakeDegrees = 20;
constexpr float kCottonSoundSeconds = 0.2f;  // one cotton sound however many viruses go at once
constexpr float kApplauseSeconds = 1.5f;

// Takes the sign from the lowest bit: odd gives 1, even gives -1.
int sign(unsigned r) {
  return (r & 1) ? 1 : -1;
}
}  // namespace

static_assert(std::size(kVirusHomes) == JZ_VirusLayer::kMaxViruses + 1);

void JZ_VirusLayer::onEnter() {
  MiniGameLayer::onEnter();
  addSprite("JZ_bg.png", visibleCentre());
  addSprite("JZ_Thorn_body.png", visibleCentre());
  addSprite("JZ_Thorn_hand.png", visibleCentre());
  addBackButton();
  setTouchEnabled(true);

  // homes_ and virusCount_ must both be set before addViruses, which reads them to place the
  // sprites.
  homes_.assign(std::begin(kVirusHomes), std::end(kVirusHomes));
  // The low random bit gives 4 or 5, which keeps tags within the arrays sized by kMaxViruses.
  virusCount_ = static_cast<int>(rex::random().arc4random() & 1) + 4;
  removedCount_ = 0;
  addViruses();
  addSprite("JZ_Nose_cottonBall1.png", kCottonHome, kCottonZ, kCottonTag);

  schedule([this](float) { virusMove(); }, "virusMove", kWriggleSeconds);
  virusSoundId_ = AudioEngine::instance().playEffect(kVirusSound);
  schedule([this](float) { playVirusSound(); }, "playVirusSound", kVirusSoundSeconds);
  schedule([this](float) { CottonBallAction(); }, "CottonBallAction", kHintSeconds);
}

void JZ_VirusLayer::addViruses() {
  // Tags start at 1 and homes at 0, so tag 3 sits at homes_[2]; the count arrays are indexed by
  // the tag itself.
  for (int tag = kFirstVirusTag; tag < kFirstVirusTag + virusCount_; ++tag) {
    // The picture is drawn afresh for each virus, 1 to 5, so two viruses may look alike.
    std::string image =
        "JZ_Virus_virus" + std::to_string(rex::random().arc4random() % 5 + 1) + ".png";
    addSprite(image, homes_[tag - kFirstVirusTag], kVirusZ, tag);
    wipeCounts_[tag] = kStrokesPerVirus;
    removing_[tag] = false;
  }
}

void JZ_VirusLayer::onExit() {
  // virusMove indexes homes_ without a check, so it must not run between here and the next
  // onEnter.
  homes_.clear();
  homes_.shrink_to_fit();
  MiniGameLayer::onExit();
}

void JZ_VirusLayer::virusMove() {
  for (int tag = kFirstVirusTag; tag < kFirstVirusTag + virusCount_; ++tag) {
    Node* virus = getChildByTag(tag);
    if (!virus) continue;
    RandomSource& r = rex::random();
    int sx = sign(r.arc4random()), sy = sign(r.arc4random());
    int mx = static_cast<int>(r.arc4random() % 3) + 1,
        my = static_cast<int>(r.arc4random() % 3) + 1;
    // Lasts 0.1 or 0.2 s, so a longer move can still be running when the next tick adds another.
    float seconds = static_cast<float>((r.arc4random() & 1) + 1) * kWriggleSeconds;
    Vec2 home = homes_[tag - kFirstVirusTag];
    // The target is measured from the home, not from where the virus is now, so the wriggle never
    // drifts: signs -1 and 1 with sizes 3 and 2 aim at home + (-3, 2).
    virus->runAction(MoveTo::create(seconds, home + Vec2(sx * mx, sy * my)));
  }
}

void JZ_VirusLayer::playVirusSound() {
  AudioEngine::instance().playEffect(kVirusSound);
}

void JZ_VirusLayer::CottonBallAction() {
  AudioEngine::instance().playEffect(kHintSound);
  // The three scales are absolute and end at 1.0; the pulse takes 1.5 s, well inside the 8 s
  // between hints.
  if (Node* cotton = getChildByTag(kCottonTag))
    cotton->runAction(Sequence::create({ScaleTo::create(kFadeSeconds, 1.15f),
                                        ScaleTo::create(kFadeSeconds, 0.85f),
                                        ScaleTo::create(kFadeSeconds, 1.0f)}));
}

void JZ_VirusLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
  if (touches.empty()) return;
  Vec2 p = touchPoint(touches.front());
  touchEndsAtBackButton(p);  // the frame lets the touch go on here
  if (Node* cotton = hitByTag(kCottonTag, p)) {
    heldCotton_ = cotton;
    unschedule("CottonBallAction");  // picked up once: the hint has done its work
  }
}

void JZ_VirusLayer::onTouchesMoved(const std::vector<Touch*>& touches) {
  if (touches.empty() || !heldCotton_) return;
  heldCotton_->setPosition(touchPoint(touches.front()));
  for (int tag = kFirstVirusTag; tag < kFirstVirusTag + virusCount_; ++tag) {
    Node* virus = getChildByTag(tag);
    if (!virus || removing_[tag]) continue;
    // The virus's position must lie inside the ball's box; touching edges are not enough. One move
    // event can stroke several viruses.
    if (heldCotton_->boundingBox().containsPoint(virus->position())) wipe(tag);
  }
}

// One stroke over the virus with this tag.
void JZ_VirusLayer::wipe(int tag) {
  Node* virus = getChildByTag(tag);
  // The count runs down from 20 and is tested before it drops. Stroke 10 leaves 10, so stroke 11
  // adds the patch; stroke 20 leaves 0, so stroke 21 starts the removal. The count passes 10 just
  // once, hence a single patch.
  if (wipeCounts_[tag] == kWetAtCount) {
    // The patch picture goes by the virus's tag, not its random image. Its own tag, 11 to 15,
    // stays clear of the cotton ball's 20.
    addFadingSprite("JZ_Virus_water" + std::to_string(tag) + ".png", virus->position(), kWetPatchZ,
                    tag + kWetPatchTagOffset, kFadeSeconds);
  }
  if (wipeCounts_[tag] == 0) {
    startRemoval(virus);
    return;
  }
  --wipeCounts_[tag];
}

void JZ_VirusLayer::startRemoval(Node* virus) {
  // Set before the sequence runs, so that further strokes are ignored and the virus is counted as
  // removed only once.
  removing_[virus->tag()] = true;
  auto shake = Sequence::create({RotateTo::create(kShakeSeconds, kShakeDegrees),
                                 RotateTo::create(kShakeSeconds, -kShakeDegrees),
                                 RotateTo::create(kShakeSeconds, kShakeDegrees)});
  // Waits 0.2 s, shakes for 2 x 0.18 s and fades for 0.5 s, so removeVirus comes after about 1.06
  // s. The shake ends at 20 degrees, and JZ_VirusCoach reads that rotation as a virus on its way
  // out.
  virus->runAction(Sequence::create(
      {DelayTime::create(0.2f), Repeat::create(shake, 2),
       Spawn::create({FadeOut::create(kFadeSeconds), ScaleTo::create(kFadeSeconds, 0.3f)}),
       CallFuncN::create([this](Node* v) { removeVirus(v); })}));
  if (cottonSoundBusy_) return;
  cottonSoundBusy_ = true;
  AudioEngine::instance().playEffect(kCottonSound);
  // playMusic plays nothing: it clears the busy flag so that a later removal can sound again.
  after(kCottonSoundSeconds, [this] { playMusic(); });
}

void JZ_VirusLayer::removeVirus(Node* virus) {
  // The tag is read first, since removing the virus may end its life and the wet patch is found by
  // it.
  int tag = virus->tag();
  removeChild(virus, true);
  if (Node* wet = getChildByTag(tag + kWetPatchTagOffset))
    wet->runAction(
        Sequence::create({DelayTime::create(kFadeSeconds), FadeOut::create(kFadeSeconds)}));
  // Only the last virus to go passes this line, so the applause and completion start once.
  if (++removedCount_ != virusCount_) return;
  setTouchEnabled(false);
  unschedule("playVirusSound");
  AudioEngine::instance().stopEffect(virusSoundId_);
  AudioEngine::instance().playEffect(kApplause);
  after(kApplauseSeconds, [this] { gameCompleted(); });
}

void JZ_VirusLayer::onTouchesEnded(const std::vector<Touch*>& /*touches*/) {
  dropCotton();
}

// A touch the system takes away lifts the finger as well, or the ball would stay wherever it was.
void JZ_VirusLayer::onTouchesCancelled(const std::vector<Touch*>& /*touches*/) {
  dropCotton();
}

void JZ_VirusLayer::dropCotton() {
  // Any lifted or cancelled touch lands here, also when no ball is held. Stroke counts are left as
  // they are.
  if (!heldCotton_) return;
  heldCotton_->setPosition(kCottonHome);
  heldCotton_ = nullptr;
}
