// SPDX-License-Identifier: MIT
#include "SecondScene.h"

#include "Bleed.h"
#include "GameManager.h"
#include "LayerFactory.h"
#include "Navigation.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "coach/CorridorCoach.h"
#include "coach/HintHand.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "core/Transition.h"
#include "io/TextureCache.h"
#include "io/UserDefault.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {

// Shows a corridor of rooms and plays the way into the one touched. The rooms are children of the
// front picture plane, so they zoom with it. A touch goes through roomAt to zoomInto, whose timed
// sequence calls closeDoor when the zoom ends and goToGame after a hold. The back button, the back
// key and that sequence can each ask for a new scene, and leaving_ lets only the first through.
enum class Column { Left, Middle, Right };

struct Room {
  Vec2 point;  // where the room's picture stands, design points
  Vec2 zoom;   // the point the corridor zooms into
  Column column;
};

// By room number 1..8, which is also the department index.
const Room kRooms[SecondScene::kRoomCount] = {
    {{271, 440}, {20, 500}, Column::Left},    {{554, 441}, {550, 500}, Column::Middle},
    {{835, 441}, {1070, 500}, Column::Right}, {{272, 290}, {20, 280}, Column::Left},
    {{554, 290}, {550, 280}, Column::Middle}, {{836, 289}, {1070, 280}, Column::Right},
    {{273, 140}, {20, 60}, Column::Left},     {{835, 139}, {1070, 60}, Column::Right},
};

constexpr float kDesignWidth = 1136, kDesignHeight = 640;
// The inverse of kOverlayZoom: 2/7 * 3.5 = 1, so a room's picture reaches its full size just as
// the zoom ends. Change the two together.
constexpr float kRoomScale = 2.0f / 7;
constexpr float kPulseSeconds = 0.2f;
constexpr float kZoomSeconds = 1.5f;
constexpr float kOverlayZoom = 3.5f;
constexpr float kCorridorZoom = 3.0f;
constexpr float kCorridorShift = 130;     // points the two picture planes drift apart in the zoom
// Must outlast the leaves: 0.3 s delay + 1.5 s travel = 1.8 s, which leaves them shut for 0.2 s
// before the scene changes.
constexpr float kShutHoldSeconds = 2.0f;  // from the leaves starting to close to the department
constexpr float kLeafDelaySeconds = 0.3f;
constexpr float kLeafShutSeconds = 1.5f;
constexpr float kLeafTravel = 300;      // a leaf's centre lies this far from the middle when shut
constexpr float kRightLeafOverlap = 3;  // the right leaf covers the left one's edge when shut
constexpr int kLeafZOrder = 10;         // above the corridor, the overlay and the back button
constexpr float kToTitleSeconds = 0.5f;

}  // namespace

RefPtr<SecondScene> SecondScene::create() {
  return createLayer<SecondScene>();
}

RefPtr<Scene> SecondScene::scene() {
  return sceneWithLayer<SecondScene>();
}

bool SecondScene::init() {
  setKeypadEnabled(true);
  auto& director = Director::instance();
  visibleSize_ = director.visibleSize();
  visibleOrigin_ = director.visibleOrigin();
  const Vec2 middle = visibleOrigin_ + Vec2(visibleSize_.width, visibleSize_.height) * 0.5f;

  // The zoom is anchored on the pictures' 1136 x 640 size, so their bleed zooms with them as
  // children.
  if (auto corridor = Sprite::create("RoomChoose_bg1.png")) {
    corridor->setPosition(middle);
    Bleed::addBehind(*corridor, kCorridorBleedImage);
    addChild(corridor, 0, kCorridorTag);
  }
  if (auto overlay = Sprite::create("RoomChoose_bg2.png")) {
    overlay->setPosition(middle);
    Bleed::addBehind(*overlay, kOverlayBleedImage);
    addChild(overlay, 0, kOverlayTag);
  }
  if (auto back = Sprite::create("Fi_back.png")) {
    back->setPosition(visibleOrigin_.x + 60, visibleOrigin_.y + visibleSize_.height - 60);
    addChild(back, 0, kBackTag);
  }
  // Comes after the overlay's setPosition, because addRooms converts the room points through the
  // overlay's transform.
  if (Node* overlay = getChildByTag(kOverlayTag)) addRooms(overlay);
  setTouchEnabled(true);
  return true;
}

