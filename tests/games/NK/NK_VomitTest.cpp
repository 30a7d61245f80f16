// SPDX-License-Identifier: MIT
// The vomiting game on the headless host, with the built pictures, walls and sounds: the things
// Rex swallowed, brought up his gullet by finger or by tilt, his mouth following their height,
// the spit, and the completion.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GameRegistry.h"
#include "GameTest.h"
#include "NK/NK_VomitCoach.h"
#include "NK/NK_VomitLayer.h"
#include "TempResourceFolder.h"
#include "coach/Sight.h"
#include "scene/Node.h"

using namespace rex;

namespace {

constexpr const char* kTouchInSound = "mp3/NK/NK_touchIn_sound.mp3";
constexpr const char* kContactSound = "mp3/NK/NK_nkContact_sound.mp3";
constexpr const char* kSpitSound = "mp3/NK/NK_penti_sound.mp3";
constexpr const char* kApplause = "mp3/sound_guzhang.mp3";
constexpr const char* kClosed = "NK_Vomit_close.png";
constexpr const char* kOpen = "NK_Vomit_open.png";
const Vec2 kHeadAt(568, 320);
const Vec2 kStarts[] = {{605, 134}, {677, 189}};
const Vec2 kSpitTo(58, 459);
constexpr float kOpenY = 400;
constexpr int kLeft = 1, kCompleted = 2;  // the entry reasons the department screen is given

// Up the real gullet on the 1136 x 640 screen: round the bend out of the stomach, up the neck.
const std::vector<Vec2> kWayUp = {{560, 262}, {466, 312}, {420, 376}};
const Vec2 kHighInTheNeck(418, 408);   // above the mouth's line, short of the mouth
const Vec2 kHighOnTheRight(444, 408);  // room beside it for another on its way to the mouth
const Vec2 kInTheMouth(410, 440);

// Leaning so that gravity pulls up the gullet (in g).
constexpr float kUpX = -0.5f, kUpY = 0.85f;

// A resource folder searched before the built one whose wall lies far off the screen: the
// objects go wherever gravity takes them.
class NoWalls : public gametest::TempResourceFolder {
 public:
  NoWalls() : TempResourceFolder("nk-no-walls") { writeOpenShapes("outu2.plist", "outu", 0.5f); }
};

class VomitGame : public gametest::GameTest {
 protected:
  struct Start {
    int objects = 1;
    int width = 1136, height = 640;
    bool walls = true;
  };

  // The game with that many swallowed things: the first seed that draws them.
  void start(const Start& s) {
    noWalls_.reset();
    Boot options;
    options.frameWidth = s.width;
    options.frameHeight = s.height;
    if (!s.walls) {
      noWalls_ = std::make_unique<NoWalls>();
      options.firstRoots.push_back(noWalls_->root());
    }
    for (uint64_t seed = 1; seed < 64; ++seed) {
      options.seed = seed;
      boot(*GameRegistry::find(7, 1), options);
      if (game()->objectCount() == s.objects) return;
    }
    FAIL() << "no seed draws " << s.objects << " objects";
  }

  NK_VomitLayer* game() const { return dynamic_cast<NK_VomitLayer*>(host_->runningLayer()); }
  Node* object(int i) const { return tagged(NK_VomitLayer::kFirstObjectTag + i); }
  std::string head() const {
    Node* h = tagged(NK_VomitLayer::kHeadTag);
    return h ? h->imageName() : "";
  }

  void accel(float x, float y) {
    host_->accel(x, y, -0.2f);
    frames(1);
  }

  bool flyingOut(int i) const { return object(i) && object(i)->numberOfRunningActions() > 0; }

  // The finger takes the object by its middle and leads it along `way` until it is there or
  // the object flies out; the finger stays down at the end.
  Vec2 carry(int i, const std::vector<Vec2>& way) {
    return lead(object(i)->position(), way, [this, i] { return !object(i) || flyingOut(i); });
  }
  // Takes object i up the gullet and holds it high in the neck, short of the mouth. The device
  // leans down and to the right first, so the other thing lies out of the way.
  Vec2 holdHigh(int i) {
    accel(0.6f, -0.8f);
    wait(1);
    std::vector<Vec2> way = kWayUp;
    way.push_back(kHighInTheNeck);
    Vec2 finger = carry(i, way);
    frames(30);
    EXPECT_FALSE(flyingOut(i)) << "short of the mouth";
    return finger;
  }
  // Takes object i up into the mouth and lets go there.
  void spitOut(int i) {
    std::vector<Vec2> way = kWayUp;
    way.push_back(kInTheMouth);
    up(carry(i, way));
  }

