// SPDX-License-Identifier: MIT
// The fever ward played by touch on the headless host, with the built pictures and sounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BF/WardLayer.h"
#include "GameRegistry.h"
#include "GameTest.h"
#include "TempResourceFolder.h"
#include "io/SpriteFrameCache.h"
#include "scene/Node.h"
#include "scene/ProgressTimer.h"
#include "scene/Sprite.h"

using namespace rex;
using nlohmann::json;
using W = WardLayer;

namespace {

const Vec2 kBackButton(60, 580);
const Vec2 kThermometerHome(819, 92);
// Both the thermometer and an ice cube come to rest here when let go off target. It differs from
// the point either starts at, so a test can tell a returned item from one that did not move.
const Vec2 kDropSpot(837, 104);
const Vec2 kPlaced(469, 229);
const Vec2 kTray(797, 88);
const Vec2 kSyringeHome(797, 97);
// Rod, barrel and drops share one position at home and one in the arm, so a single point checks
// all three.
const Vec2 kSyringeIn(499, 196);
// At rest the straw lies 62 left of and 3 below the cup. During a drag the offset is 62 and 2, so
// the two states need their own expectations.
const Vec2 kCupHome(820, 101), kWaterHome(758, 98);
// The finger aims at kMouth, but it is the straw that settles there. The cup stops 62 to the right
// and 3 higher.
const Vec2 kMouth(527, 307), kCupAtMouth(589, 310);
// The order matters: entry i is the point of the target tagged kFirstIceTargetTag + i, so
// reordering the list breaks the checks that look a target up by index.
const std::vector<Vec2> kIcePoints = {{402, 197}, {554, 207}, {338, 140},
                                      {400, 73},  {480, 229}, {480, 505}};

constexpr const char* kMarkSound = "mp3/BF/BF_mark_sound.mp3";
constexpr const char* kThermometerSound = "mp3/BF/BF_tem_sound.mp3";
constexpr const char* kTemperatureSound = "mp3/BF/BF_showTem_sound.mp3";
constexpr const char* kIceSound = "mp3/BF/BF_bound_sound.mp3";
constexpr const char* kPainSound = "mp3/BF_pain_sound.mp3";
constexpr const char* kSmileSound = "mp3/BF/BF_smile_sound.mp3";
constexpr const char* kInjectionSound = "mp3/JZ/JZ_inject_sound.mp3";
constexpr const char* kDrinkSound = "mp3/YK2/YK2_water_sound.mp3";
constexpr const char* kReminderSound = "mp3/YK2/YK2_least_sound.mp3";
constexpr const char* kButtonSound = "mp3/pressbutton.mp3";
constexpr const char* kApplause = "mp3/sound_guzhang.mp3";

// Each helper carries the game one phase further and relies on the phase before it:
// takeTemperature, coolDown, then inject (which calls needleIn itself), then offerCup. A failed
// ASSERT inside a helper ends that helper and not the test that called it.
class WardGame : public gametest::GameTest {
 protected:
  // A fixed default seed keeps runs repeatable. A non-empty firstRoot is passed on as a first
  // resource root, which lets a test put its own copy of a file in front of the built one.
  void boot(uint64_t seed = 1, const std::string& firstRoot = "") {
    Boot options;
    options.seed = seed;
    if (!firstRoot.empty()) options.firstRoots.push_back(firstRoot);
    GameTest::boot(*GameRegistry::find(4, 1), options);
    frames(1);
  }

  // Null as soon as a layer of another class is running, so use it while the ward is on screen.
  W* ward() const { return dynamic_cast<W*>(host_->runningLayer()); }
  Sprite* sprite(int tag) const { return dynamic_cast<Sprite*>(tagged(tag)); }
  // Dereferences without a check, so the node must exist. Where a node may be gone, compare
  // tagged() with nullptr instead.
  Vec2 at(int tag) const { return tagged(tag)->position(); }
  int count(const std::string& image) const { return int(host_->findByImage(image).size()); }
  std::string eyeFrame() const { return tagged(W::kEyeTag)->imageName(); }
  bool eyeBusy() const { return tagged(W::kEyeTag)->numberOfRunningActions() > 0; }

