// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Test.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "scene/Node.h"

namespace {

// The game names its physics stage Test, as GoogleTest names its fixtures.
using Stage = ::Test;

// Records the stage's notifications in the order they are posted.
class Notifications {
 public:
  // Registers one callback for each name, all keyed by this object. They capture its address, so
  // it must stay where it was built: a copy would not be registered, and its destructor would
  // remove nothing.
  Notifications() {
    for (const char* name : {Stage::kTouchIn, Stage::kContact, Stage::kOtherContact})
      rex::NotificationCenter::instance().addObserver(
          this, name, [this, name](rex::Ref*) { posted.push_back(name); });
  }
  // The centre is shared by the whole program; without this it would go on calling into a
  // destroyed vector.
  ~Notifications() { rex::NotificationCenter::instance().removeAllObservers(this); }
  int count(const std::string& name) const {
    return int(std::count(posted.begin(), posted.end(), name));
  }
  std::vector<std::string> posted;
};

// Places a square of side 2 x half with its centre at the given point, in metres. A dynamic one
// weighs density x (2 x half) squared: half 0.5 with density 2 gives 2 kg. The world owns the body
// returned.
b2Body* addBox(b2World* world, b2BodyType type, b2Vec2 at, float half, float density = 1.0f) {
  b2BodyDef def;
  def.type = type;
  def.position = at;
  b2Body* body = world->CreateBody(&def);
  b2PolygonShape box;
  box.SetAsBox(half, half);
  body->CreateFixture(&box, density);
  return body;
}

// Steps in sixtieths of a second, dropping a part step: 1.5 seconds make 90 steps.
void run(Stage& stage, float seconds) {
  for (int i = 0; i < int(seconds * 60); ++i) stage.step(1.0f / 60.0f);
}

class PhysicsStageTest : public ::testing::Test {
 protected:
  void SetUp() override { rex::setLogToStderr(false); }
  void TearDown() override { rex::setLogToStderr(true); }