// The rooms stand at their corridor points, in the overlay's own space (the touch test uses it).
void SecondScene::addRooms(Node* overlay) {
  for (int n = 1; n <= kRoomCount; ++n) {
    auto room = Sprite::create("RoomChoose_room" + std::to_string(n) + ".png");
    // A missing picture leaves its tag unused: that room cannot be hit, and the others keep their
    // numbers.
    if (!room) continue;
    room->setPosition(overlay->convertToNodeSpace(kRooms[n - 1].point));
    room->setScale(kRoomScale);
    overlay->addChild(room, 0, kFirstRoomTag + n - 1);
  }
}

void SecondScene::onEnter() {
  Layer::onEnter();
  AudioEngine::instance().stopBackgroundMusic();
  AudioEngine::instance().playBackgroundMusic(kMusic, true);
  HintHand::attach(this, makeCoach<CorridorCoach>(), HintHand::kScreenIdleSeconds);
}

void SecondScene::onExit() {
  TextureCache::instance().removeUnusedTextures();
  Layer::onExit();
}

void SecondScene::onTouchesBegan(const std::vector<Touch*>& touches) {
  if (touches.empty()) return;
  const Vec2 t = touches.front()->location();
  if (Node* back = getChildByTag(kBackTag); back && back->boundingBox().containsPoint(t)) {
    AudioEngine::instance().playEffect(kButtonSound);
    // The pulse takes 0.2 + 0.2 = 0.4 s, and goBack runs only at its end.
    back->runAction(Sequence::create({ScaleTo::create(kPulseSeconds, 1.1f),
                                      ScaleTo::create(kPulseSeconds, 1.0f),
                                      CallFunc::create([this] { goBack(); })}));
    setTouchEnabled(false);
  }
  if (int room = roomAt(t)) zoomInto(room);
  log("kkk");
}

int SecondScene::roomAt(Vec2 t) const {
  Node* overlay = getChildByTag(kOverlayTag);
  if (!overlay) return 0;
  // In the overlay's own space, where the rooms stand.
  const Vec2 inOverlay = overlay->convertToNodeSpace(t);
  // Where two boxes overlap, the lower room number wins.
  for (int n = 1; n <= kRoomCount; ++n) {
    Node* room = overlay->getChildByTag(kFirstRoomTag + n - 1);
    if (room && room->boundingBox().containsPoint(inOverlay)) return n;
  }
  return 0;
}

// Takes n from 1 to 8 only, as it indexes kRooms unchecked. Both planes are pinned at the room's
// zoom point and enlarged about it, and the overlay's sequence carries the rest of the way in.
void SecondScene::zoomInto(int n) {
  Node* corridor = getChildByTag(kCorridorTag);
  Node* overlay = getChildByTag(kOverlayTag);  // there whenever a room was hit
  // Nothing here turns touches on again, so no second room can be picked. The back key still works
  // during the zoom.
  setTouchEnabled(false);
  const Room& room = kRooms[n - 1];
  const Vec2 z = room.zoom;
  // The zoom point as a fraction of the picture: (20, 500) becomes about (0.018, 0.781). Scaling
  // then spreads out from that point instead of the picture's centre.
  const Vec2 anchor(z.x / kDesignWidth, z.y / kDesignHeight);
  // The two picture planes start and drift apart by column while they grow, for depth.
  Vec2 overlayAt = z, corridorTo(z.x + kCorridorShift, z.y);
  // For room 1 the overlay is put at (150, 500) at once and only grows, while the corridor glides
  // from (20, 500) to (-110, 500): the gap widens from 130 to 260 points. In the middle column the
  // overlay stays at the zoom point and only the corridor drifts, to the right.
  if (room.column == Column::Left) {
    overlayAt = Vec2(z.x + kCorridorShift, z.y);
    corridorTo = Vec2(z.x - kCorridorShift, z.y);
  } else if (room.column == Column::Right) {
    // The mirror of the left column, with the corridor's default target kept: for room 3 the
    // overlay stands at x 940 and the corridor moves from 1070 to 1200.
    overlayAt = Vec2(z.x - kCorridorShift, z.y);
  }
  if (corridor) {
    corridor->setAnchorPoint(anchor);
    corridor->setPosition(z);
    corridor->runAction(MoveTo::create(kZoomSeconds, corridorTo));
    corridor->runAction(ScaleTo::create(kZoomSeconds, kCorridorZoom));
  }
  if (overlay) {
    overlay->setAnchorPoint(anchor);
    overlay->setPosition(overlayAt);
    // This sequence is the clock for leaving: closeDoor at 1.5 s, goToGame at 3.5 s.
    overlay->runAction(Sequence::create(
        {ScaleTo::create(kZoomSeconds, kOverlayZoom), CallFunc::create([this] { closeDoor(); }),
         DelayTime::create(kShutHoldSeconds), CallFunc::create([this] { goToGame(); })}));
  }
  // Stored at once, well before goToGame asks for the department's scene.
  GameManager::shareGameManger()->setGameIndex(n);
}