  // Drags in ten small steps from `from` to `to` and lifts.
  void drag(Vec2 from, Vec2 to) {
    // The last step has factor 1 and lands exactly on `to` before the finger lifts. From the tray
    // (797, 88) to (650, 400) each step moves -14.7 in x and 31.2 in y. The steps are needed
    // because items snap into place during a move, not at the lift.
    down(from);
    for (int i = 1; i <= 10; ++i) move(from + (to - from) * (i / 10.0f));
    up(to);
  }

  // The thermometer under the arm; the ice tray is ready when this returns.
  void takeTemperature() {
    // The finger ends 10 above the resting place, so the exact comparison that follows proves that
    // the thermometer snapped in rather than just followed.
    drag(at(W::kThermometerTag), kPlaced + Vec2(0, 10));
    ASSERT_EQ(at(W::kThermometerTag), kPlaced);
    // Long enough for the delay, the climbing reading and the big view, after which the
    // thermometer is gone and the ice has come.
    wait(5.6);
    ASSERT_NE(tagged(W::kTrayCubeTag), nullptr);
  }
  // Starts from wherever the cube lies, so it works from the tray and from the drop spot alike.
  void placeIce(Vec2 point) { drag(at(W::kTrayCubeTag), point); }
  // All six cubes on; the syringe has faded in when this returns.
  void coolDown() {
    for (Vec2 p : kIcePoints) placeIce(p);
    wait(3.1);
    ASSERT_NE(tagged(W::kRodTag), nullptr);
  }
  void needleIn() {
    // Aims at the blinking site, which is 5 to the left of where the syringe then settles.
    drag(at(W::kRodTag), {494, 196});
    ASSERT_EQ(at(W::kRodTag), kSyringeIn);
  }
  // The plunger pushed home; the cup is on the tray when this returns.
  void inject() {
    needleIn();
    // The push ends once the rod is at x 453 or less. From 499 in steps of 6 that is the eighth
    // step, at 451; the remaining moves find touches switched off.
    drag(at(W::kRodTag), at(W::kRodTag) + Vec2(-60, 0));
    wait(1.6);
    ASSERT_NE(tagged(W::kCupTag), nullptr);
  }
  void offerCup() {
    drag(at(W::kCupTag), kMouth);
    ASSERT_EQ(at(W::kCupTag), kCupAtMouth);
  }

  // Maps the id of each play since the mark to whether it has been stopped, so the size of the map
  // is the number of plays.
  std::map<int, bool> plays(size_t since, const std::string& path) {
    return trail_.plays(*host_, since, path);
  }

