// SPDX-License-Identifier: MIT
// The fracture treatment played by touch on the headless host, with the built pictures and
// sounds.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GK/OrthopedicLayer.h"
#include "GK/OrthopedicPlaces.h"
#include "GameRegistry.h"
#include "GameTest.h"
#include "headless/HeadlessHost.h"
#include "scene/Node.h"
#include "scene/Sprite.h"

using namespace rex;
using nlohmann::json;

namespace {

const Vec2 kViewerHome(187, 205);
const Vec2 kBackButton(60, 580);
const Vec2 kDinosaurAt(568, 316);

// By broken index, from the orthopedics chart.
struct Bone {
  Vec2 fracture;
  std::string loose, fixed, healed, bandage;
  Vec2 loosePosition, looseAnchor, fixedPosition, healedPosition, bandagePosition;
  float setAngle;
};
const Bone kBones[] = {
    {{494, 376},
     "GK_rightArm_1.png",
     "GK_rightArm_2.png",
     "GK_rightArm_completed.png",
     "GK_rightArm_BD.png",
     {456, 372},
     {0.2f, 0.5f},
     {523, 381},
     {496, 375},
     {479, 372},
     -10},
    {{669, 371},
     "GK_leftArm_2.png",
     "GK_leftArm_1.png",
     "GK_leftArm_completed.png",
     "GK_leftArm_BD.png",
     {710, 350},
     {0.8f, 0.4f},
     {643, 377},
     {673, 364},
     {672, 372},
     9},
    {{525, 194},
     "GK_pelvis_1.png",
     "GK_pelvis_2.png",
     "GK_pelvis_completed.png",
     "GK_pelvis_BD.png",
     {498, 190},
     {0.5f, 0.2f},
     {522, 204},
     {522, 193},
     {528, 190},
     28},
    {{517, 125},
     "GK_rightLeg_2.png",
     "GK_rightLeg_1.png",
     "GK_rightLeg_completed.png",
     "GK_rightLeg_BD.png",
     {527, 88},
     {0.4f, 0.2f},
     {513, 145},
     {518, 127},
     {513, 121},
     -15},
    {{638, 127},
     "GK_leftLeg_2.png",
     "GK_leftLeg_1.png",
     "GK_leftLeg_completed.png",
     "GK_leftLeg_BD.png",
     {624, 88},
     {0.3f, 0.2f},
     {644, 146},
     {640, 126},
     {638, 127},
     -13},
};

constexpr const char* kScanSound = "mp3/GK/GK_scan.mp3";
constexpr const char* kMarkSound = "mp3/GK/GK_mark.mp3";
constexpr const char* kSetSound = "mp3/GK/GK_back.mp3";
constexpr const char* kBandageSound = "mp3/GK/GK_badge_sound.mp3";
constexpr const char* kButtonSound = "mp3/pressbutton.mp3";
constexpr const char* kApplause = "mp3/sound_guzhang.mp3";

class FractureGame : public gametest::GameTest {
 protected:
  void boot(uint64_t seed) {
    Boot options;
    options.seed = seed;
    GameTest::boot(*GameRegistry::find(3, 1), options);
    frames(1);
    index_ = brokenIndex();
  }

  // The first seed from 1 on that breaks that bone.
  void bootBroken(int index) {
    for (uint64_t seed = 1; seed < 100; ++seed) {
      boot(seed);
      if (brokenIndex() == index) return;
    }
    FAIL() << "no seed breaks bone " << index;
  }

  Node* one(const std::string& image) const {
    auto found = host_->findByImage(image);
    return found.size() == 1 ? found.front() : nullptr;
  }
  Node* sign() const { return one("GK_sign.png"); }
  Node* viewer() const { return tagged(OrthopedicLayer::kViewerTag); }
  // Which bone is broken, read from where the sign waits (it goes once the break is found).
  int brokenIndex() const {
    for (int i = 0; i < gk_fracture::kBoneCount; ++i)
      if (sign() && sign()->position() == kBones[i].fracture) return i;
    return -1;
  }
  const Bone& broken() const { return kBones[index_]; }
  Node* window() const {
    auto found =
        host_->findNodes([](Node& n) { return n.imageName().rfind("GK_skeleton_break", 0) == 0; });
    return found.size() == 1 ? found.front() : nullptr;
  }

