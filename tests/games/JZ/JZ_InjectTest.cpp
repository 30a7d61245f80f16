// SPDX-License-Identifier: MIT
// The injection played by finger on the headless host, with the built pictures, shapes and
// sounds: the cotton ball's box is its reach, the finger carries the syringe by its plunger,
// the bandage's box docks it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameRegistry.h"
#include "GameTest.h"
#include "JZ/JZ_InjectLayer.h"
#include "core/Director.h"
#include "headless/HeadlessHost.h"
#include "scene/Layer.h"
#include "scene/Node.h"

using namespace rex;

namespace {

using L = JZ_InjectLayer;

const Vec2 kMark(569, 344);
const Vec2 kCottonStart(772, 247);
const Vec2 kPlungerHome(814, 96), kBarrelHome(737, 96), kDropsHome(752, 96);
const Vec2 kPlungerDocked(787, 343), kBarrelDocked(710, 343), kDropsDocked(725, 343);
constexpr float kBarrelBehind = 66, kDropsBehind = 51;  // x behind the finger while carried
constexpr float kPushedX = 696;
constexpr const char* kRubSound = "mp3/JZ/JZ_cashangkou.mp3";
constexpr const char* kMarkSound = "mp3/BF/BF_mark_sound.mp3";
constexpr const char* kNeedleSound = "mp3/BF_pain_sound.mp3";
constexpr const char* kInjectionSound = "mp3/JZ/JZ_inject_sound.mp3";
constexpr const char* kBandageSound = "mp3/JZ/JZ_bound_sound.mp3";
constexpr const char* kApplause = "mp3/sound_guzhang.mp3";
constexpr const char* kWetPatch = "JZ_Virus_water3.png";
constexpr const char* kBandages[] = {"JZ_clean_bound1_hd.png", "JZ_clean_bound2_hd.png"};
constexpr int kCompleted = 2;

class InjectGame : public gametest::GameTest {
 protected:
  void SetUp() override { boot(*GameRegistry::find(5, 4)); }

  void bootAt(int width, int height) {
    boot(*GameRegistry::find(5, 4), {.frameWidth = width, .frameHeight = height});
  }

  Layer* layer() const { return static_cast<Layer*>(host_->runningLayer()); }
  Vec2 at(int tag) const { return tagged(tag)->position(); }
  bool coversMark(int tag) const {
    return tagged(tag) && tagged(tag)->boundingBox().containsPoint(kMark);
  }
  bool blinking(int tag) const {
    Node* n = tagged(tag);
    return n && n->numberOfRunningActions() > 0;
  }
  int shown(const std::string& image) const {
    return static_cast<int>(host_->findByImage(image).size());
  }
  Node* bandage() const {
    for (const char* image : kBandages) {
      if (std::vector<Node*> found = host_->findByImage(image); !found.empty()) return found[0];
    }
    return nullptr;
  }

  // The cotton ball held over the mark, not a stroke counted yet: carried to just above it,
  // then put on it with one move (its box is not yet there to count that move).
  Vec2 cottonOnMark() {
    wait(1.5);  // it has fallen to the floor
    Vec2 from = at(L::kCottonTag);
    Vec2 above = kMark + Vec2(0, 120);
    lead(from, {{from.x, above.y}, above}, [] { return false; });
    wait(0.5);
    EXPECT_FALSE(coversMark(L::kCottonTag));
    move(kMark);
    wait(0.5);
    EXPECT_TRUE(coversMark(L::kCottonTag));
    EXPECT_EQ(effects(0, kRubSound), 0);
    return kMark;
  }

  // A stroke that keeps the ball over the mark: a point of wobble, so every move is a real one.
  void stroke(Vec2 finger, int i) { move(finger + Vec2(i % 2, 0)); }

