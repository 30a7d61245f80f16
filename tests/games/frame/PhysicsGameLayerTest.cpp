// SPDX-License-Identifier: MIT
// The physics game base on the headless host, with a layer of the test's own: contacts reach the
// game after the world step (so it may remove bodies there), a body goes with its sprite, the
// stage takes every touch first, and nothing is observed once the layer has left.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "GameTest.h"
#include "PhysicsGameLayer.h"
#include "Test.h"
#include "core/NotificationCenter.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {

// Boots a layer with two balls on the test host and checks what its handlers saw. onEnter() sends
// the balls towards each other; the observers, the touch handler and stepped() write into one
// static Seen, which the tests can still read after the layer has gone. SetUp() clears the statics
// before it boots the row. The row and the layer refer to each other, so the row is declared here
// and defined below the class.
extern const GameEntry kProbeRow;
constexpr int kBackTag = 5;
constexpr int kFirstBallTag = 20;
constexpr float kRadius = 1.0f;  // metres: 32 points

// What the probe's handlers saw.
struct Seen {
  std::vector<std::string> calls;
  // Stays true once a handler has run inside a world step; Box2D does not allow a body to be
  // destroyed there.
  bool worldLockedInAHandler = false;
  bool spriteBehindItsBody = false;
};

// Two balls on a collision course in a world without gravity.
class ProbePhysicsLayer : public MiniGame<ProbePhysicsLayer, PhysicsGameLayer> {
 public:
  ProbePhysicsLayer() : MiniGame(kProbeRow) {}

  static inline Seen seen;
  // Read at the moment of contact, so a test may still set it after SetUp() has booted the layer.
  static inline bool removeOnContact = false;

  void onEnter() override {
    PhysicsGameLayer::onEnter();
    setTouchEnabled(true);
    startStage("no-such-shapes.plist");
    world()->SetGravity(b2Vec2(0, 0));
    addBackButton();
    // The centres are 300 points apart and the radii take 64, which leaves 236 points. Closing at
    // 8 m/s, or 256 points a second, the balls touch after about 0.92 s.
    for (int i = 0; i < 2; ++i) {
      b2Body* ball =
          addBody(addSprite("Th_back.png", {400.0f + 300 * i, 320}, 0, kFirstBallTag + i), "none");
      b2CircleShape circle;
      circle.m_radius = kRadius;
      ball->CreateFixture(&circle, 1.0f);
      ball->SetLinearVelocity(b2Vec2(i == 0 ? 4.0f : -4.0f, 0));
    }
    observe(Test::kContact, [this] { onContact(); });
    observe(Test::kTouchIn, [this] { record("TouchIn"); });
  }

  b2Body* body(int i) const {
    // Bodies without a sprite are skipped. A ball is known by its sprite's tag, so the result is
    // null once it has been removed.
    for (b2Body* b = world()->GetBodyList(); b; b = b->GetNext())
      if (spriteOf(b) && spriteOf(b)->tag() == kFirstBallTag + i) return b;
    return nullptr;
  }
  void remove(int i) { removeBody(body(i)); }
  bool dragging() const { return stage()->mouseJoint() != nullptr; }

 private:
  void record(const std::string& call) {
    seen.calls.push_back(call);
    seen.worldLockedInAHandler = seen.worldLockedInAHandler || world()->IsLocked();
  }
  void onContact() {
    record("Contact");
    if (removeOnContact) remove(1);
  }
  void touchBegan(Vec2 p) override {
    record("touchBegan");
    touchEndsAtBackButton(p);
  }
  void stepped(float) override {
    // Overwritten at each step while ball 0 exists, so a test sees the state after the latest one.
    b2Body* b = body(0);
    if (b) seen.spriteBehindItsBody = spriteOf(b)->position() != Test::toPoints(b->GetPosition());
  }
};

const GameEntry kProbeRow{.className = "ProbePhysicsLayer",
                          .scene = &ProbePhysicsLayer::scene,
                          .frame = {.backButtonTag = kBackTag},
                          .physics = true};

class PhysicsGame : public gametest::GameTest {
 protected:
  void SetUp() override {
    ProbePhysicsLayer::seen = Seen();
    ProbePhysicsLayer::removeOnContact = false;
    boot(kProbeRow);
  }
  ProbePhysicsLayer* layer() const {
    return dynamic_cast<ProbePhysicsLayer*>(host_->runningLayer());
  }
  const Seen& seen() const { return ProbePhysicsLayer::seen; }
};

TEST_F(PhysicsGame, ContactsReachTheGameAfterTheStepAndItMayRemoveABodyThere) {
  ProbePhysicsLayer::removeOnContact = true;
  wait(2);
  EXPECT_EQ(seen().calls, std::vector<std::string>{"Contact"});
  EXPECT_FALSE(seen().worldLockedInAHandler);
  EXPECT_EQ(tagged(kFirstBallTag + 1), nullptr) << "the sprite stays without its body";
  EXPECT_EQ(layer()->body(1), nullptr);
  ASSERT_NE(tagged(kFirstBallTag), nullptr);
  EXPECT_FALSE(seen().spriteBehindItsBody) << "stepped() ran before the sprites moved";
}

TEST_F(PhysicsGame, TheStageTakesTheTouchFirstAndARemovedBodyLetsTheFingerGo) {
  // A copy of the position, still usable after the sprite has been removed.
  Vec2 ball = tagged(kFirstBallTag)->position();
  down(ball);
  EXPECT_EQ(seen().calls, (std::vector<std::string>{"TouchIn", "touchBegan"}));
  EXPECT_TRUE(layer()->dragging());
  // Box2D destroys a body's joints with the body, so the stage must forget its mouse joint here or
  // it would keep a dangling pointer.
  layer()->remove(0);
  EXPECT_FALSE(layer()->dragging());
  EXPECT_EQ(tagged(kFirstBallTag), nullptr);
  // The same finger moves and lifts over nothing; the next one takes the other ball.
  move(ball + Vec2(10, 0));
  up(ball + Vec2(10, 0));
  down(tagged(kFirstBallTag + 1)->position());
  EXPECT_TRUE(layer()->dragging());
}

TEST_F(PhysicsGame, ACancelledTouchLetsGoAsALiftedOne) {
  down(tagged(kFirstBallTag)->position());
  ASSERT_TRUE(layer()->dragging());
  host_->touchCancel(tagged(kFirstBallTag)->position());
  frames(1);
  EXPECT_FALSE(layer()->dragging());
}

TEST_F(PhysicsGame, NothingIsObservedOnceTheLayerHasLeft) {
  const size_t observing = NotificationCenter::instance().observerCount();
  back();
  wait(1);
  ASSERT_EQ(host_->runningLayerClass(), "YK_MainLayer");
  // The two that go are the observers onEnter() added for contacts and touches.
  EXPECT_EQ(NotificationCenter::instance().observerCount(), observing - 2);
  // The leading :: is needed because inside a fixture plain Test names the GoogleTest base class.
  NotificationCenter::instance().postNotification(::Test::kContact);
  EXPECT_TRUE(seen().calls.empty());
}

}  // namespace