  // Takes the viewer by its middle and drags it in small steps, first up or down to the height
  // of `to`, then across, until its middle is at `to`; the finger stays down.
  void dragViewerTo(Vec2 to) {
    Vec2 finger(viewer()->boundingBox().midX(), viewer()->boundingBox().midY());
    Vec2 turn(finger.x, to.y);
    down(finger);
    for (int i = 1; i <= 10; ++i) move(finger + (turn - finger) * (i / 10.0f));
    for (int i = 1; i <= 10; ++i) move(turn + (to - turn) * (i / 10.0f));
  }
  bool blinking() const { return sign() && sign()->numberOfRunningActions() > 0; }
  // Covers the break with the viewer until it has beeped, lifts the finger and taps the spot.
  void findBreak() {
    dragViewerTo(broken().fracture + Vec2(0, 20));
    wait(0.6);
    up(broken().fracture + Vec2(0, 20));
    down(broken().fracture);
    up(broken().fracture);
    ASSERT_NE(tagged(OrthopedicLayer::kLoosePieceTag), nullptr);
  }
  void pushLoosePiece() {
    Vec2 grip = tagged(OrthopedicLayer::kLoosePieceTag)->position();
    down(grip);
    move(grip + Vec2(4, 3));
    up(grip + Vec2(4, 3));
  }

  std::map<int, bool> plays(size_t since, const std::string& path) {
    return trail_.plays(*host_, since, path);
  }

  // Whether the last effect of that path started since a mark was stopped.
  bool lastStopped(size_t since, const std::string& path) {
    auto all = plays(since, path);
    return !all.empty() && all.rbegin()->second;
  }
  // Effects of that path started after the game stopped every effect, since a mark.
  int effectsAfterStopAll(size_t since, const std::string& path) {
    const auto& events = log();
    for (size_t i = since; i < events.size(); ++i)
      if (events[i].value("op", "") == "stopAll") return effects(i, path);
    ADD_FAILURE() << "the effects were never all stopped";
    return 0;
  }
  bool overlayShown() const { return !overlays().empty(); }

  int index_ = 0;  // the broken bone, as the game began
};

TEST_F(FractureGame, EveryBoneBreaksSometimesAndTheSignWaitsHiddenOverIt) {
  std::set<int> broken;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    boot(seed);
    int index = brokenIndex();
    ASSERT_GE(index, 0) << "the sign is at no fracture point (seed " << seed << ")";
    broken.insert(index);
    EXPECT_FALSE(sign()->isVisible());
    EXPECT_EQ(sign()->localZOrder(), 11);
  }
  EXPECT_EQ(broken.size(), 5u);
  Node* dino = one("GK_dinosaur.png");
  ASSERT_NE(dino, nullptr);
  EXPECT_EQ(dino->position(), kDinosaurAt);
  EXPECT_EQ(viewer()->position(), kViewerHome);
  EXPECT_EQ(one("GK_XRayCover.png")->position(), kViewerHome);
  EXPECT_EQ(window(), nullptr) << "nothing is scanned before the viewer moves";
}