  // Rubs the mark clean and waits for the syringe to stand there, faded in.
  void toTheSyringe() {
    Vec2 finger = cottonOnMark();
    for (int n = 1; n <= 60; ++n) stroke(finger, n);
    up(finger);
    wait(3.6);  // the ball goes after 1 s and fades; 1 s later the syringe fades in
    ASSERT_NE(tagged(L::kPlungerTag), nullptr);
    ASSERT_EQ(tagged(L::kPlungerTag)->opacity(), 255);
  }

  // Takes the syringe by its plunger and puts it in place with one move.
  void dockTheSyringe() {
    down(kPlungerHome);
    move(kPlungerDocked);
    up(kPlungerDocked);
    ASSERT_EQ(tagged(L::kBarrelTag)->imageName(), "JZ_inject_inject2.2.png");
  }

  // Pushes the plunger left by `dx` in moves of 4 points, finger down on it first.
  void push(float dx) {
    Vec2 finger = at(L::kPlungerTag);
    down(finger);
    for (float done = 0; done < dx; done += 4) move(finger - Vec2(done + 4, 0));
  }

  // The dose given: the syringe fades and the bandage comes.
  void toTheBandage() {
    toTheSyringe();
    dockTheSyringe();
    push(120);
    up(at(L::kPlungerTag));
    wait(1.6);
    ASSERT_NE(bandage(), nullptr);
  }
};

TEST_F(InjectGame, TheMarkBlinksAndTheMarkSoundComesHalfASecondIn) {
  EXPECT_TRUE(blinking(L::kMarkTag));
  EXPECT_EQ(at(L::kMarkTag), kMark);
  EXPECT_EQ(tagged(L::kCottonTag)->localZOrder(), 11);
  wait(0.45);
  EXPECT_EQ(effects(0, kMarkSound), 0);
  wait(0.1);
  EXPECT_EQ(effects(0, kMarkSound), 1);
}

TEST_F(InjectGame, EveryTenthStrokeSwishesTheThirdTurnsTheMarkWetAndTheSixthTakesTheBallAway) {
  Vec2 finger = cottonOnMark();
  std::vector<int> swishes;
  int wetAt = 0;
  for (int n = 1; n <= 200; ++n) {
    ASSERT_TRUE(coversMark(L::kCottonTag)) << "stroke " << n;
    int before = effects(0, kRubSound);
    stroke(finger, n);
    if (effects(0, kRubSound) > before) swishes.push_back(n);
    if (!wetAt && shown(kWetPatch) > 0) wetAt = n;
  }
  // Swishes at the counts 50, 40, 30, 20 and 10 only, however long the rubbing goes on.
  EXPECT_EQ(swishes, (std::vector<int>{10, 20, 30, 40, 50}));
  EXPECT_EQ(wetAt, 30);
  EXPECT_EQ(shown(kWetPatch), 1);
  Node* wet = host_->findByImage(kWetPatch).front();
  EXPECT_EQ(wet->position(), kMark);
  EXPECT_EQ(wet->localZOrder(), 8);
  EXPECT_FALSE(tagged(L::kMarkTag)->isVisible());
  EXPECT_EQ(tagged(L::kMarkTag)->numberOfRunningActions(), 0);
  up(finger);
  // The 60th stroke came long ago: the ball has gone once, and the syringe comes once.
  wait(4);
  EXPECT_EQ(tagged(L::kCottonTag)->opacity(), 0);
  EXPECT_EQ(shown("JZ_inject_inject1.png"), 1);
  EXPECT_EQ(shown(kWetPatch), 1);
  EXPECT_EQ(host_->findByImage(kWetPatch).front()->opacity(), 0);
}

TEST_F(InjectGame, TheBallGoesASecondAfterTheLastStrokeAndTheSyringeTwoSecondsLater) {
  Vec2 finger = cottonOnMark();
  for (int n = 1; n <= 60; ++n) stroke(finger, n);
  up(finger);
  wait(0.95);
  EXPECT_EQ(tagged(L::kCottonTag)->numberOfRunningActions(), 0);
  wait(0.1);
  EXPECT_GT(tagged(L::kCottonTag)->numberOfRunningActions(), 0) << "it fades";
  // Its body is gone: it hangs where it was, no longer falling.
  Vec2 left = at(L::kCottonTag);
  wait(0.5);
  EXPECT_EQ(at(L::kCottonTag), left);
  EXPECT_EQ(tagged(L::kPlungerTag), nullptr);
  wait(1.5);
  ASSERT_NE(tagged(L::kPlungerTag), nullptr);
  EXPECT_EQ(at(L::kPlungerTag), kPlungerHome);
  EXPECT_EQ(at(L::kBarrelTag), kBarrelHome);
  EXPECT_EQ(at(L::kDropsTag), kDropsHome);
  EXPECT_EQ(at(L::kSyringeOutlineTag), Vec2(752, 344));
  EXPECT_TRUE(blinking(L::kMarkTag));
}

TEST_F(InjectGame, OnlyTheBallsBoxOverTheMarkRubs) {
  struct Case {
    const char* name;
    bool takeBall;
    Vec2 ballAt;  // where the finger holds it
    Vec2 rubAt;   // where the finger then circles
  };
  const Case cases[] = {
      {"the finger alone on the mark", false, {}, kMark},
      {"the ball held beside the mark", true, kMark + Vec2(90, 0), kMark + Vec2(90, 0)},
      {"the ball held below the mark", true, kMark - Vec2(0, 80), kMark - Vec2(0, 80)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot(*GameRegistry::find(5, 4));
    wait(1.5);
    if (c.takeBall) {
      down(at(L::kCottonTag));
      Vec2 finger = at(L::kCottonTag);
      while (finger.distance(c.ballAt) > 4) {
        finger = finger + (c.ballAt - finger) * (4 / (c.ballAt - finger).length());
        move(finger);
      }
      wait(0.5);
    } else {
      down(c.rubAt);
    }
    for (int i = 0; i < 120; ++i) move(c.rubAt + Vec2(i % 3, i % 2));
    EXPECT_FALSE(coversMark(L::kCottonTag));
    EXPECT_EQ(effects(0, kRubSound), 0);
    EXPECT_EQ(shown(kWetPatch), 0);
  }
}

TEST_F(InjectGame, TheSyringeIsCarriedByPlungerOrBarrelAndNothingElse) {
  struct Case {
    const char* name;
    Vec2 grab;
    bool carried;
  };
  const Case cases[] = {
      {"by the plunger", kPlungerHome + Vec2(40, 0), true},
      {"by the barrel's needle end", kBarrelHome - Vec2(120, 0), true},
      {"beside the syringe", kBarrelHome - Vec2(220, 0), false},
      {"above the syringe", kBarrelHome + Vec2(0, 80), false},
  };
  const Vec2 to(600, 200);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot(*GameRegistry::find(5, 4));
    toTheSyringe();
    size_t since = mark();
    down(c.grab);
    move((c.grab + to) * 0.5f);
    move(to);
    if (c.carried) {
      EXPECT_EQ(at(L::kPlungerTag), to);
      EXPECT_EQ(at(L::kBarrelTag), Vec2(to.x - kBarrelBehind, to.y));
      EXPECT_EQ(at(L::kDropsTag), Vec2(to.x - kDropsBehind, to.y));
    } else {
      EXPECT_EQ(at(L::kPlungerTag), kPlungerHome);
      EXPECT_EQ(at(L::kBarrelTag), kBarrelHome);
      EXPECT_EQ(at(L::kDropsTag), kDropsHome);
    }
    EXPECT_EQ(effects(since, kInjectionSound), 0);
  }
}

TEST_F(InjectGame, TheSyringeStaysInHandAfterTheFingerLifts) {
  toTheSyringe();
  down(kPlungerHome);
  move({700, 200});
  up({700, 200});
  // A later drag anywhere goes on carrying it, and docks it.
  down({300, 500});
  move({320, 480});
  EXPECT_EQ(at(L::kPlungerTag), Vec2(320, 480));
  EXPECT_EQ(at(L::kBarrelTag), Vec2(320 - kBarrelBehind, 480));
  move({850, 350});
  EXPECT_EQ(at(L::kPlungerTag), kPlungerDocked);
  EXPECT_EQ(tagged(L::kBarrelTag)->imageName(), "JZ_inject_inject2.2.png");
}

TEST_F(InjectGame, TheSyringeDocksWhileTheFingerIsInItsArea) {
  struct Case {
    Vec2 finger;
    bool docks;
  };
  // The finger's own point is tested, 280 points to its left, against (494, 274, 150 x 140).
  const Case cases[] = {
      {{774, 274}, true},  {{924, 414}, true},  {{850, 344}, true},  {{773, 344}, false},
      {{925, 344}, false}, {{850, 273}, false}, {{850, 415}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "finger at " << c.finger.x << ", " << c.finger.y);
    boot(*GameRegistry::find(5, 4));
    toTheSyringe();
    size_t since = mark();
    down(kPlungerHome);
    move(c.finger);
    if (c.docks) {
      EXPECT_EQ(at(L::kPlungerTag), kPlungerDocked);
      EXPECT_EQ(at(L::kBarrelTag), kBarrelDocked);
      EXPECT_EQ(at(L::kDropsTag), kDropsDocked);
      EXPECT_EQ(tagged(L::kBarrelTag)->imageName(), "JZ_inject_inject2.2.png");
      EXPECT_EQ(tagged(L::kSyringeOutlineTag), nullptr);
      EXPECT_FALSE(tagged(L::kMarkTag)->isVisible());
      EXPECT_FALSE(blinking(L::kMarkTag));
      EXPECT_EQ(effects(since, kNeedleSound), 1);
      // In place, the syringe lets go of the finger.
      move(c.finger + Vec2(-60, 40));
      EXPECT_EQ(at(L::kPlungerTag), kPlungerDocked);
    } else {
      EXPECT_EQ(at(L::kPlungerTag), c.finger);
      EXPECT_EQ(tagged(L::kBarrelTag)->imageName(), "JZ_inject_inject2.1.png");
      EXPECT_NE(tagged(L::kSyringeOutlineTag), nullptr);
      EXPECT_TRUE(blinking(L::kMarkTag));
      EXPECT_EQ(effects(since, kNeedleSound), 0);
    }
  }
}

TEST_F(InjectGame, InPlaceOnlyThePlungerIsTakenAndOnlyLeftPushesMoveIt) {
  toTheSyringe();
  dockTheSyringe();
  // The barrel is no handle now.
  down(kBarrelDocked - Vec2(100, 0));
  move(kBarrelDocked - Vec2(140, 0));
  up(kBarrelDocked - Vec2(140, 0));
  EXPECT_EQ(at(L::kPlungerTag), kPlungerDocked);
  // The plunger is: left moves push it by as much, right moves and pauses never pull it back.
  struct Step {
    float fingerX;
    float plungerX;
  };
  const Step steps[] = {{843, 783}, {839, 779}, {835, 775}, {841, 775},
                        {847, 775}, {847, 775}, {842, 770}};
  down({847, 343});
  for (const Step& s : steps) {
    move({s.fingerX, 343});
    EXPECT_EQ(at(L::kPlungerTag), Vec2(s.plungerX, 343)) << "finger at " << s.fingerX;
  }
}

TEST_F(InjectGame, ThePushSoundStopsByItsIdWhenThePushPausesAndStartsAfresh) {
  toTheSyringe();
  dockTheSyringe();
  size_t since = mark();
  down({850, 343});
  move({846, 343});  // left: the sound starts
  move({842, 343});  // left: it goes on
  move({845, 343});  // right: it stops
  move({841, 343});  // left: a new one from the start
  move({841, 343});  // a pause: it stops
  move({837, 343});  // left: another one
  up({837, 343});    // lifted: it stops
  std::vector<std::pair<std::string, int>> seen;
  for (const nlohmann::json& e : trail_.since(*host_, since, "effect")) {
    std::string op = e["op"];
    if (op == "play" && e["path"] != kInjectionSound) continue;
    seen.emplace_back(op, e["id"].get<int>());
  }
  ASSERT_EQ(seen.size(), 6u);
  for (size_t i = 0; i < seen.size(); i += 2) {
    EXPECT_EQ(seen[i].first, "play");
    EXPECT_EQ(seen[i + 1].first, "stop");
    EXPECT_EQ(seen[i + 1].second, seen[i].second) << "each stop names its own playing";
  }
  EXPECT_NE(seen[0].second, seen[2].second);
  EXPECT_NE(seen[2].second, seen[4].second);
}

TEST_F(InjectGame, LeavingInTheMiddleOfAPushStopsItsSound) {
  for (bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "back key" : "back button");
    boot(*GameRegistry::find(5, 4));
    toTheSyringe();
    dockTheSyringe();
    size_t since = mark();
    down({850, 343});
    move({846, 343});  // the squeeze starts, the finger stays down
    if (byKey) {
      back();
    } else {
      down({60, 580}, 1);  // a second finger on the back button
      up({60, 580}, 1);
    }
    wait(2);
    ASSERT_EQ(leaveReason(), 1);
    std::map<int, bool> plays = trail_.plays(*host_, since, kInjectionSound);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays.begin()->second) << "the squeeze goes on over the department screen";
  }
}

