// SPDX-License-Identifier: MIT
#include "YK/YK_FilingLayer.h"

#include <algorithm>
#include <string>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "base/Random.h"
#include "core/Touch.h"
#include "io/TextureCache.h"
#include "scene/Animation.h"
#include "scene/Sprite.h"

using namespace rex;
using namespace yk_filing;

namespace {
// Runs a touch game as a chain of phases, where phase_ decides which instrument a touch may take
// and what dragging it does. A touch sets grabbed_, moves drag that node and test its working
// point against a target, and lifting the finger puts the node back. Reaching a phase's goal
// starts a chain of delayed calls and fades that ends by showing the next instrument. Brush, water
// gun and pipe are handled here; later phases go to repair_, which works on the same phase_ and
// grabbed_. Shutting and opening the mouth serves both the pipe and the drill.
constexpr const char* kGermSound = "mp3/YK/buya/sound_virus.mp3";
constexpr const char* kBrushUpSound = "mp3/YK/buya/sound_brushUp.mp3";
constexpr const char* kBrushDownSound = "mp3/YK/buya/sound_brushDown.mp3";
constexpr const char* kFoamSound = "mp3/YK/buya/sound_brushInTooth.mp3";
constexpr const char* kGermGoneSound = "mp3/YK/buya/sound_virusDie.mp3";
constexpr const char* kWaterSound = "mp3/YK/buya/sound_waterGun.mp3";
constexpr const char* kPipeTapSound = "mp3/YK/buya/sound_tapPipe.mp3";
constexpr const char* kMouthShutSound = "mp3/YK/buya/sound_closeMouse.mp3";
constexpr const char* kSuctionSound = "mp3/YK/buya/sound_pipe.mp3";

// Serves twice: as the interval between jitter rounds and as the unit for the length of one jitter
// move.
constexpr float kGermJitterSeconds = 0.1f;
constexpr float kGlanceSeconds = 5;        // the pupils glance about this often
constexpr float kGermSoundSeconds = 5;     // the germs giggle this often
constexpr float kWaterSoundSeconds = 3;    // the spray sound starts again this often
constexpr float kPupilDrift = 1.0f / 50;   // of a finger's move, while it drags nothing
constexpr float kPupilHomeSeconds = 0.3f;  // pupils go back to rest when the finger lifts
constexpr float kSuctionSeconds = 4, kBiteSeconds = 2;  // how long the mouth stays shut
}  // namespace

YK_FilingLayer::YK_FilingLayer() : repair_(*this) {}

void YK_FilingLayer::onEnter() {
  MiniGameLayer::onEnter();
  setTouchEnabled(true);
  killedCount_ = 0;
  // The mask gives 0 to 3, so there are 4 to 7 germs. addGerms takes that many entries from
  // slotOrder_, so kGermSlots must hold at least seven points.
  germCount_ = 4 + int(rex::random().arc4random() & 3);

  // Slots without a germ and the cavity spots can be scrubbed too: they foam but kill nothing.
  // Germ slots come first in the list, so they win when the brush covers both kinds.
  scrubPoints_.assign(std::begin(kGermSlots), std::end(kGermSlots));
  scrubPoints_.insert(scrubPoints_.end(), std::begin(kCavitySpots), std::end(kCavitySpots));
  bubbles_.clear();

  addSprite("YK_bg.png", visibleCentre());
  addBackButton();
  addFace(true);
  addSprite("YK_eye.png", kOpenPupils[0], 0, kLeftPupilTag);
  addSprite("YK_eye.png", kOpenPupils[1], 0, kRightPupilTag);
  std::copy(std::begin(kOpenPupils), std::end(kOpenPupils), pupilRests_);

  // The mask picks index 0 to 3, so kCavitySpots needs at least four points. The choice is kept
  // because the filler and the filling are later placed on the same point.
  cavityAt_ = kCavitySpots[rex::random().arc4random() & 3];
  addSprite("YK_fill_hole1.png", cavityAt_, 8, kCavityTag);
  addGerms();

  AudioEngine::instance().playEffect(kGermSound);
  schedule([this](float) { playVirusSound(); }, "playVirusSound", kGermSoundSeconds);
  std::string brush = "YK_fill_brush" + std::to_string(rex::random().arc4random() % 3 + 1) + ".png";
  addSprite(brush, kBrushHome, 10, kBrushTag);

  phase_ = Phase::Brush;
  schedule([this](float) { virusMove(); }, "virusMove", kGermJitterSeconds);
  schedule([this](float) { eyeMove(tagged(kRightPupilTag), tagged(kLeftPupilTag)); }, "eyeMove",
           kGlanceSeconds);
  washingOpen_ = true;
}