  // Performs the coach's answers as a child's hands would until the overlay shows; the kinds of
  // gesture it asked for.
  std::set<Gesture::Kind> playByCoach(double seconds) {
    NK_VomitCoach coach;
    std::set<Gesture::Kind> kinds;
    for (int f = 0; f < seconds * 60 && overlays().empty(); ++f) {
      std::optional<Gesture> g = coach.next(Sight::ofRunningScene());
      if (!g) {
        frames(1);
        continue;
      }
      kinds.insert(g->kind);
      if (g->kind == Gesture::Kind::Tilt) {
        host_->accel(g->tilt.x, g->tilt.y, g->tilt.z);
        wait(g->seconds);
        continue;
      }
      EXPECT_EQ(g->kind, Gesture::Kind::Drag);
      Vec2 finger = lead(g->start(), g->path, [] { return false; });
      wait(g->seconds);
      up(finger);
    }
    return kinds;
  }

  std::unique_ptr<NoWalls> noWalls_;
};

TEST_F(VomitGame, ThingsLieInTheStomachUnderAShutMouthOnEveryScreen) {
  struct Case {
    int objects, width, height;
  };
  const Case cases[] = {{1, 1136, 640}, {2, 1136, 640}, {2, 1024, 768}, {1, 2400, 1080}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.objects) + " at " + std::to_string(c.width) + "x" +
                 std::to_string(c.height));
    start({.objects = c.objects, .width = c.width, .height = c.height});
    EXPECT_EQ(tagged(NK_VomitLayer::kHeadTag)->position(), kHeadAt);
    for (int i = 0; i < 2; ++i) {
      if (i >= c.objects) {
        EXPECT_EQ(object(i), nullptr);
        continue;
      }
      EXPECT_NEAR(object(i)->position().x, kStarts[i].x, 0.01);
      EXPECT_NEAR(object(i)->position().y, kStarts[i].y, 0.2);
    }
    wait(3);
    EXPECT_EQ(head(), kClosed);
    EXPECT_TRUE(game()->mouthClosed());
    for (int i = 0; i < c.objects; ++i) {
      // They have dropped onto the floor of the stomach and stay there.
      EXPECT_LT(object(i)->position().y, kStarts[1].y);
      EXPECT_GT(object(i)->position().y, 40);
    }
    EXPECT_TRUE(overlays().empty());
  }
}

TEST_F(VomitGame, EachThingShowsOneOfThreePicturesDrawnOnItsOwn) {
  std::set<std::string> first, second;
  bool differ = false, same = false;
  Boot options;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    options.seed = seed;
    boot(*GameRegistry::find(7, 1), options);
    first.insert(object(0)->imageName());
    if (!object(1)) continue;
    second.insert(object(1)->imageName());
    differ = differ || object(0)->imageName() != object(1)->imageName();
    same = same || object(0)->imageName() == object(1)->imageName();
  }
  const std::set<std::string> all = {"NK_Vomit_Foreign1.png", "NK_Vomit_Foreign2.png",
                                     "NK_Vomit_Foreign3.png"};
  EXPECT_EQ(first, all);
  EXPECT_EQ(second, all);
  EXPECT_TRUE(differ);
  EXPECT_TRUE(same) << "two of the same thing can be swallowed too";
}

