// SPDX-License-Identifier: MIT
// The gut game played by tilt, by finger and by hard shaking on the headless host, with the
// built pictures, walls and sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "GameRegistry.h"
#include "GameTest.h"
#include "NK/NK_GutCoach.h"
#include "NK/NK_GutGameLayer.h"
#include "TempResourceFolder.h"
#include "base/RefPtr.h"
#include "coach/Sight.h"
#include "headless/HeadlessHost.h"
#include "scene/Node.h"

using namespace rex;

namespace {

constexpr const char* kFoodInSound = "mp3/NK/NK_gutin_sound.mp3";
constexpr const char* kTouchInSound = "mp3/NK/NK_touchIn_sound.mp3";
constexpr const char* kContactSound = "mp3/NK/NK_gutContact_sound.mp3";
constexpr const char* kPassedSound = "mp3/NK/NK_gutout2_sound.mp3";
constexpr const char* kApplause = "mp3/sound_guzhang.mp3";
const char* const kFoods[] = {"NK_gutGame_berry.png", "NK_gutGame_nut.png", "NK_gutGame_bean.png"};
const Vec2 kStarts[] = {{586, 602}, {687, 596}, {633, 582}};
constexpr int kCompleted = 2;

// The inside of the intestine, layer points on every screen: four loops 110 high between walls
// 24 thick, the top one's inside from y 522 to 632, each turning at one end into the one below
// (gaps at the right, the left, the right), the last turning down at the left into the way out
// (x 360 to 470), which runs past the bottom of every screen.
constexpr float kLeft = 360, kRight = 900, kTop = 632, kLastFloor = 120, kExitRight = 470;
struct Divider {
  float y;          // its middle line
  bool gapAtRight;  // the food drops past its right end (else its left end)
};
const Divider kDividers[] = {{510, true}, {376, false}, {242, true}, {108, false}};
constexpr float kGapRight = 790, kGapLeft = 470;  // where the gaps begin
const float kLoopMiddles[] = {577, 443, 309, 175};
const float kDropXs[] = {845, 415, 845, 415};

int loopOf(float y) {
  for (int k = 0; k < 4; ++k)
    if (y >= kLoopMiddles[k] - 55) return k;
  return 4;
}

// The middle of the intestine from p on, to below every screen.
std::vector<Vec2> wayOn(Vec2 p) {
  std::vector<Vec2> way;
  int k = loopOf(p.y);
  if (k < 4) way.emplace_back(p.x, kLoopMiddles[k]);
  for (; k < 4; ++k) {
    way.emplace_back(kDropXs[k], kLoopMiddles[k]);
    if (k < 3) way.emplace_back(kDropXs[k], kLoopMiddles[k + 1]);
  }
  way.emplace_back(415, -150);
  return way;
}

// A resource folder searched before the built one, holding an intestine without walls: the food
// falls straight out of the bottom of the screen.
class OpenGut : public gametest::TempResourceFolder {
 public:
  OpenGut() : TempResourceFolder("nk-open-gut") {
    writeOpenShapes(NK_GutGameLayer::kShapeFile, "gut", 0.3f,
                    {{"berry", 20, 0.3f, 0.3f}, {"nut", 20, 0.3f, 0.3f}, {"bean", 20, 0.3f, 0.3f}});
  }
};

class GutGame : public gametest::GameTest {
 protected:
  void boot(uint64_t seed = 1, int width = 1136, int height = 640, std::string firstRoot = {}) {
    Boot options;
    if (!firstRoot.empty()) options.firstRoots.push_back(firstRoot);
    options.seed = seed;
    options.frameWidth = width;
    options.frameHeight = height;
    GameTest::boot(*GameRegistry::find(7, 4), options);
    seen_.clear();
  }

  NK_GutGameLayer* game() const { return dynamic_cast<NK_GutGameLayer*>(host_->runningLayer()); }

  std::vector<Node*> food() const {
    return host_->findNodes([](Node& n) {
      for (const char* image : kFoods)
        if (n.imageName() == image) return true;
      return false;
    });
  }
  Node* piece(const char* image) const {
    for (Node* n : food())
      if (n->imageName() == image) return n;
    return nullptr;
  }

  void accel(float x, float y) { host_->accel(x, y, -0.2f); }