TEST_F(InjectGame, TheDoseIsGivenOnceAtTheEndOfThePush) {
  toTheSyringe();
  dockTheSyringe();
  push(80);  // the plunger at 707, the finger still down
  ASSERT_EQ(at(L::kPlungerTag).x, 707);
  size_t since = mark();
  // Ten more pushes in one frame: the third one gives the dose, the rest push nothing.
  Vec2 finger = at(L::kPlungerTag);  // push() left the finger on it
  for (int i = 1; i <= 10; ++i) host_->touchMove(finger - Vec2(4.0f * i, 0));
  frames(1);
  EXPECT_EQ(at(L::kPlungerTag).x, kPushedX);
  std::map<int, bool> plays = trail_.plays(*host_, since, kInjectionSound);
  for (const auto& [id, stopped] : plays) EXPECT_TRUE(stopped) << "sound " << id;
  EXPECT_FALSE(layer()->isTouchEnabled());
  wait(0.75);  // a pause, then the syringe fades out
  for (int tag : {L::kPlungerTag, L::kBarrelTag, L::kDropsTag}) {
    EXPECT_LT(tagged(tag)->opacity(), 255);
    EXPECT_GT(tagged(tag)->opacity(), 0);
  }
  up(finger);
  wait(0.7);
  EXPECT_EQ(bandage(), nullptr);
  for (int f = 0; f < 10 && !bandage(); ++f) frames(1);
  ASSERT_NE(bandage(), nullptr);
  EXPECT_NEAR(bandage()->position().x, 832, 0.01);
  EXPECT_NEAR(bandage()->position().y, 146, 0.5);
  for (int tag : {L::kPlungerTag, L::kBarrelTag, L::kDropsTag})
    EXPECT_EQ(tagged(tag)->opacity(), 0);
  EXPECT_TRUE(layer()->isTouchEnabled());
  EXPECT_TRUE(blinking(L::kMarkTag));
  ASSERT_NE(tagged(L::kBandageOutlineTag), nullptr);
  EXPECT_EQ(at(L::kBandageOutlineTag), Vec2(564, 344));
  wait(3);
  int bandages = 0;
  for (const char* image : kBandages) bandages += shown(image);
  EXPECT_EQ(bandages, 1);
}