  Stage stage;
  // Declared after the stage and so destroyed before it: nothing posted while the stage is torn
  // down reaches the list.
  Notifications notes;
};

TEST_F(PhysicsStageTest, OnlyADynamicBodyWhoseShapeHoldsTheFingerIsGrabbed) {
  addBox(stage.world(), b2_staticBody, {0, 0}, 1);
  addBox(stage.world(), b2_kinematicBody, {5, 0}, 1);
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.position = {10, 0};
  b2CircleShape ball;
  ball.m_radius = 1;
  stage.world()->CreateBody(&def)->CreateFixture(&ball, 1);

  // The last point is 0.9 from the ball's centre in both x and y, a distance of 1.27, beyond its
  // radius of 1. The later hit at 0.5 and 0.5 is only 0.71 away.
  const b2Vec2 misses[] = {
      {0, 0},         // static
      {5.5f, 0.5f},   // kinematic
      {20, 20},       // empty space
      {10.9f, 0.9f},  // inside the ball's bounding box, outside the ball
  };
  for (b2Vec2 p : misses) {
    EXPECT_FALSE(stage.MouseDown(p)) << p.x;
    EXPECT_EQ(stage.mouseJoint(), nullptr);
    // The touch point is recorded even when nothing is grabbed.
    EXPECT_EQ(stage.touchPoint(), p);
  }
  EXPECT_TRUE(notes.posted.empty());
  EXPECT_TRUE(stage.MouseDown({10.5f, 0.5f}));
  EXPECT_EQ(notes.posted, std::vector<std::string>{"TouchIn"});
}

TEST_F(PhysicsStageTest, OverlappingBodiesAreGrabbedOnceAndFollowTheFinger) {
  // Both boxes hold the finger's point, so a search of the world finds two candidates; there must
  // still be one joint and one notification.
  b2Body* a = addBox(stage.world(), b2_dynamicBody, {0, 0}, 0.5f, 2.0f);
  b2Body* b = addBox(stage.world(), b2_dynamicBody, {0, 0}, 0.5f, 2.0f);
  // Put to sleep so that the awake check below proves that the grab itself wakes the body, which a
  // sleeping one needs in order to follow the joint.
  a->SetAwake(false);
  b->SetAwake(false);
  std::vector<std::string> log;
  rex::setLogSink([&](const std::string& l) { log.push_back(l); });

  ASSERT_TRUE(stage.MouseDown({0.1f, 0.1f}));
  b2MouseJoint* joint = stage.mouseJoint();
  ASSERT_NE(joint, nullptr);
  b2Body* grabbed = joint->GetBodyB();
  EXPECT_TRUE(grabbed == a || grabbed == b);
  EXPECT_EQ(joint->GetBodyA(), stage.groundBody());
  EXPECT_TRUE(grabbed->IsAwake());
  // The force limit grows with the mass, so heavy bodies follow the finger as light ones do: this
  // 2 kg box gets 2000 N.
  EXPECT_FLOAT_EQ(joint->GetMaxForce(), 1000.0f * grabbed->GetMass());
  // 5 Hz with a damping ratio of 0.7 for the grabbed body's mass.
  const float omega = 2.0f * std::numbers::pi_v<float> * 5.0f;
  // With omega at 31.4 and 2 kg this makes a stiffness of about 1974 and a damping of about 88.
  EXPECT_NEAR(joint->GetStiffness(), grabbed->GetMass() * omega * omega, 1e-2f);
  EXPECT_NEAR(joint->GetDamping(), 2.0f * grabbed->GetMass() * 0.7f * omega, 1e-3f);

  // A second finger is ignored while the first drags.
  EXPECT_FALSE(stage.MouseDown({0.2f, 0.2f}));
  EXPECT_EQ(stage.mouseJoint(), joint);
  EXPECT_EQ(notes.count("TouchIn"), 1);

  stage.MouseMove({3, 4});
  EXPECT_EQ(joint->GetTarget(), b2Vec2(3, 4));
  EXPECT_EQ(std::count(log.begin(), log.end(), "-----MouseMove"), 1);
  run(stage, 2);
  // The point the finger took hold of hangs at the finger (gravity sags it by about 1 cm).
  EXPECT_LT(b2Distance(joint->GetAnchorB(), b2Vec2(3, 4)), 0.05f);

  stage.MouseUp({3, 4});
  EXPECT_EQ(stage.mouseJoint(), nullptr);
  // From about 4 m up, one second of free fall covers some 5 m, enough to end below zero.
  run(stage, 1);
  EXPECT_LT(grabbed->GetPosition().y, 0);  // let go, it falls
  rex::setLogSink(nullptr);
}

// Counts the joints the world destroys that are not the finger's.
class CountingStage : public Stage {
 public:
  void JointDestroyed(b2Joint* joint) override { destroyed.push_back(joint); }
  // The pointers are for comparing only; the joints they name are already freed when the test
  // looks.
  std::vector<b2Joint*> destroyed;
};

TEST(PhysicsStage, ADestroyedDraggedBodyLeavesNoJointBehind) {
  rex::setLogToStderr(false);
  CountingStage stage;
  Notifications notes;
  b2Body* body = addBox(stage.world(), b2_dynamicBody, {0, 0}, 0.5f);
  b2Body* other = addBox(stage.world(), b2_dynamicBody, {2, 0}, 0.5f);
  b2RevoluteJointDef hinge;
  hinge.Initialize(body, other, {1, 0});
  b2Joint* hingeJoint = stage.world()->CreateJoint(&hinge);
  ASSERT_TRUE(stage.MouseDown({0, 0}));

  // Box2D destroys a body's joints along with it, here the hinge and the finger's. The stage must
  // forget its own, or the move and release below would use a freed joint; only the hinge is
  // passed on to JointDestroyed.
  stage.world()->DestroyBody(body);
  EXPECT_EQ(stage.mouseJoint(), nullptr);
  EXPECT_EQ(stage.destroyed, std::vector<b2Joint*>{hingeJoint});
  stage.MouseMove({1, 1});
  stage.MouseUp({1, 1});
  EXPECT_EQ(stage.world()->GetJointCount(), 0);
  run(stage, 0.5f);

  // A stage that still believed a finger was dragging would refuse this grab as a second finger.
  // The position is read afresh because the body has been falling.
  ASSERT_TRUE(stage.MouseDown(other->GetPosition()));
  EXPECT_EQ(stage.mouseJoint()->GetBodyB(), other);
  EXPECT_EQ(notes.count("TouchIn"), 2);
  rex::setLogToStderr(true);
}

TEST_F(PhysicsStageTest, ContactsBetweenNonStaticBodiesAreNotifiedByDensity) {
  struct Case {
    const char* what;
    b2BodyType lowerType;
    float lowerDensity;
    float upperDensity;
    std::vector<std::string> expected;
  };
  // A static body on either side posts nothing. Otherwise a density of zero on one side turns
  // Contact into OtherContact. The lists are compared whole, so a contact posted twice fails as
  // well.
  const Case cases[] = {
      {"on a static body", b2_staticBody, 1, 1, {}},
      {"on a dynamic body", b2_dynamicBody, 1, 1, {"Contact"}},
      {"on a kinematic body", b2_kinematicBody, 1, 1, {"Contact"}},
      {"on a massless dynamic body", b2_dynamicBody, 0, 1, {"OtherContact"}},
      {"massless, on a dynamic body", b2_dynamicBody, 1, 0, {"OtherContact"}},
  };
  for (const Case& c : cases) {
    // These hide the fixture's own stage and notes, so every case starts with an empty world and
    // an empty list.
    Stage stage;
    Notifications notes;
    // The lower body rests on the screen's floor; the upper one falls onto it from above.
    stage.createScreenBounds(1136, 640, 0, 0);
    // Centred half a metre up, this box just sits on the floor at y 0. The upper one has 1.5 m to
    // fall before they meet, which takes about 0.55 of the two seconds.
    addBox(stage.world(), c.lowerType, {5, 0.5f}, 0.5f, c.lowerDensity);
    b2Body* upper = addBox(stage.world(), b2_dynamicBody, {5, 3}, 0.5f, c.upperDensity);
    // A zero-density body has no mass of its own and would not fall: a heavy part carries it.
    if (c.upperDensity == 0) {
      b2PolygonShape weight;
      weight.SetAsBox(0.1f, 0.1f, {0, 1}, 0);
      b2FixtureDef heavy;
      heavy.shape = &weight;
      heavy.density = 1;
      // The weight has a density of 1, so a contact of its own could post a notification that the
      // case does not expect.
      heavy.filter.maskBits = 0;  // touches nothing
      upper->CreateFixture(&heavy);
    }
    run(stage, 2);
    EXPECT_EQ(notes.posted, c.expected) << c.what;
  }
}

// How far a body on a slot has travelled from `start` along the slot's normalised axis, and how
// far it strayed across it.
struct Travel {
  float along, across;
};
// The dot product with the unit axis gives the signed distance along it, the cross product the
// distance from it. From (10, 10) to (11.342, 9.329) on axis (1, -0.5), along is 1.5 and across is
// 0.
Travel travel(const b2Body* body, b2Vec2 start, b2Vec2 axis) {
  axis.Normalize();
  b2Vec2 d = body->GetPosition() - start;
  return {b2Dot(d, axis), std::abs(b2Cross(d, axis))};
}

TEST_F(PhysicsStageTest, ABodyOnASlotRestsUnderItsMotorsForceAndSlidesToALimitPastIt) {
  // A 1 m square box of the given density (so mass) on a slot with a motor of 80 N; the weight
  // along the axis is mass x 10 x |axis.y| / |axis|.
  struct Case {
    const char* what;
    b2Vec2 axis;
    float density;
    float expectedTravel;  // after three seconds
  };
  // Travel is signed by the axis. The up-left axis points upwards, so a body sliding down it moves
  // backwards, to the lower limit of -0.8. On the level slot even 2000 N of weight has no part
  // along the axis.
  const Case cases[] = {
      {"down-right slot, 44.7 N along it: rests", {1, -0.5f}, 10, 0},
      {"down-right slot, 134 N along it: slides out to its upper limit", {1, -0.5f}, 30, 1.5f},
      {"up-left slot, 24 N along it: rests", {-1, 0.25f}, 10, 0},
      {"up-left slot, 121 N along it: slides in to its lower limit", {-1, 0.25f}, 50, -0.8f},
      {"level slot: rests at any weight", {1, 0}, 200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage fresh;
    b2Body* body = addBox(fresh.world(), b2_dynamicBody, {10, 10}, 0.5f, c.density);
    // Turned before the slot is made: the joint has to hold the angle it finds, not bring the body
    // back to zero.
    body->SetTransform({10, 10}, 0.3f);
    b2PrismaticJoint* slot =
        fresh.createSlot(fresh.groundBody(), body, {10, 10}, c.axis, -0.8f, 1.5f, 80);
    ASSERT_NE(slot, nullptr);
    // Long enough for both slides. At density 30 the spare 54 N moves 30 kg over 1.5 m in about
    // 1.3 s; at density 50 the spare 41 N moves 50 kg over 0.8 m in about 1.4 s.
    run(fresh, 3);
    Travel t = travel(body, {10, 10}, c.axis);
    EXPECT_NEAR(t.along, c.expectedTravel, 0.02f);
    // The joint's own reading must agree with the distance measured in metres, which holds only if
    // the axis was normalised when the slot was made.
    EXPECT_NEAR(slot->GetJointTranslation(), c.expectedTravel, 0.02f);
    EXPECT_LT(t.across, 0.02f);
    EXPECT_NEAR(body->GetAngle(), 0.3f, 1e-3f);
  }
}

TEST_F(PhysicsStageTest, AFingerDragsABodyOnASlotOnlyAlongItAndNoFurtherThanItsLimits) {
  const b2Vec2 start{10, 10}, axis{-1, 0.25f};
  b2Body* body = addBox(stage.world(), b2_dynamicBody, start, 0.5f, 5);
  stage.createSlot(stage.groundBody(), body, start, axis, -0.8f, 1.5f, 80);
  b2Vec2 out = axis;
  out.Normalize();
  // The slot's unit axis turned a quarter counter-clockwise, so a pull along it has no part along
  // the slot.
  const b2Vec2 across{-out.y, out.x};
  struct Pull {
    const char* what;
    b2Vec2 to;
    float along;  // where the body ends up
  };
  // The pulls follow one another with the finger still down, each starting where the last one left
  // the body. Only the part along the slot counts: 6 m out ends at the limit of 1.5, and 6 m in at
  // -0.8.
  const Pull pulls[] = {
      {"out a little", start + 0.7f * out, 0.7f},
      {"out, then hard across", start + 0.7f * out + 8.0f * across, 0.7f},
      {"far out, past the upper limit", start + 6.0f * out - 5.0f * across, 1.5f},
      {"far in, past the lower limit", start - 6.0f * out, -0.8f},
  };
  // The body weighs 5 kg, so the finger may pull with up to 5000 N, far more than the motor's 80 N
  // and the 12 N of weight along the slot.
  ASSERT_TRUE(stage.MouseDown(start));
  for (const Pull& p : pulls) {
    SCOPED_TRACE(p.what);
    stage.MouseMove(p.to);
    run(stage, 1.5f);
    Travel t = travel(body, start, axis);
    EXPECT_NEAR(t.along, p.along, 0.03f);
    EXPECT_LT(t.across, 0.03f);
    EXPECT_NEAR(body->GetAngle(), 0, 1e-3f);
  }
}

TEST_F(PhysicsStageTest, ABodyDestroyedOnItsSlotTakesTheSlotAndTheFingerWithIt) {
  b2Body* body = addBox(stage.world(), b2_dynamicBody, {3, 3}, 0.5f, 5);
  stage.createSlot(stage.groundBody(), body, {3, 3}, {1, -0.5f}, -0.5f, 1.5f, 80);
  ASSERT_TRUE(stage.MouseDown({3, 3}));
  // The slot and the finger's joint; both must go with the body, and the calls after that must not
  // reach for either.
  ASSERT_EQ(stage.world()->GetJointCount(), 2);
  stage.world()->DestroyBody(body);
  EXPECT_EQ(stage.world()->GetJointCount(), 0);
  EXPECT_EQ(stage.mouseJoint(), nullptr);
  stage.MouseMove({4, 4});
  stage.MouseUp({4, 4});
  run(stage, 0.5f);
}

// The visible rectangle of a 16:9 screen, a 21:9 phone (wider than the design area) and a 4:3
// tablet (taller, reaching below the design area's bottom).
struct ScreenCase {
  // Size, then left and bottom edges, in pixels at 32 to the metre. Offsets may be negative: the
  // tablet's bottom edge at -106 lies at about -3.3 m.
  float W, H, ox, oy;
};
class ScreenWalls : public PhysicsStageTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenWalls, HaveTheirTableGeometryAndCloseTheScreen) {
  const auto [W, H, ox, oy] = GetParam();
  b2Body* bounds = stage.createScreenBounds(W, H, ox, oy);
  EXPECT_EQ(bounds->GetType(), b2_staticBody);
  EXPECT_EQ(bounds->GetPosition(), b2Vec2(0, 0));
  // Only ox is divided by 32. For 1136 and 12.7 the floor and ceiling reach about 1136.4 m to each
  // side of x 0, far past a screen 35.5 m wide.
  const float wide = float(double(W) + double(ox) / 32);
  const float bottom = oy / 32, top = float((double(oy) + H) / 32);
  struct Box {
    float minX, maxX, minY, maxY;
    bool operator==(const Box&) const = default;
  };
  // Listed in the order the walls are created. The side walls reach H / 32 above and below the
  // bottom edge, so at 640 pixels they end 20 m up, exactly at the ceiling, and leave no gap in
  // the corners.
  std::vector<Box> expected = {
      {-wide, wide, bottom, bottom},                                // floor
      {-wide, wide, top, top},                                      // ceiling
      {ox / 32, ox / 32, bottom - H / 32, bottom + H / 32},         // left
      {float((double(ox) + W) / 32), float((double(ox) + W) / 32),  // right
       bottom - H / 32, bottom + H / 32},
  };
  std::vector<Box> walls;
  for (b2Fixture* f = bounds->GetFixtureList(); f; f = f->GetNext()) {
    EXPECT_EQ(f->GetDensity(), 0);
    auto* box = static_cast<b2PolygonShape*>(f->GetShape());
    ASSERT_EQ(box->m_count, 4);
    // Starts inside out, so the first corner replaces all four values.
    Box b{1e9f, -1e9f, 1e9f, -1e9f};
    for (int i = 0; i < 4; ++i) {
      b.minX = std::min(b.minX, box->m_vertices[i].x);
      b.maxX = std::max(b.maxX, box->m_vertices[i].x);
      b.minY = std::min(b.minY, box->m_vertices[i].y);
      b.maxY = std::max(b.maxY, box->m_vertices[i].y);
    }
    walls.insert(walls.begin(), b);  // Box2D lists the newest fixture first
  }
  // Stops at the shorter list, so that a missing or extra wall is reported by the size check below
  // instead of read past the end.
  for (size_t i = 0; i < walls.size() && i < expected.size(); ++i) {
    EXPECT_NEAR(walls[i].minX, expected[i].minX, 1e-4) << "wall " << i;
    EXPECT_NEAR(walls[i].maxX, expected[i].maxX, 1e-4) << "wall " << i;
    EXPECT_NEAR(walls[i].minY, expected[i].minY, 1e-4) << "wall " << i;
    EXPECT_NEAR(walls[i].maxY, expected[i].maxY, 1e-4) << "wall " << i;
  }
  EXPECT_EQ(walls.size(), expected.size());

