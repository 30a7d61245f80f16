// SPDX-License-Identifier: MIT
// Glasses fitting played by touch on the headless host, with the built pictures and sounds.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameRegistry.h"
#include "GameTest.h"
#include "YK2/YK2_GlassesLayer.h"
#include "headless/HeadlessHost.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {

using Glasses = YK2_GlassesLayer;

const Vec2 kSpots[] = {{304, 430}, {816, 430}};  // left eye, right eye
const int kViewTags[] = {Glasses::kLeftViewTag, Glasses::kRightViewTag};
const std::map<std::string, std::vector<Vec2>> kHoles = {{"circul", {{314, 411}, {820, 411}}},
                                                         {"heart", {{284, 406}, {851, 406}}}};

constexpr const char* kTakeSound = "mp3/YK2/YK2_glassUp_sound.mp3";
constexpr const char* kClinkSound = "mp3/YK2/YK2_glassIn_sound.mp3";
constexpr const char* kSharpSound = "mp3/YK2/YK2_right2_sound.mp3";
constexpr const char* kTryAgainSound = "mp3/YK2/YK2_least_sound.mp3";
constexpr const char* kApplause = "mp3/sound_guzhang.mp3";

enum Eye { kLeft = 0, kRight = 1 };

class GlassesGame : public gametest::GameTest {
 protected:
  void boot(uint64_t seed) {
    Boot options;
    options.seed = seed;
    GameTest::boot(*GameRegistry::find(6, 2), options);
    frames(1);
  }

  Node* view(Eye eye) const { return tagged(kViewTags[eye]); }
  int sharpness(Eye eye) const { return view(eye)->userInt(); }
  Vec2 boxLens(int n) const { return tagged(Glasses::kFirstBoxLensTag + n - 1)->position(); }
  std::string shape() const {
    return tagged(Glasses::kFirstBoxLensTag)->imageName().find("heart") != std::string::npos
               ? "heart"
               : "circul";
  }
  // Lenses out of the box: in the hand or in a hole.
  std::vector<Node*> lenses() const {
    return host_->findNodes([](Node& n) {
      const std::string image = n.imageName();
      return image.rfind("YK2_glasses_circul", 0) == 0 || image.rfind("YK2_glasses_heart", 0) == 0;
    });
  }

  // The lens the finger holds (drawn over everything), if any.
  Node* held() const {
    for (Node* lens : lenses())
      if (lens->localZOrder() == 11) return lens;
    return nullptr;
  }
  // Takes lens n and carries it towards the eye's spot until it docks or the finger is there.
  void carry(int n, Eye eye) {
    Vec2 from = boxLens(n), to = kSpots[eye];
    down(from);
    for (int i = 1; i <= 20 && held(); ++i) move(from + (to - from) * (i / 20.0f));
  }
  // Advances to that many seconds after the moment t.
  void waitUntil(double t, double seconds) { wait(t + seconds - host_->time()); }
  // Puts lens n into the eye's hole and waits until the picture there has settled.
  void fit(int n, Eye eye) {
    carry(n, eye);
    up(kSpots[eye]);
    wait(1.5);
  }
  // Tries lenses 1, 2, 3 in the eye until it sees sharply; the lens numbers tried, in order.
  std::vector<int> fitUntilSharp(Eye eye) {
    std::vector<int> tried;
    for (int n = 1; n <= 3 && sharpness(eye) != Glasses::kSharp; ++n) {
      fit(n, eye);
      tried.push_back(n);
    }
    return tried;
  }

  bool overlayShown() const { return !overlays().empty(); }
};

TEST_F(GlassesGame, EachEyeSeesSharplyThroughExactlyOneLensAndEachLensOnce) {
  std::set<std::string> shapes;
  bool sameLens = false, differentLens = false;
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    boot(seed);
    shapes.insert(shape());
    std::map<Eye, int> sharpLens;
    for (Eye eye : {kLeft, kRight}) {
      ASSERT_EQ(sharpness(eye), Glasses::kBlurred);
      std::set<int> seen;
      for (int n = 1; n <= 3 && sharpness(eye) != Glasses::kSharp; ++n) {
        fit(n, eye);
        EXPECT_TRUE(seen.insert(sharpness(eye)).second) << "two lenses gave one sharpness";
        EXPECT_EQ(view(eye)->imageName(), "YK2_glasses_obj" + view(eye)->imageName().substr(15, 1) +
                                              "." + std::to_string(sharpness(eye)) + ".png");
        if (sharpness(eye) == Glasses::kSharp) sharpLens[eye] = n;
      }
      ASSERT_EQ(sharpness(eye), Glasses::kSharp) << "no lens made the eye sharp";
      for (int s : seen) EXPECT_TRUE(s == 1 || s == 2 || s == 4) << s;
      // The last lens sits in the hole for the frame's shape, mirrored in the right hole.
      std::vector<Node*> inHole;
      for (Node* lens : lenses())
        if (lens->position() == kHoles.at(shape())[eye]) inHole.push_back(lens);
      ASSERT_EQ(inHole.size(), 1u) << "lenses stacked in one hole";
      EXPECT_EQ(static_cast<Sprite*>(inHole[0])->isFlippedX(), eye == kRight);
      EXPECT_EQ(inHole[0]->localZOrder(), 2);
    }
    EXPECT_EQ(lenses().size(), 2u) << "one lens per hole, none left over";
    (sharpLens[kLeft] == sharpLens[kRight] ? sameLens : differentLens) = true;
  }
  EXPECT_EQ(shapes, (std::set<std::string>{"circul", "heart"}));
  EXPECT_TRUE(sameLens && differentLens) << "the two eyes draw their right lens independently";
}