TEST_F(InjectGame, AFlickOfAnySizeStopsThePlungerAtTheBarrelsEnd) {
  // A child's flick may cross the whole screen in one move: the plunger stays in the barrel.
  for (float flick : {12.0f, 91.0f, 300.0f, 900.0f}) {
    SCOPED_TRACE(flick);
    boot(*GameRegistry::find(5, 4));
    toTheSyringe();
    dockTheSyringe();
    Vec2 finger = at(L::kPlungerTag);
    down(finger);
    move(finger - Vec2(flick, 0));
    float expected = std::max(kPlungerDocked.x - flick, kPushedX);
    EXPECT_EQ(at(L::kPlungerTag).x, expected);
    EXPECT_EQ(at(L::kPlungerTag).y, kPlungerDocked.y);
    EXPECT_EQ(layer()->isTouchEnabled(), expected > kPushedX) << "the dose given at the end";
    up(finger - Vec2(flick, 0));
  }
}

TEST_F(InjectGame, TheBandageSnapsOnOnceWhenItsBoxCoversTheMarkDraggedOrFalling) {
  struct Case {
    const char* name;
    std::vector<Vec2> via;  // up from the floor first, clear of the mark, then over
    bool lift;              // let go there, for it to fall onto the mark
  };
  const Case cases[] = {
      {"dragged onto the mark", {{832, 500}, {569, 500}, kMark}, false},
      {"dropped above the mark", {{832, 500}, {569, 500}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot(*GameRegistry::find(5, 4));
    toTheBandage();
    wait(1);  // it has fallen to the floor
    size_t since = mark();
    Node* b = bandage();
    auto docked = [&] { return tagged(L::kBandageOutlineTag) == nullptr; };
    Vec2 finger = lead(b->position(), c.via, docked);
    if (!c.lift) {
      for (int i = 0; i < 60 && !docked(); ++i) move(finger + Vec2(i % 2, 0));
    }
    EXPECT_EQ(docked(), !c.lift);
    if (c.lift) {
      wait(0.5);  // held still over the mark, then let go
      up(finger);
      for (int i = 0; i < 120 && !docked(); ++i) frames(1);
    }
    ASSERT_TRUE(docked());
    EXPECT_EQ(tagged(L::kMarkTag), nullptr);
    EXPECT_EQ(b->position(), kMark);
    EXPECT_EQ(effects(since, kBandageSound), 1);
    // It is no body any more: the finger going on leaves it where it snapped.
    for (int i = 1; i <= 10; ++i) move(finger + Vec2(8.0f * i, -8.0f * i));
    EXPECT_EQ(b->position(), kMark);
    wait(0.2);
    EXPECT_EQ(b->rotation(), 0);
    EXPECT_TRUE(overlays().empty());
    wait(0.4);
    EXPECT_EQ(overlays().size(), 1u);
    wait(3);
    EXPECT_EQ(leaveReason(), kCompleted);
    EXPECT_EQ(effects(since, kBandageSound), 1);
    EXPECT_EQ(effects(since, kApplause), 1);
  }
}

TEST_F(InjectGame, TheBallAndTheBandageRestOnEveryScreenShape) {
  struct Case {
    int width, height;
  };
  const Case cases[] = {{1024, 768}, {1136, 640}, {2400, 1080}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    bootAt(c.width, c.height);
    Rect visible(Director::instance().visibleOrigin(), Director::instance().visibleSize());
    auto inside = [&](Node* n) {
      Rect box = n->boundingBox();
      return box.minX() >= visible.minX() - 1 && box.maxX() <= visible.maxX() + 1 &&
             box.minY() >= visible.minY() - 1 && box.maxY() <= visible.maxY() + 1;
    };
    wait(2);
    Node* cotton = tagged(L::kCottonTag);
    EXPECT_TRUE(inside(cotton));
    EXPECT_NEAR(cotton->boundingBox().minY(), visible.minY(), 4) << "on the floor";
    EXPECT_EQ(at(L::kMarkTag), kMark);
    toTheBandage();
    wait(2);
    EXPECT_TRUE(inside(bandage()));
    EXPECT_NEAR(bandage()->boundingBox().minY(), visible.minY(), 4) << "on the floor";
  }
}

}  // namespace