  // Looks at the play with the highest id, taken as the latest. False both when nothing was played
  // and when that play was stopped.
  bool playing(size_t since, const std::string& path) {
    auto all = plays(since, path);
    return !all.empty() && !all.rbegin()->second;
  }
};

TEST_F(WardGame, RexLiesInBedWithTheFeverAndTheThermometerWaits) {
  boot();
  struct Part {
    int tag;
    std::string image;
    Vec2 at;
    int z;
  };
  // The arm's order of 10 against the thermometer's 9 is what lets the thermometer slide beneath
  // it.
  const Part parts[] = {
      {W::kTailTag, "KL_tail.png", {304, 121}, 0},
      {W::kBodyTag, "BF_body.png", {427, 303}, 0},
      {W::kHeadTag, "KL_head_normal.png", {469, 436}, 0},
      {W::kArmTag, "BF_arm_down.png", {420, 216}, 10},
      {W::kEyeTag, "KL_eye_normal2.png", {500, 404}, 0},
      {W::kThermometerTag, "BF_tem_1.png", kThermometerHome, 9},
      {W::kFaceFeverTag, "warm1.png", {494, 396}, 0},
      {W::kBodyFeverTag, "warm2.png", {486, 234}, 0},
  };
  for (const Part& p : parts) {
    SCOPED_TRACE(p.image);
    ASSERT_NE(tagged(p.tag), nullptr);
    EXPECT_EQ(tagged(p.tag)->imageName(), p.image);
    EXPECT_EQ(tagged(p.tag)->position(), p.at);
    EXPECT_EQ(tagged(p.tag)->localZOrder(), p.z);
  }
  EXPECT_EQ(tagged(W::kTailTag)->anchorPoint(), Vec2(0.6f, 0.6f));
  // The eye frames come from their sheet, all nine and only those.
  for (const char* frame : {"BF_BL1_expression_01.png", "BF_BL1_expression_03.png",
                            "BF_KL1_expression_01.png", "BF_KL1_expression_06.png"})
    EXPECT_NE(SpriteFrameCache::instance().spriteFrameByName(frame), nullptr) << frame;
  // Every 8 s until the thermometer is first taken, it pulses with the reminder.
  size_t since = mark();
  wait(8.1);
  EXPECT_EQ(effects(since, kReminderSound), 1);
  EXPECT_GT(tagged(W::kThermometerTag)->numberOfRunningActions(), 0);
  // A touch and release without a drag already counts as taking it. The 16 seconds after it would
  // bring two more reminders if the schedule were still running.
  down(kThermometerHome);
  up(kThermometerHome);
  wait(16);
  EXPECT_EQ(effects(since, kReminderSound), 1);
}

TEST_F(WardGame, FirstGrabOfTheThermometerShowsTargetAndGhostOnceAndALetGoWaitsBesideTheTray) {
  boot();
  // The first attempt starts from the thermometer's home and the later two from the drop spot. The
  // mark is renewed in each round, so the sound is expected in round 0 alone, while the picture
  // counts of 1 show that target and ghost are not added again.
  for (int attempt = 0; attempt < 3; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    size_t since = mark();
    Vec2 from = at(W::kThermometerTag);
    drag(from, from + Vec2(-150, 60));  // nowhere near the arm
    EXPECT_EQ(at(W::kThermometerTag), kDropSpot) << "not back where it started";
    EXPECT_EQ(effects(since, kMarkSound), attempt == 0 ? 1 : 0);
    EXPECT_EQ(count("BF_mark1.png"), 1);
    EXPECT_EQ(count("BF_tem_0.png"), 1);
    EXPECT_EQ(at(W::kTargetTag), Vec2(380, 234));
    EXPECT_EQ(at(W::kGhostTag), kPlaced);
  }
  EXPECT_GT(tagged(W::kTargetTag)->numberOfRunningActions(), 0) << "the target blinks";
}

TEST_F(WardGame, ThermometerUnderTheArmReadsThenShowsBigAndBringsTheIce) {
  boot();
  size_t since = mark();
  Vec2 from = at(W::kThermometerTag);
  // The bound on x keeps the loop below from running forever if the thermometer does not go in:
  // from 819 in steps of 12 it gives up after 44 moves.
  down(from);
  // Towards the armpit until it goes in: touches go off at once.
  Vec2 finger = from;
  while (at(W::kThermometerTag) != kPlaced && finger.x > 300) move(finger += Vec2(-12, 4));
  ASSERT_EQ(at(W::kThermometerTag), kPlaced);
  EXPECT_EQ(effects(since, kThermometerSound), 1);
  EXPECT_EQ(tagged(W::kTargetTag), nullptr);
  EXPECT_EQ(tagged(W::kGhostTag), nullptr);
  EXPECT_FALSE(ward()->isTouchEnabled());
  // The finger is still down here. With touches off, neither this move nor the lift may pull the
  // thermometer out again.
  move(finger + Vec2(100, 100));
  up(finger + Vec2(100, 100));
  EXPECT_EQ(at(W::kThermometerTag), kPlaced);
  // 0.5 s later the reading climbs through the three frames, each the picture's top 224 x 44.
  std::set<std::string> readings;
  // Looks at every frame so that no short-lived picture is missed. The set drops repeats, and
  // comparing it whole also fails on an unexpected picture. The position test leaves out the later
  // big view.
  for (int f = 0; f < 150; ++f) {
    frames(1);
    auto* t = sprite(W::kThermometerTag);
    if (t->textureRect() == Rect(0, 0, 224, 44) && t->position() == kPlaced)
      readings.insert(t->imageName());
  }
  EXPECT_EQ(readings, (std::set<std::string>{"BF_tem_1.png", "BF_tem_2.png", "BF_tem_3.png"}));
  // Then big in the middle, turned a little, with the reading's sound, and gone.
  wait(1.0);
  Node* t = tagged(W::kThermometerTag);
  EXPECT_EQ(t->position(), Vec2(568, 320));
  EXPECT_FLOAT_EQ(t->scale(), 2);
  EXPECT_FLOAT_EQ(t->rotation(), -5);
  wait(2.0);
  EXPECT_EQ(effects(since, kTemperatureSound), 1);
  EXPECT_EQ(tagged(W::kThermometerTag), nullptr);
  EXPECT_EQ(at(W::kTrayCubeTag), kTray);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(at(W::kFirstIceTargetTag + i), kIcePoints[i]);
  EXPECT_TRUE(ward()->isTouchEnabled());
}

TEST_F(WardGame, IceGoesOnInAnyOrderWithAFreshCubeEachTimeAndTheLastBringsTheSmile) {
  // The second order ends on point 2 and the first on point 5, so the finish has to depend on how
  // many cubes are placed and not on a certain point being last.
  const std::vector<std::vector<int>> orders = {{0, 1, 2, 3, 4, 5}, {5, 3, 1, 0, 4, 2}};
  for (const auto& order : orders) {
    boot();
    takeTemperature();
    size_t since = mark();
    for (size_t k = 0; k < order.size(); ++k) {
      Vec2 p = kIcePoints[order[k]];
      SCOPED_TRACE("ice point " + std::to_string(order[k]));
      placeIce(p);
      EXPECT_EQ(tagged(W::kFirstIceTargetTag + order[k]), nullptr);
      EXPECT_EQ(effects(since, kIceSound), int(k + 1));
      if (k + 1 < order.size()) {
        EXPECT_EQ(at(W::kTrayCubeTag), kTray) << "a fresh cube in the tray";
        // After the first cube (k = 0) there are two pictures: the placed one and the fresh one in
        // the tray.
        EXPECT_EQ(count("BF_ice.png"), int(k + 2));
      }
    }
    // Collects distinct positions, so a size of 6 also rules out two cubes lying on one point.
    std::set<std::pair<float, float>> placed;
    for (Node* cube : host_->findByImage("BF_ice.png")) {
      EXPECT_EQ(cube->tag(), W::kPlacedCubeTag);
      placed.insert({cube->position().x, cube->position().y});
    }
    EXPECT_EQ(placed.size(), 6u) << "the last tray cube is gone, six lie on their points";
    EXPECT_EQ(tagged(W::kTrayCubeTag), nullptr);
    wait(0.6);
    EXPECT_EQ(tagged(W::kFaceFeverTag)->opacity(), 0);
    EXPECT_EQ(tagged(W::kBodyFeverTag)->opacity(), 0);
    wait(2.0);
    // The cubes go and the syringe fades in over a blinking site.
    EXPECT_EQ(count("BF_ice.png"), 0);
    // The tag that marked the thermometer's target now belongs to the injection site, so its place
    // and picture are checked to tell the two apart.
    EXPECT_EQ(at(W::kTargetTag), Vec2(494, 196));
    EXPECT_EQ(tagged(W::kTargetTag)->imageName(), "BF_inject_inject0.png");
    for (int tag : {W::kRodTag, W::kBarrelTag, W::kDropsTag}) EXPECT_EQ(at(tag), kSyringeHome);
  }
}

TEST_F(WardGame, IceCubeLetGoOffEveryPointWaitsBesideTheTrayAndIsTakenAgain) {
  boot();
  takeTemperature();
  size_t since = mark();
  // The nearest ice point, (480, 505), is about 200 away, and the straight path there stays clear
  // of the others.
  drag(kTray, {650, 400});
  EXPECT_EQ(at(W::kTrayCubeTag), kDropSpot);
  EXPECT_EQ(effects(since, kIceSound), 0);
  placeIce(kIcePoints[3]);
  EXPECT_EQ(effects(since, kIceSound), 1);
  EXPECT_EQ(at(W::kTrayCubeTag), kTray);
}

TEST_F(WardGame, TouchingTheHeadCriesOnlyWhileItHasAFeverAndNeverOverAnotherLook) {
  boot();
  Vec2 forehead(470, 520);
  size_t since = mark();
  down(forehead);
  up(forehead);
  EXPECT_EQ(effects(since, kPainSound), 1);
  // rfind with start position 0 returns 0 exactly when the name begins with the prefix, so this
  // accepts whichever frame of the cry is showing.
  EXPECT_EQ(eyeFrame().rfind("BF_KL1_expression_", 0), 0u);
  // Touched again while it cries: no second cry.
  down(forehead);
  up(forehead);
  EXPECT_EQ(effects(since, kPainSound), 1);
  wait(1.6);
  EXPECT_NE(eyeFrame().rfind("BF_KL1_expression_", 0), 0u) << "the cry puts the eye back";
  takeTemperature();
  // A blink in progress would hold the cry back and fail the test by chance. The limit of 600
  // frames ends the wait if the eye stays busy, and the ASSERT then reports it.
  for (int f = 0; f < 600 && eyeBusy(); ++f) frames(1);  // past any blink
  ASSERT_FALSE(eyeBusy());
  size_t ice = mark();
  down(forehead);
  up(forehead);
  EXPECT_EQ(effects(ice, kPainSound), 1) << "the ice phase cries too";
  coolDown();
  // Gives any look that follows the cure time to end, so the silence checked next comes from the
  // missing fever and not from a busy eye.
  wait(2);
  size_t later = mark();
  down(forehead);
  up(forehead);
  EXPECT_EQ(effects(later, kPainSound), 0) << "not once the fever is gone";
}

TEST_F(WardGame, NeedleGoesInAtTheSiteAndASyringeLetGoShortGoesHome) {
  boot();
  takeTemperature();
  coolDown();
  // Taken by the barrel, moved, let go short of the site: home again, and the site still blinks.
  drag(at(W::kBarrelTag) + Vec2(60, 0), {650, 300});
  for (int tag : {W::kRodTag, W::kBarrelTag, W::kDropsTag}) EXPECT_EQ(at(tag), kSyringeHome);
  EXPECT_GT(tagged(W::kTargetTag)->numberOfRunningActions(), 0);
  wait(1.5);
  size_t since = mark();
  down(at(W::kRodTag));
  // Pins down the edge of the area: at x 570, which is 76 from the site, the syringe still follows
  // the finger, and at 568, which is 74 away, it goes in.
  for (Vec2 p : {Vec2(700, 150), Vec2(600, 190), Vec2(570, 196)}) move(p);
  EXPECT_EQ(at(W::kRodTag), Vec2(570, 196)) << "outside the area the syringe still follows";
  move({568, 196});
  for (int tag : {W::kRodTag, W::kBarrelTag, W::kDropsTag}) EXPECT_EQ(at(tag), kSyringeIn);
  EXPECT_EQ(tagged(W::kBarrelTag)->imageName(), "BF_inject_inject2.2.png");
  // Unlike the thermometer's target, which is removed, this one stays in the scene hidden and
  // without actions.
  EXPECT_FALSE(tagged(W::kTargetTag)->isVisible());
  EXPECT_EQ(tagged(W::kTargetTag)->numberOfRunningActions(), 0);
  EXPECT_EQ(effects(since, kPainSound), 1) << "one ouch for the needle";
  // The finger that brought it goes on without it.
  move({520, 250});
  EXPECT_EQ(at(W::kRodTag), kSyringeIn);
  up({520, 250});
}

TEST_F(WardGame, PlungerSoundRunsOnlyWhilePushedLeftAndTheRodStaysInHand) {
  boot();
  takeTemperature();
  coolDown();
  needleIn();
  size_t since = mark();
  Vec2 finger = at(W::kRodTag);
  down(finger);
  move(finger += Vec2(-6, 0));
  EXPECT_TRUE(playing(since, kInjectionSound));
  move(finger += Vec2(-6, 0));
  EXPECT_EQ(plays(since, kInjectionSound).size(), 1u) << "one sound for one push";
  move(finger += Vec2(8, 0));
  EXPECT_FALSE(playing(since, kInjectionSound)) << "pushed back: quiet";
  // The rod went from 499 to 487 in two pushes and ignores the 8 to the right.
  EXPECT_FLOAT_EQ(at(W::kRodTag).x, kSyringeIn.x - 12) << "and the rod does not come back";
  move(finger += Vec2(-6, 0));
  EXPECT_TRUE(playing(since, kInjectionSound));
  EXPECT_EQ(plays(since, kInjectionSound).size(), 2u);
  // Lifted and put down anywhere, the next drag goes on pushing.
  up(finger);
  Vec2 elsewhere(900, 500);
  down(elsewhere);
  for (int i = 0; i < 3; ++i) move(elsewhere += Vec2(-6, 0));
  // The rod adds up leftward moves and does not follow the finger's position: 12, then 6 after the
  // pause, then three times 6 make 36, which puts it at 463. That is why a drag far from the
  // syringe works too.
  EXPECT_FLOAT_EQ(at(W::kRodTag).x, kSyringeIn.x - 36);
  EXPECT_EQ(at(W::kBarrelTag), kSyringeIn);
  while (at(W::kRodTag).x > 453 && elsewhere.x > 700) move(elsewhere += Vec2(-6, 0));
  // Two more moves, to 457 and 451, reach the end. There the sound stops and touches go off while
  // the finger is still down.
  EXPECT_LE(at(W::kRodTag).x, 453);
  EXPECT_FALSE(playing(since, kInjectionSound));
  EXPECT_FALSE(ward()->isTouchEnabled());
  up(elsewhere);
  wait(1.0);
  // The three parts still exist at this moment, faded out; the cup comes later, within the next
  // 0.6 s.
  for (int tag : {W::kRodTag, W::kBarrelTag, W::kDropsTag}) EXPECT_EQ(tagged(tag)->opacity(), 0);
  wait(0.6);
  EXPECT_EQ(at(W::kCupTag), kCupHome);
  EXPECT_EQ(at(W::kWaterTag), kWaterHome);
  EXPECT_EQ(tagged(W::kHeadTag)->imageName(), "KL_head_openMouse.png");
}

TEST_F(WardGame, CupToTheMouthThenATapOnItDrinksAndTheWaterDrains) {
  boot();
  takeTemperature();
  coolDown();
  inject();
  // Taken by the straw, let go short of the mouth: back on the tray with its straw.
  drag(at(W::kWaterTag), {650, 250});
  EXPECT_EQ(at(W::kCupTag), kCupHome);
  EXPECT_EQ(at(W::kWaterTag), kWaterHome);
  // Dragged, the straw keeps beside the cup; at the mouth both settle.
  down(kCupHome);
  move({700, 200});
  EXPECT_EQ(at(W::kWaterTag), Vec2(700 - 62, 200 - 2));
  move({600, 290});
  move(kMouth);
  EXPECT_EQ(at(W::kCupTag), kCupAtMouth);
  EXPECT_EQ(at(W::kWaterTag), kMouth);
  up(kMouth);
  EXPECT_EQ(at(W::kCupTag), kCupAtMouth) << "lifting the finger leaves it there";
  // A touch beside the cup, in its doubled box, takes it and moves it: no drinking.
  Rect box = tagged(W::kCupTag)->boundingBox();
  // Lies 20 outside the corner of the cup's plain box. A touch inside that box would count as the
  // tap that drinks, so the distance decides which of the two is tested.
  Vec2 beside(box.maxX() + 20, box.maxY() + 20);
  size_t since = mark();
  down(beside);
  move(beside + Vec2(30, 0));
  EXPECT_EQ(at(W::kCupTag), beside + Vec2(30, 0));
  up(beside + Vec2(30, 0));
  EXPECT_EQ(at(W::kCupTag), kCupHome) << "let go, it goes back to the tray";
  EXPECT_EQ(effects(since, kDrinkSound), 0);
  // Offered once, a tap on the cup drinks wherever it stands.
  down(kCupHome);
  up(kCupHome);
  EXPECT_EQ(effects(since, kDrinkSound), 1);
  EXPECT_EQ(tagged(W::kCupTag)->imageName(), "22.png");
  EXPECT_FALSE(ward()->isTouchEnabled());
  // The same tag now finds a node of another class. The cast gives null if the straw was not
  // replaced.
  auto* bar = dynamic_cast<ProgressTimer*>(tagged(W::kWaterTag));
  ASSERT_NE(bar, nullptr) << "the water is a bar now";
  // A midpoint at the left edge with a change rate in x alone makes the bar shrink sideways
  // towards the left.
  EXPECT_EQ(bar->midpoint(), Vec2(0, 0.5f));
  EXPECT_EQ(bar->barChangeRate(), Vec2(1, 0));
  EXPECT_EQ(bar->position(), kWaterHome);
  EXPECT_EQ(bar->localZOrder(), 0);
  wait(1.5);
  // The bar empties in 3 s, so half is left after 1.5 s. The tolerance of 3 allows for about 0.09
  // s of frame timing.
  EXPECT_NEAR(bar->percentage(), 50, 3);
  wait(1.6);
  EXPECT_EQ(bar->percentage(), 0);
  // 3.5 s after the tap Rex smiles and the cup goes; 1 s later the game completes.
  wait(0.45);
  // 3.55 s have passed since the tap, just beyond the 3.5 s mark. The next wait reaches 4.55 s,
  // just beyond the end of the game.
  EXPECT_EQ(tagged(W::kCupTag), nullptr);
  EXPECT_EQ(effects(since, kApplause), 0);
  wait(1.0);
  EXPECT_EQ(effects(since, kApplause), 1);
  EXPECT_EQ(overlays().size(), 1u);
}

// The eye frames' sheet with its picture cut short: the first blink draws it, which says so once
// in the log, and the game goes on.
TEST_F(WardGame, ABrokenEyeSheetIsLoggedWhenFirstDrawnAndTheGameGoesOn) {
  gametest::TempResourceFolder damaged("bf-sheet");
  namespace fs = std::filesystem;
  // The property list is copied whole so the frames still load; the damage is confined to the
  // picture.
  fs::copy_file(fs::path(REX_RESOURCE_DIR) / "BF_expression.plist",
                damaged.path() / "BF_expression.plist");
  std::ifstream in(fs::path(REX_RESOURCE_DIR) / "BF_expression.png", std::ios::binary);
  std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The temporary stream closes at the end of this statement, so the shortened file is complete on
  // disk before the game boots.
  std::ofstream(damaged.path() / "BF_expression.png", std::ios::binary)
      .write(png.data(), std::streamsize(png.size() / 3));
  boot(1, damaged.root());
  size_t since = mark();
  wait(2.1);
  ASSERT_EQ(eyeFrame().rfind("BF_BL1_expression_", 0), 0u) << "the first blink plays";
  std::string error;
  const std::string shot = (damaged.path() / "blink.png").string();
  // Taking a screenshot forces the blink frame to be drawn, which is what triggers the log entry.
  // Without a renderer there is nothing to check, so the test is skipped.
  if (!host_->screenshot(shot, &error)) GTEST_SKIP() << "no renderer: " << error;
  EXPECT_TRUE(trail_.logged(*host_, since, "BF_expression.png"));
  takeTemperature();
}

TEST_F(WardGame, BackButtonOrKeyInEveryStepLeavesWithReasonOne) {
  // The steps stand in playing order, because the setup below compares them with >= to run all
  // earlier phases. The names array is indexed by the same values and has to keep the same order.
  enum Step { kThermometer, kReading, kIce, kInjection, kPushing, kDrink, kDrinking };
  const char* names[] = {"thermometer", "reading", "ice",     "injection",
                         "pushing",     "drink",   "drinking"};
  for (Step step : {kThermometer, kReading, kIce, kInjection, kPushing, kDrink, kDrinking}) {
    for (bool button : {true, false}) {
      // While the reading shows and while Rex drinks, touches are off: only the key leaves.
      if (button && (step == kReading || step == kDrinking)) continue;
      SCOPED_TRACE(std::string(button ? "button" : "key") + " while " + names[step]);
      boot();
      if (step == kReading) drag(at(W::kThermometerTag), kPlaced + Vec2(0, 10));
      if (step >= kIce) takeTemperature();
      if (step >= kInjection) coolDown();
      // Tested with == because inject() puts the needle in itself: kPushing stops after
      // needleIn(), while kDrink and kDrinking go straight to inject().
      if (step == kPushing) needleIn();
      if (step >= kDrink) inject();
      if (step == kDrinking) {
        offerCup();
        down(kCupAtMouth);
        up(kCupAtMouth);
      }
      // Taken after the setup, so the sounds and scene changes counted below come from leaving
      // alone.
      size_t since = mark();
      if (button) {
        down(kBackButton);
        up(kBackButton);
        EXPECT_EQ(effects(since, kButtonSound), 1);
      } else {
        back();
        frames(1);
      }
      wait(1.0);
      EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
      EXPECT_EQ(leaveReason(), 1);
      EXPECT_EQ(effects(since, kApplause), 0);
    }
  }
}

}  // namespace
