// SPDX-License-Identifier: MIT
#include "NEK/NEK_MazeLayer.h"

#include <box2d/box2d.h>

#include <string>

#include "GB2ShapeCache-x/GB2ShapeCache.h"
#include "LayerFactory.h"
#include "Test.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "core/Acceleration.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "scene/Sprite.h"

using namespace rex;

const MiniGameFrame NEK_MazeLayer::kFrame = {
    .className = "NEK_MazeLayer",
    .backButtonTag = kBackTag,
    .overlayZOrder = 10,
    .applauseOnCompletion = false,  // the third ball out applauds
    .touchGoesOnAfterBack = false,
    .backButtonZOrder = 100,
};

namespace {
// The balls start at these layer points, whatever the visible area (the maze is drawn so that
// they lie in its chamber on every screen).
const Vec2 kBallStarts[NEK_MazeLayer::kBallCount] = {{516, 286}, {560, 286}, {607, 340}};
constexpr float kCompleteDelay = 1.0f;  // seconds from the applause to the overlay

constexpr const char* kTouchInSound = "mp3/NEK/NEK_mass_touchIn.mp3";
constexpr const char* kContactSound = "mp3/NEK/NEK_mass_contact.mp3";
constexpr const char* kOutSound = "mp3/NEK/NEK_mass_out.mp3";
// The maze's own applause, asked for at the top of the resources (not the frame's, in mp3/).
constexpr const char* kAllOutApplause = "sound_guzhang.mp3";

std::string ballName(int index) {
  return std::to_string(index + 1);
}
}  // namespace

RefPtr<NEK_MazeLayer> NEK_MazeLayer::create() {
  return createLayer<NEK_MazeLayer>();
}

RefPtr<Scene> NEK_MazeLayer::scene() {
  return sceneWithLayer<NEK_MazeLayer>();
}

NEK_MazeLayer::NEK_MazeLayer() : MiniGameLayer(kFrame) {}

NEK_MazeLayer::~NEK_MazeLayer() = default;

void NEK_MazeLayer::onEnter() {
  MiniGameLayer::onEnter();
  outCount_ = 0;
  setTouchEnabled(true);
  setAccelerometerEnabled(true);
  recordVisibleArea();
  GB2ShapeCache::sharedGB2ShapeCache()->addShapesWithFile(kShapeFile);
  addBackButton();
  stage_ = std::make_unique<Test>();
  world_ = stage_->world();
  buildMaze();
  for (int i = 0; i < kBallCount; ++i) addBall(i);
  scheduleUpdate();
  auto& centre = NotificationCenter::instance();
  centre.addObserver(this, Test::kTouchIn, [this](Ref*) { touchInObject(); });
  centre.addObserver(this, Test::kContact, [this](Ref*) { objectsContact(); });
}

void NEK_MazeLayer::buildMaze() {
  // The picture is the maze: the walls' outlines are relative to its centre.
  Vec2 centre = visibleOrigin_ + Vec2(visibleSize_.width, visibleSize_.height) * 0.5f;
  if (auto picture = Sprite::create(kMazeImage)) {
    picture->setPosition(centre);
    addChild(picture, 0);
  }
  world_->SetGravity(b2Vec2(0.0f, kStartGravity));
  world_->SetAllowSleeping(false);
  world_->SetContinuousPhysics(true);
  b2BodyDef def;
  def.position = Test::toMetres(centre);
  GB2ShapeCache::sharedGB2ShapeCache()->addFixturesToBody(world_->CreateBody(&def), "head");
}

void NEK_MazeLayer::addBall(int index) {
  auto sprite = Sprite::create("NEK_maze_ball" + ballName(index) + ".png");
  if (!sprite) return;
  sprite->setPosition(kBallStarts[index]);
  addChild(sprite, 0, kFirstBallTag + index);
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.position = Test::toMetres(sprite->position());
  b2Body* body = world_->CreateBody(&def);
  Test::setSprite(body, sprite.get());
  GB2ShapeCache::sharedGB2ShapeCache()->addFixturesToBody(body, "ball" + ballName(index));
}

void NEK_MazeLayer::onExit() {
  NotificationCenter::instance().removeObserver(this, Test::kTouchIn);
  NotificationCenter::instance().removeObserver(this, Test::kContact);
  MiniGameLayer::onExit();
}

void NEK_MazeLayer::update(float dt) {
  if (!stage_) return;
  stage_->step(dt);
  for (b2Body* body = world_->GetBodyList(); body;) {
    b2Body* next = body->GetNext();  // the body may be destroyed below
    Node* sprite = Test::sprite(body);
    if (sprite && sprite->position().x < kOutX) ballLeft(body, sprite);
    body = next;
  }
}

void NEK_MazeLayer::ballLeft(b2Body* body, Node* sprite) {
  AudioEngine::instance().playEffect(kOutSound);
  ++outCount_;
  // A finger dragging this ball lets go with it: the stage hears the joint go.
  world_->DestroyBody(body);
  sprite->removeFromParent(true);
  if (outCount_ != kBallCount) return;
  AudioEngine::instance().playEffect(kAllOutApplause);
  runAction(Sequence::create(
      {DelayTime::create(kCompleteDelay), CallFunc::create([this] { gameCompleted(); })}));
}

Vec2 NEK_MazeLayer::touchPoint(const std::vector<Touch*>& touches) const {
  return convertToNodeSpace(touches.front()->location());
}

void NEK_MazeLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
  if (touches.empty() || !stage_) return;
  Vec2 p = touchPoint(touches);
  // The stage takes the touch first: a ball under the back button is grabbed as well.
  stage_->MouseDown(Test::toMetres(p));
  touchEndsAtBackButton(p);
}

void NEK_MazeLayer::onTouchesMoved(const std::vector<Touch*>& touches) {
  if (touches.empty() || !stage_) return;
  stage_->MouseMove(Test::toMetres(touchPoint(touches)));
}

void NEK_MazeLayer::onTouchesEnded(const std::vector<Touch*>& touches) {
  if (touches.empty() || !stage_) return;
  stage_->MouseUp(Test::toMetres(touchPoint(touches)));
}

// A touch taken away (an incoming call, the game going to the background) lets the ball go as
// a lifted finger does; otherwise it would hang at the last finger point until the next touch.
void NEK_MazeLayer::onTouchesCancelled(const std::vector<Touch*>& touches) {
  onTouchesEnded(touches);
}

void NEK_MazeLayer::didAccelerate(const Acceleration& a) {
  if (!world_) return;
  world_->SetGravity(
      b2Vec2(kGravityPerG * static_cast<float>(a.x), kGravityPerG * static_cast<float>(a.y)));
}

void NEK_MazeLayer::touchInObject() {
  AudioEngine::instance().playEffect(kTouchInSound);
}

void NEK_MazeLayer::objectsContact() {
  AudioEngine::instance().playEffect(kContactSound);
}