// Shuffling all slot numbers and using the first germCount_ of them gives each germ a slot of its
// own without any retry. The tag carries the slot, so a germ on slot 3 is found again under tag
// 103.
void YK_FilingLayer::addGerms() {
  slotOrder_.clear();
  for (int slot = 0; slot < kGermSlotCount; ++slot) slotOrder_.push_back(slot);
  randomlySort(slotOrder_);
  for (int i = 0; i < germCount_; ++i) {
    int slot = slotOrder_[i];
    std::string germ =
        "YK_fill_virus" + std::to_string(rex::random().arc4random() % 5 + 1) + ".png";
    addSprite(germ, kGermSlots[slot], 9, kFirstGermTag + slot);
  }
  rex::log("%d----", germCount_);
}

// The references are dropped before the base class leaves the scene. grabbed_ is a plain pointer
// to a child, so it is cleared as well and cannot outlive its node here.
void YK_FilingLayer::onExit() {
  repair_.release();
  scrubPoints_.clear();
  bubbles_.clear();
  slotOrder_.clear();
  waterJet_ = nullptr;
  tear_ = nullptr;
  grabbed_ = nullptr;
  MiniGameLayer::onExit();
}

// Both faces share one tag, so callers remove the old face before adding the new one. The shut
// face lies at order 1, above the pupils' starting order of 0, which is why closeMouth raises them
// to 2.
void YK_FilingLayer::addFace(bool open) {
  addSprite(open ? "YK_fill_dinosaur.png" : "YK_bite_face.png", {centreX(), kFaceY}, open ? 0 : 1,
            kFaceTag);
}

// A glance or a return to rest still under way would carry a pupil back to the old rest and
// out of the eye it now sits in: it stops.
void YK_FilingLayer::placePupils(const Vec2 (&rests)[2]) {
  // The stored rests change along with the positions, because lookAt and the return after a lifted
  // finger both read them.
  std::copy(std::begin(rests), std::end(rests), pupilRests_);
  for (int i = 0; i < 2; ++i) {
    if (Node* pupil = tagged(i == 0 ? kLeftPupilTag : kRightPupilTag)) {
      pupil->stopAllActions();
      pupil->setPosition(rests[i]);
    }
  }
}

// Touches ----------------------------------------------------------------------------------

void YK_FilingLayer::lookAt(Vec2 p) {
  eyeMove1(p, tagged(kLeftPupilTag), pupilRests_[0]);
  eyeMove1(p, tagged(kRightPupilTag), pupilRests_[1]);
}

void YK_FilingLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
  if (touches.empty()) return;
  Vec2 p = touchPoint(touches.front());
  lookAt(p);
  // The back button is tested before grab, so an instrument lying under it is not picked up by the
  // same touch. The pupils have already turned by then.
  if (touchEndsAtBackButton(p)) return;
  grab(p);
}

// Only the current phase's own instrument is tested, so one left on screen while it fades cannot
// be taken once the phase has moved on.
void YK_FilingLayer::grab(Vec2 p) {
  auto hit = [&](int tag) { return hitByTag(tag, p); };
  switch (phase_) {
    case Phase::Brush:
      if (Node* brush = hit(kBrushTag)) {
        grabbed_ = brush;
        AudioEngine::instance().playEffect(kBrushUpSound);
      }
      break;
    case Phase::WaterGun:
      if (Node* gun = hit(kGunTag)) takeGun(gun);
      break;
    case Phase::Pipe:
      if (Node* pipe = hit(kPipeTag)) {
        grabbed_ = pipe;
        AudioEngine::instance().playEffect(kPipeTapSound);
      }
      break;
    default:
      repair_.touchBegan(p);
  }
}