  // One frame, checking every piece on the screen against the last frame: it is inside the
  // intestine, and no step crossed a wall (a divider crossed away from its gap, the floor of
  // the last loop crossed beside the way out).
  void frameWatched() {
    frames(1);
    watch();
  }
  void watch() {
    std::map<Node*, Vec2> now;
    for (Node* n : food()) {
      Vec2 p = n->position();
      now[n] = p;
      ASSERT_TRUE(p.x > kLeft && p.x < kRight && p.y < kTop)
          << n->imageName() << " at " << p.x << "," << p.y;
      ASSERT_FALSE(p.y < kLastFloor && p.x > kExitRight) << n->imageName() << " beside the way out";
      auto was = seen_.find(n);
      if (was == seen_.end()) continue;
      for (const Divider& d : kDividers) {
        Vec2 a = was->second;
        if ((a.y - d.y) * (p.y - d.y) >= 0) continue;
        float x = a.x + (p.x - a.x) * (d.y - a.y) / (p.y - a.y);
        bool inGap = d.gapAtRight ? x > kGapRight : x < kGapLeft;
        ASSERT_TRUE(inGap) << n->imageName() << " went through the wall at y " << d.y << " at x "
                           << x;
      }
    }
    seen_ = now;
  }

  // Takes the piece by its middle and leads it down the intestine's middle and out, every frame
  // watched; true when it has passed.
  bool carryOut(const char* image) {
    Node* n = piece(image);
    if (!n) return false;
    up(lead(n->position(), wayOn(n->position()), [&] {
      watch();
      return piece(image) == nullptr;
    }));
    return piece(image) == nullptr;
  }

  std::map<Node*, Vec2> seen_;
};

TEST_F(GutGame, TwoOrThreePiecesLieInTheTopLoopWithTheFoodSound) {
  std::map<int, int> rounds;  // food total -> rounds seen
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    boot(seed);
    int total = game()->foodTotal();
    ASSERT_TRUE(total == 2 || total == 3);
    ++rounds[total];
    EXPECT_EQ(food().size(), static_cast<size_t>(total));
    EXPECT_EQ(piece(kFoods[2]) != nullptr, total == 3) << "the bean comes only with a third piece";
    for (int i = 0; i < total; ++i)
      EXPECT_LT(piece(kFoods[i])->position().distance(kStarts[i]), 1.0f);
    EXPECT_EQ(effects(0, kFoodInSound), 1);
    wait(1.5);
    for (Node* n : food())
      EXPECT_EQ(loopOf(n->position().y), 0) << "it rests on the top loop's floor";
  }
  EXPECT_EQ(rounds.size(), 2u) << "eight rounds bring both two and three pieces";
}