TEST_F(GlassesGame, WrongLensWobblesTheFadedInPictureAndEncouragesAfterASecond) {
  boot(4);
  std::vector<int> tried = fitUntilSharp(kLeft);
  ASSERT_GT(tried.size(), 1u) << "seed 4's first lens is right: take a seed with a wrong one";
  // The same game again, with the first lens tried (a wrong one) put in first.
  boot(4);
  int wrong = tried[0];
  size_t since = mark();
  carry(wrong, kLeft);
  double docked = host_->time();
  EXPECT_EQ(view(kLeft)->opacity(), 0) << "the picture hides while the lens settles";
  EXPECT_EQ(effects(since, kClinkSound), 1);
  up(kSpots[kLeft]);
  waitUntil(docked, 0.95);
  EXPECT_EQ(effects(since, kTryAgainSound), 0);
  waitUntil(docked, 1.05);
  EXPECT_EQ(effects(since, kTryAgainSound), 1);
  EXPECT_EQ(effects(since, kSharpSound), 0);
  wait(0.5);
  EXPECT_EQ(view(kLeft)->opacity(), 255);
  EXPECT_EQ(view(kLeft)->rotation(), 0);
  EXPECT_NE(sharpness(kLeft), Glasses::kSharp);
}

TEST_F(GlassesGame, LensOverASharpEyeStaysOnTheFingerClinksOnceAndGoesWhenLifted) {
  boot(2);
  fitUntilSharp(kLeft);
  ASSERT_EQ(lenses().size(), 1u);
  size_t since = mark();
  carry(2, kLeft);
  ASSERT_EQ(lenses().size(), 2u);
  Node* lens = held();
  ASSERT_NE(lens, nullptr) << "the lens docked over a sharp eye";
  // More moves over the eye: it follows the finger and clinks no more.
  for (float dx : {4.0f, 8.0f, 12.0f}) {
    move(kSpots[kLeft] + Vec2(dx, 0));
    EXPECT_EQ(lens->position(), kSpots[kLeft] + Vec2(dx, 0));
  }
  EXPECT_EQ(effects(since, kClinkSound), 1);
  // Away and back: a new clink.
  move({568, 250});
  move(kSpots[kLeft]);
  EXPECT_EQ(effects(since, kClinkSound), 2);
  EXPECT_EQ(sharpness(kLeft), Glasses::kSharp);
  up(kSpots[kLeft]);
  EXPECT_EQ(lenses().size(), 1u) << "lifting the finger discards the lens it holds";
}

TEST_F(GlassesGame, LiftingOrLosingTheTouchAnywhereDiscardsTheLens) {
  boot(3);
  for (bool cancelled : {false, true}) {
    Vec2 from = boxLens(3);
    size_t since = mark();
    down(from);
    EXPECT_EQ(effects(since, kTakeSound), 1);
    move({568, 300});
    ASSERT_EQ(lenses().size(), 1u);
    if (cancelled) {
      host_->touchCancel({568, 300});
      frames(1);
    } else {
      up({568, 300});
    }
    EXPECT_TRUE(lenses().empty());
    EXPECT_EQ(tagged(Glasses::kFirstBoxLensTag + 2)->position(), from) << "box lenses never move";
  }
}

TEST_F(GlassesGame, ASecondFingerTakesNoSecondLens) {
  boot(5);
  host_->touchDown(boxLens(1), 0);
  host_->touchDown(boxLens(2), 1);
  frames(1);
  EXPECT_EQ(lenses().size(), 1u);
  host_->touchUp(boxLens(2), 1);
  host_->touchUp(boxLens(1), 0);
  frames(1);
  EXPECT_TRUE(lenses().empty()) << "a lens was left in the air";
}

TEST_F(GlassesGame, CompletesTwoSecondsAfterTheSecondSharpEyeInEitherOrder) {
  for (Eye first : {kLeft, kRight}) {
    SCOPED_TRACE(first == kLeft ? "left first" : "right first");
    boot(6);
    size_t since = mark();
    fitUntilSharp(first);
    wait(3.0);
    EXPECT_FALSE(overlayShown()) << "one sharp eye does not complete";
    Eye second = first == kLeft ? kRight : kLeft;
    double docked = 0;
    for (int n = 1; n <= 3 && sharpness(second) != Glasses::kSharp; ++n) {
      carry(n, second);
      docked = host_->time();
      up(kSpots[second]);
      if (sharpness(second) != Glasses::kSharp) wait(1.5);
    }
    ASSERT_EQ(sharpness(second), Glasses::kSharp);
    EXPECT_EQ(effects(since, kSharpSound), 2);
    waitUntil(docked, 1.8);
    EXPECT_FALSE(overlayShown());
    // No lens is taken while the game is about to end.
    down(boxLens(1));
    EXPECT_TRUE(lenses().size() == 2u);
    up(boxLens(1));
    waitUntil(docked, 2.05);
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(effects(since, kApplause), 1);
    wait(2.5);
    EXPECT_EQ(host_->runningLayerClass(), "YK_MainLayer");
    EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
    EXPECT_EQ(leaveReason(), 2);
  }
}

}  // namespace