void SecondScene::closeDoor() {
  const float w = visibleSize_.width, ox = visibleOrigin_.x;
  const float y = visibleOrigin_.y + visibleSize_.height * 0.5f;
  // Either leaf may be null; the other still closes, and the departure does not wait for them.
  auto left = makeLeaf(true);
  auto right = makeLeaf(false);
  AudioEngine::instance().playEffect(kDoorSound);
  if (left) {
    addChild(left, kLeafZOrder);
    // Starts beyond the left edge: with width 1136 and origin 0 the centre travels from -300 to
    // 268.
    left->setPosition(ox - kLeafTravel, y);
    left->runAction(Sequence::create(
        {DelayTime::create(kLeafDelaySeconds),
         EaseOut::create(MoveTo::create(kLeafShutSeconds, Vec2(ox + w * 0.5f - kLeafTravel, y)),
                         2)}));
  }
  if (right) {
    addChild(right, kLeafZOrder);
    right->setPosition(ox + w + kLeafTravel, y);
    // With the same numbers the centre travels from 1436 to 865. The ease rate of 3, against the
    // left leaf's 2, makes this leaf start faster and settle more slowly, though both arrive
    // together.
    right->runAction(Sequence::create(
        {DelayTime::create(kLeafDelaySeconds),
         EaseOut::create(MoveTo::create(kLeafShutSeconds,
                                        Vec2(ox + w * 0.5f + kLeafTravel - kRightLeafOverlap, y)),
                         3)}));
  }
}

RefPtr<Sprite> SecondScene::makeLeaf(bool left) {
  auto leaf = Sprite::create(left ? kLeftLeafImage : kRightLeafImage);
  if (leaf)
    Bleed::addBeside(*leaf, left ? kLeftLeafSideImage : kRightLeafSideImage,
                     left ? Bleed::Side::Left : Bleed::Side::Right);
  return leaf;
}

void SecondScene::goToGame() {
  // The back key may have changed the scene during the zoom or the hold; the timer must not then
  // replace it again.
  if (leaving_) return;
  leaving_ = true;
  AudioEngine::instance().stopBackgroundMusic();
  Director::instance().replaceScene(Navigation::department(EntryReason::FromCorridor));
  UserDefault::instance().setBoolForKey("blackGround", false);
}

void SecondScene::goBack() {
  if (leaving_) return;
  leaving_ = true;
  Director::instance().replaceScene(
      TransitionCrossFade::create(kToTitleSeconds, Navigation::title()));
}

void SecondScene::keyBackClicked() {
  // A press that may not act yet is held, and onEnterTransitionDidFinish carries it out.
  if (back_.press()) goBack();
}

void SecondScene::onEnterTransitionDidFinish() {
  Layer::onEnterTransitionDidFinish();
  if (back_.release()) goBack();
}