TEST_F(FractureGame, ViewerFollowsTheFingerByTheGrabbedPointAndShowsTheSkeletonUnderIt) {
  boot(2);
  Rect home = viewer()->boundingBox();
  Vec2 grip = home.origin + Vec2(40, 30);  // near a corner, not the middle
  down(grip);
  EXPECT_NEAR(viewer()->boundingBox().minX(), home.minX(), 0.01) << "it jumped to the finger";
  EXPECT_NEAR(viewer()->boundingBox().minY(), home.minY(), 0.01) << "it jumped to the finger";
  const Vec2 steps[] = {{60, 0}, {100, 40}, {300, 150}};
  for (Vec2 step : steps) {
    SCOPED_TRACE("moved by " + std::to_string(step.x) + ", " + std::to_string(step.y));
    move(grip + step);
    EXPECT_NEAR(viewer()->boundingBox().minX(), home.minX() + step.x, 0.01);
    EXPECT_NEAR(viewer()->boundingBox().minY(), home.minY() + step.y, 0.01);
    Node* cover = one("GK_XRayCover.png");
    EXPECT_EQ(cover->position(), viewer()->position());
    // The window is the skeleton picture cut around the viewer's middle, in the dinosaur's
    // picture, whose rows count from its top (768 - y).
    auto* shown = dynamic_cast<Sprite*>(window());
    ASSERT_NE(shown, nullptr);
    Vec2 middle = Vec2(home.midX(), home.midY()) + step;
    EXPECT_EQ(shown->position(), middle);
    EXPECT_EQ(shown->localZOrder(), 6);
    EXPECT_EQ(shown->imageName(), "GK_skeleton_break" + std::to_string(brokenIndex() + 1) + ".png");
    Vec2 q = middle - (kDinosaurAt - Vec2(320, 384));  // the dinosaur picture is 640 x 768
    Rect cut = shown->textureRect();
    EXPECT_NEAR(cut.origin.x, q.x - 140, 0.01);
    EXPECT_NEAR(cut.origin.y, 768 - q.y - 110, 0.01);
    EXPECT_EQ(cut.size, Size(280, 200));
  }
  up(grip + steps[2]);
  EXPECT_EQ(
      host_->findNodes([](Node& n) { return n.imageName().rfind("GK_skeleton_break", 0) == 0; })
          .size(),
      1u)
      << "old windows are left behind";
}

TEST_F(FractureGame, SignBlinksAndBeepsOnlyWhileTheViewerCoversTheBreak) {
  bootBroken(0);
  Vec2 over = broken().fracture + Vec2(30, -20);
  Vec2 away = broken().fracture + Vec2(0, -260);
  dragViewerTo(over);
  size_t since = mark();
  EXPECT_EQ(sign()->numberOfRunningActions(), 1);
  wait(1.6);  // the first beep comes half a second after the sign shows, then every 0.5 s
  EXPECT_EQ(effects(since, kMarkSound), 3);
  // Wiggling over the break keeps one blink and one beat of beeps.
  size_t wiggle = mark();
  for (int i = 0; i < 30; ++i) move(over + Vec2(i % 2 ? 3.0f : -3.0f, 0));
  EXPECT_EQ(sign()->numberOfRunningActions(), 1);
  EXPECT_EQ(effects(wiggle, kMarkSound), 1);
  size_t leaving = mark();
  for (int i = 1; i <= 10; ++i) move(over + (away - over) * (i / 10.0f));
  EXPECT_FALSE(sign()->isVisible());
  EXPECT_EQ(sign()->numberOfRunningActions(), 0);
  EXPECT_TRUE(lastStopped(wiggle, kMarkSound));
  wait(2);
  EXPECT_EQ(effects(leaving, kMarkSound), 0);
  up(away);
}