void YK_FilingLayer::takeGun(Node* gun) {
  grabbed_ = gun;
  // The animation starts only when the jet was hidden, so a second touch on a running gun does not
  // stack another endless action on it. The gun still works without a jet picture.
  if (waterJet_ && !waterJet_->isVisible()) {
    waterJet_->setVisible(true);
    waterRunAction();
  }
  waterSound_ = AudioEngine::instance().playEffect(kWaterSound);
  schedule([this](float) { playWaterGunSound(); }, "playWaterGunSound", kWaterSoundSeconds);
}

void YK_FilingLayer::onTouchesMoved(const std::vector<Touch*>& touches) {
  if (touches.empty()) return;
  const Touch* touch = touches.front();
  Vec2 p = touchPoint(touch);
  // The previous location is converted to layer space before subtracting, since p is used as a
  // layer position as well.
  Vec2 delta = p - convertToNodeSpace(touch->previousLocation());
  lookAt(p);
  // With nothing held, the pupils drift by a fiftieth of the move: 100 points of finger travel
  // shift them by 2.
  if (!grabbed_) {
    for (int tag : {kLeftPupilTag, kRightPupilTag})
      if (Node* pupil = tagged(tag)) pupil->setPosition(pupil->position() + delta * kPupilDrift);
    return;
  }
  // The node moves first because scrub, wash and suck measure from its new position. The filler is
  // left out: its plunger slides along x only, and pushPlunger moves it.
  if (phase_ != Phase::Filler) grabbed_->setPosition(p);
  switch (phase_) {
    case Phase::Brush:
      scrub();
      break;
    case Phase::WaterGun:
      wash();
      break;
    case Phase::Pipe:
      suck();
      break;
    default:
      repair_.touchMoved(p, delta);
  }
}

void YK_FilingLayer::onTouchesEnded(const std::vector<Touch*>& /*touches*/) {
  for (int i = 0; i < 2; ++i) {
    if (Node* pupil = tagged(i == 0 ? kLeftPupilTag : kRightPupilTag))
      pupil->runAction(MoveTo::create(kPupilHomeSeconds, pupilRests_[i]));
  }
  // letGo and repair_.touchEnded use grabbed_ without testing it, so it is checked here and
  // cleared only after they are done. Steps that finish a phase set it to null themselves, so the
  // tool then stays where it is.
  if (grabbed_) letGo();
  grabbed_ = nullptr;
}

// A touch taken away (the game going to the background) lets go as a lifted finger does.
void YK_FilingLayer::onTouchesCancelled(const std::vector<Touch*>& touches) {
  onTouchesEnded(touches);
}

void YK_FilingLayer::letGo() {
  switch (phase_) {
    case Phase::Brush:
      grabbed_->setPosition(kBrushHome);
      AudioEngine::instance().playEffect(kBrushDownSound);
      break;
    case Phase::WaterGun:
      if (waterJet_) {
        waterJet_->stopAllActions();
        waterJet_->setVisible(false);
      }
      grabbed_->setPosition(kGunHome);
      // Without this the timer would start the spray sound again after the gun is back in its
      // place.
      unschedule("playWaterGunSound");
      AudioEngine::instance().stopEffect(waterSound_);
      break;
    case Phase::Pipe:
      grabbed_->setPosition(kPipeLetGo);
      break;
    default:
      repair_.touchEnded();
  }
}

// The toothbrush ------------------------------------------------------------------------------