  // Balls thrown hard in every direction stay inside the visible rectangle.
  std::vector<b2Body*> balls;
  // Steps of 0.785 radians are about 45 degrees, so eight balls cover the full circle.
  for (int i = 0; i < 8; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {(ox + W / 2) / 32, (oy + H / 2) / 32};
    def.linearVelocity = {30 * std::cos(i * 0.785f), 30 * std::sin(i * 0.785f)};
    // At 30 m/s a ball covers half a metre, its own radius, in one step, while the walls have no
    // thickness, so only swept collision can hold it. Box2D sweeps moving bodies against static
    // ones anyway; this flag adds the other moving balls.
    def.bullet = true;
    b2CircleShape ball;
    ball.m_radius = 0.5f;
    b2Body* body = stage.world()->CreateBody(&def);
    body->CreateFixture(&ball, 1)->SetRestitution(0.8f);
    balls.push_back(body);
  }
  run(stage, 3);
  for (b2Body* ball : balls) {
    EXPECT_GT(ball->GetPosition().x, ox / 32);
    EXPECT_LT(ball->GetPosition().x, (ox + W) / 32);
    EXPECT_GT(ball->GetPosition().y, oy / 32);
    EXPECT_LT(ball->GetPosition().y, (oy + H) / 32);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenWalls,
                         ::testing::Values(ScreenCase{1136, 640, 12.7f, 0},
                                           ScreenCase{1528.889f, 640, -196.444f, 0},
                                           ScreenCase{1136, 852, 0, -106}),
                         [](const auto& info) {
                           // GoogleTest allows no dots in these names, so the fraction is dropped:
                           // 1528.889 by 640 becomes 1528x640. Names must also be unique, so a
                           // further screen needs a different whole-number size.
                           return std::to_string(int(info.param.W)) + "x" +
                                  std::to_string(int(info.param.H));
                         });

TEST_F(PhysicsStageTest, EachStepMovesAndTurnsTheSpritesBodiesCarry) {
  auto sprite = rex::Node::create();
  // A place the body never starts from, so the matches below can only come from the step moving
  // the sprite.
  sprite->setPosition(rex::Vec2(-1, -1));
  b2Body* carrier = addBox(stage.world(), b2_dynamicBody, Stage::toMetres({320, 160}), 0.5f);
  carrier->SetAngularVelocity(1.5f);
  Stage::setSprite(carrier, sprite.get());
  // The step must pass over a body without a sprite.
  addBox(stage.world(), b2_dynamicBody, {0, 0}, 0.5f);  // carries nothing
  EXPECT_EQ(Stage::sprite(carrier), sprite.get());

  // Half a second: the body falls about 1.3 m, or 41 pixels, and turns by 0.75 radians, or 43
  // degrees, well past both bounds checked at the end.
  for (int frame = 0; frame < 30; ++frame) {
    stage.step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(sprite->position().x, carrier->GetPosition().x * 32);
    EXPECT_FLOAT_EQ(sprite->position().y, carrier->GetPosition().y * 32);
    EXPECT_FLOAT_EQ(sprite->rotation(), carrier->GetAngle() * -57.29578f);
  }
  // Falling under gravity (0, -10) and turning counter-clockwise: the sprite goes down, clockwise
  // rotation negative.
  EXPECT_LT(sprite->position().y, 160 - 10);
  EXPECT_LT(sprite->rotation(), -20);
}

}  // namespace
