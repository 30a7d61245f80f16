// SPDX-License-Identifier: MIT
#include "NK/NK_PuzzleLayer.h"

#include <box2d/box2d.h>

#include <iterator>
#include <string>

#include "Test.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "layout/NK_puzzle.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
// Where each piece belongs and where it comes in, in tag order, in layer points on every screen.
using layout::NK_puzzle::kStarts;
using layout::NK_puzzle::kTargets;
static_assert(std::size(kTargets) == NK_PuzzleLayer::kPieceCount);
static_assert(std::size(kStarts) == NK_PuzzleLayer::kPieceCount);

// The pieces come in in this order: the liver before the stomach.
constexpr int kDealOrder[] = {0, 1, 2, 4, 3};
// In tag order, like the pictures, starts and targets; kDealOrder changes only the order in which
// the pieces are added.
const char* const kShapes[] = {"match_Llung", "match_Rlung", "match_heart", "match_stomach",
                               "match_liver"};

constexpr float kGravity = -10.0f;
constexpr float kBeatLow = 0.95f, kBeatHigh = 1.05f;
constexpr float kBeatHalf = 0.3f;  // seconds to each of the two scales

constexpr const char* kTouchInSound = "mp3/NK/NK_touchIn_sound.mp3";
constexpr const char* kContactSound = "mp3/NK/NK_contact_sound.mp3";
constexpr const char* kSnapSound = "mp3/NK/NK_back_sound.mp3";
constexpr const char* kBeatSound = "mp3/NK/NK_beat_sound.mp3";
constexpr const char* kBeatKey = "playBeatSound";
}  // namespace

std::string NK_PuzzleLayer::pieceImage(int index) {
  return numbered("NK_match_pieces_%02d.png", index + 1);
}

void NK_PuzzleLayer::onEnter() {
  PhysicsGameLayer::onEnter();
  startStage(kShapeFile);
  world()->SetGravity(b2Vec2(0.0f, kGravity));
  // Gravity stays fixed in this game, so a piece at rest may sleep without missing a change of it.
  world()->SetAllowSleeping(true);
  world()->SetContinuousPhysics(true);
  addScreenWalls();
  addSprite("NK_match_bg.png", visibleCentre());
  addSprite("NK_match_body.png", layout::NK_puzzle::kBodyAt, 0, kBodyTag);
  addSprite("NK_match_visceral.png", layout::NK_puzzle::kOutlineAt);
  for (int index : kDealOrder) addPiece(index);
  addBackButton();
  setTouchEnabled(true);
  placed_ = 0;
  observe(Test::kTouchIn, [this] { touchInObject(); });
  observe(Test::kContact, [this] { objectsContact(); });
}

void NK_PuzzleLayer::onExit() {
  // The beat goes on after gameCompleted() has been called, so it is ended here by its key. The
  // timer stops before the sound, and an id of 0 means there is no beat to stop.
  unschedule(kBeatKey);
  if (beatSoundId_) AudioEngine::instance().stopEffect(beatSoundId_);
  beatSoundId_ = 0;
  PhysicsGameLayer::onExit();
}

void NK_PuzzleLayer::addPiece(int index) {
  addBody(addSprite(pieceImage(index), kStarts[index], kLooseZ, kFirstPieceTag + index),
          kShapes[index]);
}

void NK_PuzzleLayer::stepped(float) {
  for (b2Body* body = world()->GetBodyList(); body;) {
    b2Body* next = body->GetNext();  // the body may go now
    Node* piece = spriteOf(body);
    // Tags 11 to 15 become indices 0 to 4, so the heart's 13 gives 2. A body without a sprite gets
    // -1, and the range check below keeps that and foreign tags from reaching kTargets.
    int index = piece ? piece->tag() - kFirstPieceTag : -1;
    if (index >= 0 && index < kPieceCount && piece->boundingBox().containsPoint(kTargets[index]))
      snap(body, piece, index);
    body = next;
  }
}

void NK_PuzzleLayer::snap(b2Body* body, Node* piece, int index) {
  // The turn and the glide run side by side for 0.2 seconds, then callBack() runs. As the body is
  // destroyed in this same call, the simulation no longer moves the piece during its glide, and
  // stepped(), which finds pieces through their bodies, can't snap it twice.
  piece->runAction(Sequence::create({Spawn::create({RotateTo::create(kSnapSeconds, 0.0f),
                                                    MoveTo::create(kSnapSeconds, kTargets[index])}),
                                     CallFunc::create([this, piece] { callBack(piece); })}));
  AudioEngine::instance().playEffect(kSnapSound);
  // The world lets go of a finger's joint on the body as it goes; the piece stays.
  world()->DestroyBody(body);
}

void NK_PuzzleLayer::callBack(Node* piece) {
  reorderChild(piece, kPlacedZ);
  // A piece counts when its glide ends, not when it snaps, so the heart can't start beating while
  // the last organ is still moving.
  if (++placed_ == kPieceCount) heartBeats();
}

void NK_PuzzleLayer::heartBeats() {
  // Two scalings of 0.3 seconds make one beat of 0.6, the same as kBeatSeconds; change them
  // together or the picture drifts away from the sound. The first scaling starts from the heart's
  // present size, the later ones swing between 0.95 and 1.05.
  if (Node* heart = getChildByTag(kHeartTag))
    heart->runAction(RepeatForever::create(Sequence::create(
        {ScaleTo::create(kBeatHalf, kBeatLow), ScaleTo::create(kBeatHalf, kBeatHigh)})));
  schedule([this](float) { playBeatSound(); }, kBeatKey, kBeatSeconds);
  after(kCompleteDelay, [this] { gameCompleted(); });
}

void NK_PuzzleLayer::playBeatSound() {
  // Each beat overwrites the id, so onExit() can stop only the latest one.
  beatSoundId_ = AudioEngine::instance().playEffect(kBeatSound);
}

void NK_PuzzleLayer::touchInObject() {
  AudioEngine::instance().playEffect(kTouchInSound);
}

void NK_PuzzleLayer::objectsContact() {
  AudioEngine::instance().playEffect(kContactSound);
}