void YK_FilingLayer::virusMove() {
  // Each target is the germ's fixed slot plus 1 to 3 points either way on both axes, not its
  // current position, so the germs never wander off. A move lasts 0.1 or 0.2 s.
  auto draw = [] { return rex::random().arc4random(); };
  for (int slot = 0; slot < kGermSlotCount; ++slot) {
    Node* germ = tagged(kFirstGermTag + slot);
    if (!germ) continue;
    float sx = draw() % 2 ? 1.0f : -1.0f;
    float sy = draw() % 2 ? 1.0f : -1.0f;
    float dx = sx * float(draw() % 3 + 1);
    float dy = sy * float(draw() % 3 + 1);
    float seconds = float((draw() & 1) + 1) * kGermJitterSeconds;
    // Dead germs, faded out, jitter on unseen.
    germ->runAction(MoveTo::create(seconds, kGermSlots[slot] + Vec2(dx, dy)));
  }
}

void YK_FilingLayer::playVirusSound() {
  AudioEngine::instance().playEffect(kGermSound);
}

// One move scrubs at most one spot: the first in the list under the brush head.
void YK_FilingLayer::scrub() {
  auto* brush = static_cast<Sprite*>(grabbed_);
  Vec2 b = brush->getPointByAnchorPoint(kBrushHead);
  // The box is centred on the brush head, so it reaches 40 points to each side and 25 up and down.
  Rect box(b.x - kScrubWidth / 2, b.y - kScrubHeight / 2, kScrubWidth, kScrubHeight);
  auto spot = std::find_if(scrubPoints_.begin(), scrubPoints_.end(),
                           [&](Vec2 q) { return box.containsPoint(q); });
  if (spot == scrubPoints_.end()) return;
  // The point is copied out before the erase, which makes the iterator invalid. Erasing also means
  // that a spot foams once and a germ is counted once.
  Vec2 point = *spot;
  scrubPoints_.erase(spot);

  AudioEngine::instance().playEffect(kFoamSound);
  if (auto foam = Sprite::create("YK_fill_bubbles.png")) {
    foam->setPosition(point);
    // The draw gives 8, 9 or 10, so the foam is scaled to 0.8, 0.9 or 1.0.
    foam->setScale(float(rex::random().arc4random() % 3 + 8) / 10);
    foam->setOpacity(0);
    addChild(foam, 8);
    foam->runAction(FadeIn::create(kFadeSeconds));
    bubbles_.push_back(foam);
  }

  // The germs sit on the first slots of the order; the search ends at the first slot without.
  for (int slot : slotOrder_) {
    Node* germ = tagged(kFirstGermTag + slot);
    if (!germ) break;
    // Exact comparison works because the scrub points are unchanged copies of the values in
    // kGermSlots.
    if (kGermSlots[slot] != point) continue;
    // This must come before the fade is started, or it would cancel the fade along with the
    // jitter.
    germ->stopAllActions();
    AudioEngine::instance().playEffect(kGermGoneSound);
    germ->runAction(Sequence::create({DelayTime::create(0.3f), FadeOut::create(kFadeSeconds)}));
    // Only germs count, so the brushing can end with spots that were never scrubbed. Touches stay
    // off until showWaterGun, and clearing grabbed_ keeps a late finger lift from sending the
    // brush home.
    if (++killedCount_ == germCount_) {
      setTouchEnabled(false);
      unschedule("virusMove");
      after(1, [this] { killVirusCompleted(); });
      grabbed_ = nullptr;
    }
    break;
  }
}

// The next step hangs on the end of the brush's fade; if there is no brush, it is called directly
// so that the game still goes on.
void YK_FilingLayer::killVirusCompleted() {
  unschedule("playVirusSound");
  if (Node* brush = tagged(kBrushTag))
    brush->runAction(Sequence::create(
        {FadeOut::create(kFadeSeconds), CallFunc::create([this] { showWaterGun(); })}));
  else
    showWaterGun();
}

// The water gun -------------------------------------------------------------------------------

