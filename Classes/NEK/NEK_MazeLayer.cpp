// SPDX-License-Identifier: MIT
#include "NEK/NEK_MazeLayer.h"

#include <box2d/box2d.h>

#include <iterator>
#include <string>

#include "Test.h"
#include "audio/AudioEngine.h"
#include "core/Acceleration.h"
#include "layout/NEK_maze.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
// The balls start at these layer points, whatever the visible area (the maze is drawn so that
// they lie in its chamber on every screen).
using layout::NEK_maze::kBallStarts;
static_assert(std::size(kBallStarts) == NEK_MazeLayer::kBallCount);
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

void NEK_MazeLayer::onEnter() {
  PhysicsGameLayer::onEnter();
  outCount_ = 0;
  setTouchEnabled(true);
  setAccelerometerEnabled(true);
  recordVisibleArea();
  startStage(kShapeFile);
  addBackButton();
  buildMaze();
  for (int i = 0; i < kBallCount; ++i) addBall(i);
  observe(Test::kTouchIn, [this] { touchInObject(); });
  observe(Test::kContact, [this] { objectsContact(); });
}

void NEK_MazeLayer::buildMaze() {
  // The picture is the maze: the walls' outlines are relative to its centre.
  Vec2 centre = visibleCentre();
  addSprite(kMazeImage, centre);
  world()->SetGravity(b2Vec2(0.0f, kStartGravity));
  world()->SetAllowSleeping(false);
  world()->SetContinuousPhysics(true);
  addBody("head", centre, BodyKind::Static);
}

void NEK_MazeLayer::addBall(int index) {
  addBody(addSprite("NEK_maze_ball" + ballName(index) + ".png", kBallStarts[index], 0,
                    kFirstBallTag + index),
          "ball" + ballName(index));
}

void NEK_MazeLayer::stepped(float) {
  for (b2Body* body = world()->GetBodyList(); body;) {
    b2Body* next = body->GetNext();  // the body may be removed below
    Node* sprite = spriteOf(body);
    if (sprite && sprite->position().x < kOutX) ballLeft(body);
    body = next;
  }
}

void NEK_MazeLayer::ballLeft(b2Body* body) {
  AudioEngine::instance().playEffect(kOutSound);
  ++outCount_;
  removeBody(body);
  if (outCount_ != kBallCount) return;
  AudioEngine::instance().playEffect(kAllOutApplause);
  after(kCompleteDelay, [this] { gameCompleted(); });
}

void NEK_MazeLayer::didAccelerate(const Acceleration& a) {
  gravityFollowsTilt(a);
}

void NEK_MazeLayer::touchInObject() {
  AudioEngine::instance().playEffect(kTouchInSound);
}

void NEK_MazeLayer::objectsContact() {
  AudioEngine::instance().playEffect(kContactSound);
}