TEST_F(VomitGame, GravityFollowsTheAccelerometerAtOnce) {
  struct Case {
    const char* name;
    std::optional<Vec2> reading;  // none: no reading yet
    Vec2 gravity;                 // m/s^2
  };
  const Case cases[] = {
      {"before the first reading, straight down", std::nullopt, {0, -10}},
      {"upright", Vec2(0, -1), {0, -15}},
      {"up the gullet", Vec2(kUpX, kUpY), {15 * kUpX, 15 * kUpY}},
      {"on its side", Vec2(1, 0), {15, 0}},
      {"shaken hard", Vec2(-2.5f, 1.5f), {-37.5f, 22.5f}},
      {"lying flat", Vec2(0, 0), {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start({.objects = 1, .walls = false});
    if (c.reading) accel(c.reading->x, c.reading->y);
    Vec2 g = measuredPull(object(0), 10);
    EXPECT_NEAR(g.x, c.gravity.x, 0.05f + std::fabs(c.gravity.x) * 0.01f);
    EXPECT_NEAR(g.y, c.gravity.y, 0.05f + std::fabs(c.gravity.y) * 0.01f);
  }
}

TEST_F(VomitGame, TheMouthOpensWhileEitherThingIsHighAndShutsWhenBothAreLow) {
  start({.objects = 2});
  wait(1);
  for (int i : {0, 1}) {
    SCOPED_TRACE("object " + std::to_string(i + 1));
    Vec2 finger = holdHigh(i);
    ASSERT_NE(object(i), nullptr);
    ASSERT_GT(object(i)->position().y, kOpenY);
    EXPECT_EQ(head(), kOpen);
    EXPECT_FALSE(game()->mouthClosed());
    // Let go: it drops back into the stomach and the mouth shuts.
    up(finger);
    wait(2);
    ASSERT_LT(object(i)->position().y, kOpenY);
    EXPECT_EQ(head(), kClosed);
    EXPECT_TRUE(game()->mouthClosed());
  }
  EXPECT_EQ(game()->spatOut(), 0);
}

TEST_F(VomitGame, AfterTheFirstSpitTheMouthWatchesTheLastThingAlone) {
  start({.objects = 2});
  wait(1);
  spitOut(0);
  wait(0.5);
  ASSERT_EQ(object(0), nullptr);
  // The other one lies low in the stomach: the mouth shows shut and says so.
  EXPECT_EQ(head(), kClosed);
  EXPECT_TRUE(game()->mouthClosed());
  holdHigh(1);
  EXPECT_EQ(head(), kOpen);
  EXPECT_FALSE(game()->mouthClosed());
}

TEST_F(VomitGame, AThingHighAtTheSpitKeepsTheMouthShutUntilItDropsAndRisesAgain) {
  start({.objects = 2});
  wait(1);
  // The finger holds the second thing high on the right of the neck while the device is held
  // upside down: the first one rolls up past it into the mouth.
  std::vector<Vec2> way = kWayUp;
  way.push_back(kHighOnTheRight);
  Vec2 finger = carry(1, way);
  size_t since = mark();
  accel(-0.1f, 1);
  for (int f = 0; f < 240 && !flyingOut(0); ++f) frames(1);
  ASSERT_TRUE(flyingOut(0));
  ASSERT_GT(object(1)->position().y, kOpenY);
  EXPECT_EQ(effects(since, kSpitSound), 1);
  wait(0.5);
  ASSERT_EQ(object(0), nullptr);
  EXPECT_EQ(head(), kClosed);
  EXPECT_FALSE(game()->mouthClosed()) << "the flag keeps what the last height test said";
  // Still high: still shut. Let go and lean the other way: it drops below the line.
  ASSERT_GT(object(1)->position().y, kOpenY);
  EXPECT_EQ(head(), kClosed);
  up(finger);
  accel(0, -1);
  wait(1.5);
  ASSERT_LT(object(1)->position().y, kOpenY);
  EXPECT_TRUE(game()->mouthClosed());
  EXPECT_EQ(head(), kClosed);
  // Up again: now it opens, and the thing is spat out too.
  accel(kUpX, kUpY);
  bool opened = false;
  for (int f = 0; f < 240 && object(1); ++f) {
    frames(1);
    opened = opened || head() == kOpen;
  }
  EXPECT_TRUE(opened);
  EXPECT_EQ(game()->spatOut(), 2);
}

TEST_F(VomitGame, AThingInTheMouthIsSpatOutOnceThenTheGameCompletes) {
  for (int count : {1, 2}) {
    SCOPED_TRACE(std::to_string(count) + " objects");
    start({.objects = count});
    wait(1);
    for (int i = 0; i < count; ++i) {
      size_t since = mark();
      spitOut(i);
      ASSERT_EQ(effects(since, kSpitSound), 1);
      ASSERT_TRUE(flyingOut(i));
      Node* spat = object(i);
      Vec2 from = spat->position();
      // Out of the mouth to the left, fading, nearly there after a quarter of a second.
      frames(14);
      EXPECT_LT(spat->opacity(), 80);
      EXPECT_LT(spat->position().distance(kSpitTo), from.distance(kSpitTo) / 4);
      wait(0.1);
      EXPECT_EQ(object(i), nullptr);
      EXPECT_EQ(head(), kClosed);
      EXPECT_EQ(game()->spatOut(), i + 1);
      EXPECT_EQ(effects(since, kSpitSound), 1) << "each thing is spat out once";
    }
    // The last spit was 0.35 s ago: the completion comes 1.2 s after it.
    wait(0.75);
    EXPECT_TRUE(overlays().empty());
    size_t since = mark();
    wait(0.2);
    EXPECT_EQ(overlays().size(), 1u);
    EXPECT_EQ(effects(since, kApplause), 1);
    wait(2.6);
    EXPECT_EQ(leaveReason(), kCompleted);
  }
}

TEST_F(VomitGame, TheWorldStandsStillWhileAThingIsSpatOut) {
  start({.objects = 2, .walls = false});
  accel(0, -0.05f);  // the second thing sinks slowly all the while
  up(carry(0, {kInTheMouth}));
  ASSERT_TRUE(flyingOut(0));
  Vec2 held = object(1)->position();
  frames(12);
  EXPECT_EQ(object(1)->position(), held);
  wait(0.2);
  ASSERT_EQ(object(0), nullptr);
  EXPECT_LT(object(1)->position().y, held.y) << "the world steps again";
}

TEST_F(VomitGame, EveryGrabSoundsAndOnlyThingsKnockingTogetherDo) {
  start({.objects = 2});
  wait(1.5);
  size_t since = mark();
  // A finger on the stomach wall, away from both things, takes nothing.
  down({560, 60});
  up({560, 60});
  EXPECT_EQ(effects(since, kTouchInSound), 0);
  // Each thing taken once, by its edge, where a small finger lands.
  for (int i : {0, 1}) {
    Vec2 at = object(i)->position() + Vec2(30, 20);
    down(at);
    up(at);
  }
  EXPECT_EQ(effects(since, kTouchInSound), 2);
  // Knocking one against the other sounds.
  int knocks = effects(since, kContactSound);
  Vec2 finger = carry(0, {object(1)->position()});
  up(finger);
  wait(1);
  EXPECT_GT(effects(since, kContactSound), knocks);
  // A thing alone, rolled all round the stomach against its wall, never does.
  start({.objects = 1});
  since = mark();
  for (Vec2 r : {Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0), Vec2(0, 1), Vec2(1, -1)}) {
    accel(r.x, r.y);
    wait(0.5);
  }
  EXPECT_EQ(effects(since, kContactSound), 0);
}

TEST_F(VomitGame, ShakenHardNothingLeavesTheScreenOrGoesThroughTheWall) {
  struct Case {
    const char* name;
    std::vector<Vec2> readings;  // in turn, each for a few frames
    int framesEach;
  };
  const Case cases[] = {
      {"side to side", {{-3, 0}, {3, 0}}, 4},
      {"up and down", {{0, 3}, {0, -3}}, 5},
      {"round and round", {{3, 3}, {-3, 3}, {-3, -3}, {3, -3}}, 3},
      {"every frame another way", {{4, -1}, {-1, 4}, {-4, -2}, {2, -4}, {3, 3}}, 1},
  };
  for (const Case& c : cases) {
    for (int count : {1, 2}) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(count) + " objects");
      start({.objects = count});
      for (int round = 0; round < 40 && overlays().empty(); ++round) {
        for (Vec2 r : c.readings) {
          host_->accel(r.x, r.y, 0);
          for (int f = 0; f < c.framesEach; ++f) {
            frames(1);
            for (int i = 0; i < count; ++i) {
              Node* o = object(i);
              if (!o || o->numberOfRunningActions() > 0) continue;  // spat out
              // Inside the wall's reach: the hollow lies within these bounds.
              ASSERT_GT(o->position().x, 330) << "round " << round;
              ASSERT_LT(o->position().x, 820) << "round " << round;
              ASSERT_GT(o->position().y, 40) << "round " << round;
              ASSERT_LT(o->position().y, 500) << "round " << round;
            }
          }
        }
      }
      // Whatever is still inside can be brought up and out: nothing got stuck in the flesh.
      host_->accel(0, -1, 0);
      wait(1);
      playByCoach(40);
      EXPECT_EQ(overlays().size(), 1u);
      EXPECT_EQ(game()->spatOut(), count);
    }
  }
}