void YK_FilingLayer::showWaterGun() {
  setTouchEnabled(true);
  phase_ = Phase::WaterGun;
  removeChildByTag(kBrushTag);
  Sprite* gun = addFadingSprite("YK_fill_gun.png", kGunHome, 12, kGunTag, kFadeSeconds);
  if (!gun) return;
  gun->setAnchorPoint(kGunAnchor);
  // The jet is a child of the gun, so it follows the drag without further code, and its position
  // is in the gun's space. It stays hidden until takeGun.
  waterJet_ = Sprite::create("YK_fill_water1.png");
  if (!waterJet_) return;
  waterJet_->setPosition(kJetAt);
  waterJet_->setVisible(false);
  gun->addChild(waterJet_);
}

// Pictures that fail to load are skipped. With all three, one loop takes 3/12 s; with none, the
// jet shows as a still picture.
void YK_FilingLayer::waterRunAction() {
  std::vector<RefPtr<SpriteFrame>> frames;
  const Rect rect(0, 0, kJetFrameWidth, kJetFrameHeight);
  for (int k = 1; k <= 3; ++k) {
    auto texture = TextureCache::instance().addImage("YK_fill_water" + std::to_string(k) + ".png");
    if (texture) frames.push_back(SpriteFrame::create(texture, rect, false, {}, rect.size));
  }
  if (frames.empty()) return;
  waterJet_->runAction(
      RepeatForever::create(Animate::create(Animation::create(std::move(frames), kFrameSeconds))));
}

// The old sound is stopped before its id is overwritten, since only the latest one can be stopped
// later.
void YK_FilingLayer::playWaterGunSound() {
  AudioEngine::instance().stopEffect(waterSound_);
  waterSound_ = AudioEngine::instance().playEffect(kWaterSound);
}

// One move washes at most one bubble away; the first move after the last one ends the washing.
void YK_FilingLayer::wash() {
  // Touches stay on during the second before waterGunCompleted, so without this gate each further
  // move would queue another ending.
  if (!washingOpen_) return;
  Vec2 at = grabbed_->position();
  Size size = grabbed_->contentSize();
  // For a gun of 200 by 100 at (500, 300), the water lands at (500 - 100 - 87, 300 - 50 + 91) =
  // (313, 341).
  Vec2 nozzle(at.x - size.width * 0.5f + kNozzleFromCorner.x,
              at.y - size.height * 0.5f + kNozzleFromCorner.y);
  for (auto it = bubbles_.begin(); it != bubbles_.end(); ++it) {
    if (!(*it)->boundingBox().containsPoint(nozzle)) continue;
    (*it)->runAction(FadeOut::create(kFadeSeconds));
    // The bubble leaves the list as soon as it starts to fade, so it cannot be hit twice. The loop
    // must end here because the erase invalidates the iterator.
    bubbles_.erase(it);
    return;
  }
  if (!bubbles_.empty()) return;
  after(1, [this] { waterGunCompleted(); });
  washingOpen_ = false;
}

void YK_FilingLayer::waterGunCompleted() {
  // The finger may still be holding the gun, and letGo will not run once this is null, so the
  // sound and its timer are stopped here too.
  grabbed_ = nullptr;
  unschedule("playWaterGunSound");
  AudioEngine::instance().stopEffect(waterSound_);
  if (waterJet_) {
    waterJet_->stopAllActions();
    waterJet_->runAction(
        Sequence::create({DelayTime::create(kFadeSeconds), FadeOut::create(kFadeSeconds)}));
  }
  if (Node* gun = tagged(kGunTag))
    gun->runAction(Sequence::create({DelayTime::create(kFadeSeconds), FadeOut::create(kFadeSeconds),
                                     CallFunc::create([this] { showPipe(); })}));
  // The phase changes at once, while showPipe waits about 1 s for the gun's delay and fade. In
  // between, the gun can no longer be taken.
  phase_ = Phase::Pipe;
}

// The suction pipe ----------------------------------------------------------------------------