TEST_F(GutGame, TheIntestineAndTheFoodStayAtTheirPointsOnEveryScreen) {
  struct Shape {
    int w, h;
  };
  for (Shape s : {Shape{1024, 768}, Shape{1136, 640}, Shape{2400, 1080}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    boot(1, s.w, s.h);
    auto at = [&](const char* image) {
      auto nodes = host_->findNodes([&](Node& n) { return n.imageName() == image; });
      return nodes.empty() ? Vec2(-1, -1) : nodes.front()->position();
    };
    EXPECT_EQ(at("NK_gutGame_gut.png"), Vec2(625, 320));
    EXPECT_EQ(at("NK_gutGame_stomach.png"), Vec2(568, 320));
    EXPECT_EQ(at("NK_gutGame_bg.png"), Vec2(568, 320)) << "the room on the visible centre";
    // Upside down, the food falls up against the top of the intestine and stays in it.
    accel(0, 1);
    for (int i = 0; i < 120; ++i) frameWatched();
    for (Node* n : food()) EXPECT_GT(n->position().y, kTop - 40);
  }
}

// However hard the device is shaken, and even with a finger jerking a piece about, no piece
// leaves the intestine but through its way out, none goes through a wall, and each that drops
// out passes once, with one sound.
TEST_F(GutGame, HardShakingNeverLosesAPieceOrPassesOneTwice) {
  struct Shaking {
    const char* name;
    std::function<Vec2(int frame, std::mt19937& rng)> reading;  // in g
    bool finger;
  };
  std::uniform_real_distribution<float> jolt(-4.0f, 4.0f);
  const Shaking shakings[] = {
      {"random jolts", [&](int, std::mt19937& r) { return Vec2(jolt(r), jolt(r)); }, false},
      {"upside down and back",
       [](int f, std::mt19937&) { return Vec2(0.3f, (f / 4) % 2 ? 3.5f : -3.5f); }, false},
      {"side to side", [](int f, std::mt19937&) { return Vec2((f / 2) % 2 ? 4.0f : -4.0f, -0.5f); },
       false},
      {"round and round",
       [](int f, std::mt19937&) {
         float a = f * 0.35f;
         return Vec2(3.5f * std::cos(a), 3.5f * std::sin(a));
       },
       false},
      {"jolts with a finger jerking a piece",
       [&](int, std::mt19937& r) { return Vec2(jolt(r), jolt(r)); }, true},
  };
  for (const Shaking& shaking : shakings) {
    for (uint64_t seed : {1, 2}) {
      SCOPED_TRACE(std::string(shaking.name) + " seed " + std::to_string(seed));
      boot(seed);
      std::mt19937 rng(static_cast<unsigned>(seed));
      std::uniform_real_distribution<float> anywhere(-300, 1500);
      if (shaking.finger) down(kStarts[0]);
      for (int f = 0; f < 480; ++f) {
        Vec2 g = shaking.reading(f, rng);
        accel(g.x, g.y);
        if (shaking.finger) host_->touchMove({anywhere(rng), anywhere(rng)}, 0);
        frameWatched();
        if (HasFatalFailure()) return;
      }
      if (shaking.finger) up({0, 0});
      int total = game()->foodTotal();
      int gone = total - static_cast<int>(food().size());
      EXPECT_EQ(game()->passed(), gone);
      EXPECT_EQ(effects(0, kPassedSound), gone);
      // What is left is led out by a finger, every piece once.
      accel(0, -1);
      for (const char* image : kFoods) {
        if (piece(image)) {
          EXPECT_TRUE(carryOut(image)) << image;
        }
      }
      if (HasFatalFailure()) return;
      EXPECT_EQ(game()->passed(), total);
      EXPECT_EQ(effects(0, kPassedSound), total);
      wait(2);
      EXPECT_EQ(overlays().size(), 1u);
    }
  }
}

TEST_F(GutGame, AFingerAloneCarriesEveryPieceOutAndLetsGoOfEach) {
  for (uint64_t seed : {1, 2}) {
    SCOPED_TRACE(seed);
    boot(seed);
    size_t since = mark();
    int total = game()->foodTotal();
    for (int i = 0; i < total; ++i) ASSERT_TRUE(carryOut(kFoods[i])) << kFoods[i];
    EXPECT_EQ(effects(since, kTouchInSound), total);
    EXPECT_EQ(effects(since, kPassedSound), total);
  }
}

TEST_F(GutGame, AFingerPullingStraightDownCannotDragAPieceThroughTheWalls) {
  boot(2);
  Node* berry = piece(kFoods[0]);
  down(berry->position());
  Vec2 finger = berry->position();
  for (; finger.y > -200; finger.y -= 20) {
    host_->touchMove(finger, 0);
    frameWatched();
  }
  for (int i = 0; i < 120; ++i) frameWatched();
  EXPECT_EQ(loopOf(berry->position().y), 0) << "held against the top loop's floor";
  up(finger);
  EXPECT_EQ(game()->passed(), 0);
}

TEST_F(GutGame, APiecePassesOnlyOnceItsMiddleIsBelowTheScreensBottom) {
  boot(2);
  size_t since = mark();
  const char* berry = kFoods[0];
  std::vector<Vec2> way = wayOn(piece(berry)->position());
  way.back() = {415, 20};  // held in the way out, above the bottom of the screen
  Vec2 finger = lead(piece(berry)->position(), way, [&] {
    watch();
    return false;
  });
  for (int i = 0; i < 60 && piece(berry)->position().distance(finger) > 3; ++i) frameWatched();
  struct Case {
    float fingerY;
    bool passed;
  };
  for (Case c : {Case{0, false}, Case{-3, false}, Case{-8, true}}) {
    SCOPED_TRACE(c.fingerY);
    for (int i = 0; i < 30 && piece(berry); ++i) {
      host_->touchMove({415, c.fingerY}, 0);
      frameWatched();
    }
    EXPECT_EQ(piece(berry) == nullptr, c.passed);
    EXPECT_EQ(game()->passed(), c.passed ? 1 : 0);
    EXPECT_EQ(effects(since, kPassedSound), c.passed ? 1 : 0);
  }
  up({415, -8});
  EXPECT_TRUE(overlays().empty());
}

TEST_F(GutGame, PiecesKnockingTogetherSoundButTheWallsNeverDo) {
  boot(2);  // two pieces
  wait(1);
  size_t since = mark();
  for (int i = 0; i < 4; ++i) {  // the berry and the nut thrown at each other along the loop
    accel(i % 2 ? 4.0f : -4.0f, -0.5f);
    wait(1.2);
  }
  EXPECT_GT(effects(since, kContactSound), 0);
  ASSERT_TRUE(carryOut(kFoods[0]));
  since = mark();
  for (int i = 0; i < 6; ++i) {  // the nut alone, thrown against every wall of its loop
    Vec2 g = i % 3 == 0 ? Vec2(3, -1) : i % 3 == 1 ? Vec2(-3, 2) : Vec2(0, -3);
    accel(g.x, g.y);
    wait(0.5);
  }
  EXPECT_EQ(effects(since, kContactSound), 0);
}

TEST_F(GutGame, TheLastPieceOutCompletesOneAndAHalfSecondsLater) {
  boot(2);
  ASSERT_TRUE(carryOut(kFoods[0]));
  ASSERT_TRUE(carryOut(kFoods[1]));
  size_t since = mark();
  wait(1.4);
  EXPECT_TRUE(overlays().empty());
  EXPECT_EQ(effects(since, kApplause), 0);
  wait(0.2);
  ASSERT_EQ(overlays().size(), 1u);
  EXPECT_EQ(overlays().front()->localZOrder(), 100);
  EXPECT_EQ(effects(since, kApplause), 1);
  wait(3);
  EXPECT_EQ(leaveReason(), kCompleted);
}

// Two pieces dropping out in one frame are counted in two frames, one each. An intestine
// without walls lets them fall out side by side.
TEST_F(GutGame, TwoPiecesOutInOneFrameCountInTwo) {
  OpenGut open;
  boot(2, 1136, 640, open.root());
  accel(0, -10);
  int lastPassed = 0;
  bool twoBelowAtOnce = false;
  for (int i = 0; i < 120 && game()->passed() < 2; ++i) {
    frames(1);
    int below = 0;
    for (Node* n : food()) below += n->position().y < -5;
    int now = game()->passed();
    EXPECT_LE(now - lastPassed, 1) << "at most one piece passes in a frame";
    // One has passed this frame, and the other is out too: it waits for the next.
    twoBelowAtOnce = twoBelowAtOnce || (now - lastPassed == 1 && below == 1);
    lastPassed = now;
  }
  EXPECT_TRUE(twoBelowAtOnce) << "the fixture should drop both in one frame";
  EXPECT_EQ(game()->passed(), 2);
  EXPECT_EQ(effects(0, kPassedSound), 2);
}

// A piece counts as passed once it has dropped out of sight below the screen's bottom edge:
// a tablet shows more of the way out, so there it falls further before it goes.
TEST_F(GutGame, APieceGoesOnlyOnceOutOfSightOnEveryScreenShape) {
  struct Shape {
    int width, height;
    float bottom;  // the visible bottom edge, layer y
  };
  for (Shape s : {Shape{1024, 768, -106}, Shape{1136, 640, 0}, Shape{2400, 1080, 0}}) {
    SCOPED_TRACE(s.width);
    OpenGut open;
    boot(2, s.width, s.height, open.root());
    std::vector<RefPtr<Node>> pieces;  // kept, to see where each was when it went
    for (Node* n : food()) pieces.emplace_back(n);
    accel(0, -1);
    for (int i = 0; i < 300 && game()->passed() < 2; ++i) frames(1);
    ASSERT_EQ(game()->passed(), 2);
    for (const RefPtr<Node>& n : pieces) {
      EXPECT_EQ(n->parent(), nullptr);
      EXPECT_LT(n->position().y, s.bottom - 5) << n->imageName();
    }
  }
}

// The coach finishes a round of three by tilting alone and a round of two by dragging alone,
// each gesture performed as a child's hands would.
TEST_F(GutGame, TheCoachFinishesByTiltAloneAndByDragAlone) {
  struct Round {
    uint64_t seed;
    int total;
    Gesture::Kind only;
    int width = 1136, height = 640;  // a tablet shows more of the way out
  };
  for (Round r :
       {Round{1, 3, Gesture::Kind::Tilt}, Round{2, 2, Gesture::Kind::Drag},
        Round{1, 3, Gesture::Kind::Tilt, 1024, 768}, Round{2, 2, Gesture::Kind::Drag, 1024, 768}}) {
    SCOPED_TRACE(r.seed);
    SCOPED_TRACE(r.width);
    boot(r.seed, r.width, r.height);
    ASSERT_EQ(game()->foodTotal(), r.total);
    NK_GutCoach coach;
    int gestures = 0;
    for (double t = 0; t < 60 && overlays().empty(); t = host_->time()) {
      std::optional<Gesture> g = coach.next(Sight::ofRunningScene());
      if (!g) {
        frameWatched();
        continue;
      }
      ++gestures;
      ASSERT_EQ(static_cast<int>(g->kind), static_cast<int>(r.only));
      if (g->kind == Gesture::Kind::Tilt) {
        accel(g->tilt.x, g->tilt.y);
        for (double end = host_->time() + g->seconds; host_->time() < end;) frameWatched();
        continue;
      }
      Vec2 finger = lead(g->start(), g->path, [&] {
        watch();
        return false;
      });
      wait(g->seconds);
      up(finger);
      if (HasFatalFailure()) return;
    }
    EXPECT_GT(gestures, 0);
    EXPECT_EQ(game()->passed(), r.total);
    EXPECT_EQ(overlays().size(), 1u);
  }
}

}  // namespace