TEST_F(VomitGame, DraggingAloneOrTiltingAloneFinishes) {
  for (int count : {1, 2}) {
    SCOPED_TRACE(std::to_string(count) + " objects, by finger");
    start({.objects = count});
    wait(1);
    for (int i = 0; i < count; ++i) spitOut(i);
    wait(2);
    EXPECT_EQ(overlays().size(), 1u);
  }
  for (int count : {1, 2}) {
    SCOPED_TRACE(std::to_string(count) + " objects, by tilt");
    start({.objects = count});
    size_t since = mark();
    accel(kUpX, kUpY);
    wait(8);
    EXPECT_EQ(effects(since, kSpitSound), count);
    EXPECT_EQ(leaveReason(), kCompleted);
    EXPECT_EQ(effects(since, kTouchInSound), 0);
  }
}

TEST_F(VomitGame, TheCoachDragsOneThingAndTiltsForTwo) {
  struct Case {
    int objects;
    Gesture::Kind way;
  };
  for (const Case& c : {Case{1, Gesture::Kind::Drag}, Case{2, Gesture::Kind::Tilt}}) {
    SCOPED_TRACE(std::to_string(c.objects) + " objects");
    start({.objects = c.objects});
    std::set<Gesture::Kind> kinds = playByCoach(30);
    EXPECT_EQ(kinds, std::set<Gesture::Kind>{c.way});
    EXPECT_EQ(overlays().size(), 1u);
    EXPECT_FALSE(NK_VomitCoach().next(Sight::ofRunningScene())) << "nothing to do once done";
  }
}

TEST_F(VomitGame, LeavingWhileAThingFliesOutNeitherCompletesNorCrashes) {
  start({.objects = 1});
  wait(1);
  spitOut(0);
  ASSERT_NE(object(0), nullptr);
  back();
  wait(3);
  EXPECT_EQ(leaveReason(), kLeft);
}

}  // namespace