void YK_FilingLayer::showPipe() {
  if (waterJet_) waterJet_->removeFromParent();
  removeChildByTag(kGunTag);
  addFadingSprite("YK_fill_pipeWater.png", {centreX(), kPoolY}, 0, kPoolTag, kFadeSeconds);
  if (Sprite* pipe = addFadingSprite("YK_fill_pipe.png", kPipeHome, 10, kPipeTag, kFadeSeconds))
    pipe->setAnchorPoint(kPipeAnchor);
}

void YK_FilingLayer::suck() {
  Vec2 tip = static_cast<Sprite*>(grabbed_)->getPointByAnchorPoint(kPipeTip);
  Rect pool(centreX() - kPoolHalfWidth, kPoolBottom, 2 * kPoolHalfWidth, kPoolHeight);
  if (!pool.containsPoint(tip)) return;
  // The pipe snaps to its docked place and is let go by code, so lifting the finger does not move
  // it to kPipeLetGo. Touches stay off until showDrill turns them on.
  grabbed_->setPosition(kPipeDocked);
  grabbed_ = nullptr;
  setTouchEnabled(false);
  after(0.5f, [this] { closeMouth(); });
}

// The mouth -----------------------------------------------------------------------------------

void YK_FilingLayer::closeMouth() {
  unschedule("eyeMove");
  removeChildByTag(kPoolTag);
  // Hidden rather than removed, so the same sprite comes back in openMouth.
  if (Node* cavity = tagged(kCavityTag)) cavity->setVisible(false);
  removeChildByTag(kFaceTag);

  for (int tag : {kLeftPupilTag, kRightPupilTag})
    if (Node* pupil = tagged(tag)) pupil->setLocalZOrder(2);
  addFace(false);
  AudioEngine::instance().playEffect(kMouthShutSound);

  if (phase_ == Phase::Drill) {  // it bit the drill
    repair_.drillBitten();
    // The finger may have been lifted between the bite and this call, in which case touchEnded has
    // already put the drill back.
    if (grabbed_) grabbed_->setPosition(kDrillHome);
    grabbed_ = nullptr;
    // The tear is made on the first bite and kept. It fades in from nothing that time; openMouth
    // only hides it, so later bites show it again.
    if (!tear_ && (tear_ = Sprite::create("YK_tear.png"))) {
      tear_->setPosition(kTearAt);
      tear_->setOpacity(0);
      addChild(tear_, 11);
    }
    if (tear_) {
      tear_->setVisible(true);
      tear_->runAction(FadeTo::create(kFadeSeconds, 255));
    }
  }

  placePupils(kShutPupils);
  addSprite("YK_bite_topTooth.png", kUpperTeethAt, 11, kUpperTeethTag);
  addSprite("YK_bite_BottomTooth.png", kLowerTeethAt, 11, kLowerTeethTag);

  float shut = kBiteSeconds;
  if (phase_ == Phase::Pipe) {
    AudioEngine::instance().playEffect(kSuctionSound);
    shut = kSuctionSeconds;
  }
  after(shut, [this] { openMouth(); });
}

void YK_FilingLayer::openMouth() {
  removeChildByTag(kUpperTeethTag);
  removeChildByTag(kLowerTeethTag);
  removeChildByTag(kFaceTag);
  if (phase_ == Phase::Drill && tear_) tear_->setVisible(false);
  placePupils(kOpenPupils);
  addFace(true);
  if (Node* cavity = tagged(kCavityTag)) cavity->setVisible(true);
  if (phase_ == Phase::Pipe) {
    if (Node* pipe = tagged(kPipeTag)) pipe->runAction(FadeOut::create(kFadeSeconds));
    // The wait of 1 s is twice the pipe's fade, so the pipe is gone from sight before showDrill
    // removes it.
    after(2 * kFadeSeconds, [this] { repair_.showDrill(); });
  }
  schedule([this](float) { eyeMove(tagged(kRightPupilTag), tagged(kLeftPupilTag)); }, "eyeMove",
           kGlanceSeconds);
  // Until this is set, touchBegan refuses the drill, and drill does not start another bite.
  mouthOpen_ = true;
}