TEST_F(FractureGame, TheSpotConfirmsOnlyOnceTheViewerHasCoveredIt) {
  struct Case {
    const char* name;
    bool covered;       // the viewer went over the break first
    bool viewerOnSpot;  // and lies over it when the spot is tapped
    bool found;
  };
  const Case cases[] = {
      {"never covered: the tap takes the viewer lying there", false, true, false},
      {"never covered, viewer elsewhere: nothing", false, false, false},
      {"covered, then moved away: the spot still answers", true, false, true},
      {"covered and still there", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootBroken(4);
    Vec2 f = broken().fracture;
    // Far enough below the break that the cover does not reach it: the cover is 280 x 200.
    Vec2 beside = f + Vec2(0, 105);
    Vec2 end = c.covered ? f + Vec2(10, 10) : beside;
    dragViewerTo(end);
    if (!c.viewerOnSpot) {
      for (int i = 1; i <= 10; ++i) move(end + Vec2(-50.0f * i, 25.0f * i));
      end = end + Vec2(-500, 250);
    }
    up(end);
    ASSERT_EQ(blinking(), c.covered && c.viewerOnSpot);
    Vec2 before = viewer()->position();
    size_t since = mark();
    down(f + Vec2(25, -25));  // inside the 60 x 60 square round the break
    EXPECT_EQ(tagged(OrthopedicLayer::kLoosePieceTag) != nullptr, c.found);
    EXPECT_EQ(effects(since, kScanSound), !c.found && c.viewerOnSpot ? 1 : 0)
        << "the touch took the viewer (or not)";
    move(f + Vec2(45, -25));
    up(f + Vec2(45, -25));
    if (c.found) {
      EXPECT_EQ(sign(), nullptr);
      EXPECT_EQ(viewer()->position(), before) << "the viewer moved after the break was found";
    }
  }
}

TEST_F(FractureGame, FoundBreakShowsThePiecesAndTheViewerStaysPut) {
  for (int index = 0; index < gk_fracture::kBoneCount; ++index) {
    SCOPED_TRACE("bone " + std::to_string(index));
    bootBroken(index);
    size_t since = mark();
    findBreak();
    EXPECT_TRUE(lastStopped(since, kMarkSound));
    Node* loose = tagged(OrthopedicLayer::kLoosePieceTag);
    Node* fixed = tagged(OrthopedicLayer::kFixedPieceTag);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(loose->imageName(), broken().loose);
    EXPECT_EQ(loose->position(), broken().loosePosition);
    EXPECT_EQ(loose->anchorPoint(), broken().looseAnchor);
    EXPECT_EQ(fixed->imageName(), broken().fixed);
    EXPECT_EQ(fixed->position(), broken().fixedPosition);
    EXPECT_EQ(window()->imageName(), "GK_skeleton_break" + std::to_string(index + 1) + ".1.png");
    // The loose piece lies over the fixed one, both over the window.
    EXPECT_EQ(loose->localZOrder(), 6);
    EXPECT_EQ(fixed->localZOrder(), 6);
    // The viewer no longer answers.
    Vec2 at = viewer()->position();
    Vec2 corner = viewer()->boundingBox().origin + Vec2(12, 12);
    down(corner);
    move(corner + Vec2(-80, 0));
    up(corner + Vec2(-80, 0));
    EXPECT_EQ(viewer()->position(), at);
    EXPECT_EQ(loose->rotation(), 0);
  }
}

TEST_F(FractureGame, LoosePieceSetsOnTheFirstMoveOfADragThatBeganOnIt) {
  bootBroken(2);
  findBreak();
  Node* loose = tagged(OrthopedicLayer::kLoosePieceTag);
  // A touch that begins beside the piece and slides onto it does nothing.
  Vec2 beside(loose->boundingBox().maxX() + 30, loose->boundingBox().midY());
  down(beside);
  move(loose->position());
  move(loose->position() + Vec2(2, 2));
  up(loose->position());
  EXPECT_EQ(loose->rotation(), 0);
  size_t since = mark();
  down(loose->position() + Vec2(0, 10));
  EXPECT_EQ(loose->rotation(), 0) << "the touch alone set it";
  move(loose->position() + Vec2(1, 10));
  EXPECT_EQ(loose->rotation(), 28);
  EXPECT_EQ(loose->position(), broken().loosePosition);
  EXPECT_EQ(effects(since, kSetSound), 1);
  // Touches are off while it heals.
  move(loose->position() + Vec2(60, 60));
  up(loose->position() + Vec2(60, 60));
  down(kBackButton);
  up(kBackButton);
  EXPECT_EQ(effects(since, kSetSound), 1);
  EXPECT_EQ(effects(since, kButtonSound), 0);
}

TEST_F(FractureGame, SetBoneHealsFadesTheXRayAndBandagesThenCompletes) {
  bootBroken(1);
  findBreak();
  size_t since = mark();
  pushLoosePiece();
  Node* loose = tagged(OrthopedicLayer::kLoosePieceTag);
  Node* fixed = tagged(OrthopedicLayer::kFixedPieceTag);
  wait(0.45);
  EXPECT_EQ(tagged(OrthopedicLayer::kHealedTag), nullptr);
  wait(0.1);
  Node* healed = tagged(OrthopedicLayer::kHealedTag);
  ASSERT_NE(healed, nullptr);
  EXPECT_EQ(healed->imageName(), broken().healed);
  EXPECT_EQ(healed->position(), broken().healedPosition);
  EXPECT_LT(healed->opacity(), 255);
  wait(0.5);
  EXPECT_EQ(healed->opacity(), 255);
  EXPECT_EQ(loose->opacity(), 0);
  EXPECT_EQ(fixed->opacity(), 0);
  // 1.5 s: the x-ray fades away and its hum stops for good.
  wait(1.0);
  for (Node* n : {healed, window(), viewer(), one("GK_XRayCover.png")}) EXPECT_EQ(n->opacity(), 0);
  for (auto [id, stopped] : plays(0, kScanSound)) EXPECT_TRUE(stopped) << "scan " << id;
  size_t quiet = mark();
  // 2.5 s: the bandage, with its sound.
  wait(0.5);
  Node* bandage = one(broken().bandage);
  ASSERT_NE(bandage, nullptr);
  EXPECT_EQ(bandage->position(), broken().bandagePosition);
  EXPECT_EQ(effects(since, kBandageSound), 1);
  // 3.3 s: applause and the overlay; 2.5 s later the department again.
  wait(0.7);
  EXPECT_FALSE(overlayShown());
  wait(0.15);
  EXPECT_TRUE(overlayShown());
  EXPECT_EQ(effects(since, kApplause), 1);
  EXPECT_EQ(effects(quiet, kScanSound), 0);
  wait(2.6);
  EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
}

TEST_F(FractureGame, GrabbingTheViewerRestartsTheHumAndKeepsOneTwoSecondBeat) {
  boot(3);
  size_t since = mark();
  dragViewerTo(kViewerHome + Vec2(40, 0));
  EXPECT_EQ(effects(since, kScanSound), 1) << "the hum starts at the grab";
  wait(4.1);  // still held: again at 2 s and 4 s
  EXPECT_EQ(effects(since, kScanSound), 3);
  up(kViewerHome + Vec2(40, 0));
  wait(1.0);  // let go: the hum goes on
  EXPECT_EQ(effects(since, kScanSound), 3);
  size_t regrab = mark();
  down(viewer()->position());
  auto restarted = plays(since, kScanSound);
  EXPECT_EQ(effects(regrab, kScanSound), 1) << "grabbing again restarts it at once";
  int stopped = 0;
  for (auto [id, s] : restarted) stopped += s;
  EXPECT_EQ(stopped, 3) << "every earlier hum was stopped before the next";
  up(viewer()->position());
  wait(2.05);  // one schedule, whose beat goes on: one more hum within two seconds
  EXPECT_EQ(effects(regrab, kScanSound), 2);
}

TEST_F(FractureGame, BackButtonOrKeyInEveryStepLeavesQuietly) {
  enum Step { kScanning, kMarked, kFound, kHealing };
  const char* names[] = {"scanning", "marked", "found", "healing"};
  for (Step step : {kScanning, kMarked, kFound, kHealing}) {
    for (bool button : {true, false}) {
      // While it heals touches are off: only the key leaves.
      if (step == kHealing && button) continue;
      SCOPED_TRACE(std::string(button ? "button" : "key") + " while " + names[step]);
      bootBroken(3);
      if (step == kMarked) {
        dragViewerTo(broken().fracture);
        up(broken().fracture);
      }
      if (step >= kFound) findBreak();
      if (step == kHealing) pushLoosePiece();
      size_t since = mark();
      if (button) {
        down(kBackButton);
        up(kBackButton);
        EXPECT_EQ(effects(since, kButtonSound), 1);
      } else {
        host_->back();
        frames(1);
      }
      wait(1.0);
      EXPECT_EQ(host_->runningLayerClass(), "YK_MainLayer");
      EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
      EXPECT_EQ(effects(since, kApplause), 0);
      EXPECT_EQ(effects(since, kBandageSound), 0);
      // Silence: every effect was stopped when the game left, and no hum or beep followed.
      wait(3);
      EXPECT_EQ(effectsAfterStopAll(since, kScanSound), 0);
      EXPECT_EQ(effectsAfterStopAll(since, kMarkSound), 0);
    }
  }
}

}  // namespace
