// SPDX-License-Identifier: MIT
// The cavity filling played by touch on the headless host, with the built pictures and sounds.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FilingGame.h"
#include "base/Clock.h"
#include "render/PngWriter.h"
#include "scene/Node.h"

using namespace rex;
using namespace yk_filing;

namespace {

constexpr const char* kFoamSound = "mp3/YK/buya/sound_brushInTooth.mp3";
constexpr const char* kGermGoneSound = "mp3/YK/buya/sound_virusDie.mp3";
constexpr const char* kBrushUpSound = "mp3/YK/buya/sound_brushUp.mp3";
constexpr const char* kSuctionSound = "mp3/YK/buya/sound_pipe.mp3";
constexpr const char* kDrillTapSound = "mp3/YK/buya/sound_TapDrill.mp3";
constexpr const char* kDrillToothSound = "mp3/YK/buya/sound_drillTooth.mp3";
constexpr const char* kBiteSound = "mp3/YK/YK2_drillInMouse_sound.mp3";
constexpr const char* kFillerSound = "mp3/YK/buya/sound_filler.mp3";
constexpr const char* kButtonSound = "mp3/pressbutton.mp3";
constexpr const char* kApplause = "sound_guzhang.mp3";
constexpr const char* kFoam = "YK_fill_bubbles.png";

using Spot = std::pair<float, float>;

Spot spotOf(Vec2 p) {
  return {p.x, p.y};
}

std::set<Spot> foamSpots(const std::vector<Node*>& foam) {
  std::set<Spot> out;
  for (Node* f : foam) out.insert(spotOf(f->position()));
  return out;
}

double timeOfDay() {
  return rex::clock().timeOfDay();
}

// A resource folder searched before the built one, holding one see-through picture of another
// size; removed with the fixture.
class Fixture {
 public:
  Fixture(const std::string& name, const std::string& image, int w, int h)
      : dir_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
    writePng((dir_ / image).string(), std::vector<uint8_t>(size_t(w) * h * 4, 0), w, h);
  }
  ~Fixture() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::string root() const { return dir_.string(); }

 private:
  std::filesystem::path dir_;
};

}  // namespace

// Every one of the eleven spots foams when scrubbed, the empty germ slots and the cavity spots
// as well, and each only once; the washing then clears every heap made.
TEST_F(FilingGame, EveryScrubSpotFoamsOnceAndTheWashingClearsThemAll) {
  boot(5);
  std::vector<Vec2> germSpots, otherSpots(std::begin(kCavitySpots), std::end(kCavitySpots));
  for (int slot = 0; slot < kGermSlotCount; ++slot)
    (tagged(kFirstGermTag + slot) ? germSpots : otherSpots).push_back(kGermSlots[slot]);
  ASSERT_GE(germSpots.size(), 4u);
  Node* brush = tagged(kBrushTag);
  size_t since = mark();
  down(at(kBrushTag));
  // The spots without germs twice over (the second time nothing foams), then the germs': the
  // last germ ends the brushing.
  std::vector<Vec2> visits = otherSpots;
  visits.insert(visits.end(), otherSpots.begin(), otherSpots.end());
  visits.insert(visits.end(), germSpots.begin(), germSpots.end());
  for (size_t i = 0; i < visits.size(); ++i) {
    for (int k = 0; k < 3; ++k) move(brushOver(visits[i], brush) + Vec2(float(k % 2), 0));
    if (i + 1 == otherSpots.size() * 2) {
      EXPECT_EQ(showing(kFoam).size(), otherSpots.size()) << "a spot foamed twice";
    }
  }
  up(finger_);
  std::set<Spot> all;
  for (Vec2 p : kGermSlots) all.insert(spotOf(p));
  for (Vec2 p : kCavitySpots) all.insert(spotOf(p));
  EXPECT_EQ(foamSpots(showing(kFoam)), all);
  EXPECT_EQ(showing(kFoam).size(), 11u);
  EXPECT_EQ(effects(since, kFoamSound), 11);
  EXPECT_EQ(effects(since, kGermGoneSound), int(germSpots.size()));

  wait(2.5);
  ASSERT_NO_FATAL_FAILURE(washFoamAway());
  for (Node* foam : showing(kFoam)) EXPECT_EQ(foam->opacity(), 0);
}

// Where the bristles cover two spots, a move foams the one that comes first (germ slots in
// order, then the cavity spots in order), the next move the other, and then nothing.
TEST_F(FilingGame, OneMoveFoamsOneSpotTheFirstInTheList) {
  struct Pair {
    Vec2 first, second;
  };
  const Pair pairs[] = {{kGermSlots[4], kGermSlots[5]},
                        {kCavitySpots[0], kCavitySpots[1]},
                        {kCavitySpots[2], kCavitySpots[3]}};
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(testing::Message() << "spots at " << pair.first.x << ", " << pair.second.x);
    boot(2);
    Node* brush = tagged(kBrushTag);
    Vec2 between = (pair.first + pair.second) * 0.5f;
    down(at(kBrushTag));
    move(brushOver(between, brush));
    EXPECT_EQ(foamSpots(showing(kFoam)), std::set<Spot>{spotOf(pair.first)});
    move(brushOver(between, brush) + Vec2(1, 0));
    EXPECT_EQ(foamSpots(showing(kFoam)), (std::set<Spot>{spotOf(pair.first), spotOf(pair.second)}));
    move(brushOver(between, brush));
    EXPECT_EQ(showing(kFoam).size(), 2u);
  }
}

// The water gun is done on the first move after the last heap has gone, and only once: the
// pipe comes once however the gun goes on moving.
TEST_F(FilingGame, TheWashingEndsOnceOnTheMoveAfterTheLastFoam) {
  boot(7);
  ASSERT_NO_FATAL_FAILURE(brushGermsAway());
  Node* gun = tagged(kGunTag);
  std::vector<Node*> foam = showing(kFoam);
  ASSERT_GE(foam.size(), 2u);
  down(at(kGunTag));
  for (size_t i = 0; i + 1 < foam.size(); ++i) move(gunOver(foam[i]->position(), gun));
  move(gunOver({900, 560}, gun));  // over no foam, with one heap left
  wait(1.5);
  EXPECT_EQ(tagged(kPipeTag), nullptr) << "the washing ended with foam left";
  EXPECT_EQ(gun->opacity(), 255);

  move(gunOver(foam.back()->position(), gun));
  EXPECT_GT(foam.back()->numberOfRunningActions(), 0) << "the last heap was not washed";
  size_t washed = mark();
  for (int k = 0; k < 30; ++k) move(finger_ + Vec2(k % 2 ? 2.0f : -2.0f, 0));
  wait(2.0);
  // The gun is put away once: its spray is stopped once.
  EXPECT_EQ(effectStops(washed), 1);
  EXPECT_EQ(showing("YK_fill_pipe.png").size(), 1u);
  EXPECT_EQ(showing("YK_fill_pipeWater.png").size(), 1u);
  EXPECT_EQ(tagged(kGunTag), nullptr);
  up(finger_);
}

// The pipe in the pool shuts the mouth for four seconds around it, the pupils resting in the
// shut face's eyes; then the mouth opens, the pupils go back and the drill comes.
TEST_F(FilingGame, SuctionShutsTheMouthForFourSecondsThenTheDrillComes) {
  boot(3);
  ASSERT_NO_FATAL_FAILURE(brushGermsAway());
  ASSERT_NO_FATAL_FAILURE(washFoamAway());
  Node* pipe = tagged(kPipeTag);
  Size s = pipe->contentSize();
  size_t since = mark();
  down(kPipeHome + Vec2(0, 12));
  move(Vec2(568, kPoolY) -
       Vec2((kPipeTip.x - kPipeAnchor.x) * s.width, (kPipeTip.y - kPipeAnchor.y) * s.height));
  up(finger_);
  EXPECT_EQ(at(kPipeTag), kPipeDocked);
  wait(0.6);
  EXPECT_EQ(imageOf(kFaceTag), "YK_bite_face.png");
  EXPECT_EQ(at(kUpperTeethTag), kUpperTeethAt);
  EXPECT_EQ(at(kLowerTeethTag), kLowerTeethAt);
  EXPECT_EQ(at(kLeftPupilTag), kShutPupils[0]);
  EXPECT_EQ(at(kRightPupilTag), kShutPupils[1]);
  EXPECT_EQ(tagged(kPoolTag), nullptr);
  EXPECT_FALSE(tagged(kCavityTag)->isVisible());
  EXPECT_EQ(effects(since, kSuctionSound), 1);
  wait(3.8);
  EXPECT_EQ(imageOf(kFaceTag), "YK_bite_face.png") << "the mouth opened before four seconds";
  wait(0.3);
  EXPECT_EQ(imageOf(kFaceTag), "YK_fill_dinosaur.png");
  EXPECT_EQ(tagged(kUpperTeethTag), nullptr);
  EXPECT_EQ(at(kLeftPupilTag), kOpenPupils[0]);
  EXPECT_EQ(at(kRightPupilTag), kOpenPupils[1]);
  EXPECT_TRUE(tagged(kCavityTag)->isVisible());
  wait(1.1);
  ASSERT_NE(tagged(kDrillTag), nullptr);
  EXPECT_EQ(tagged(kPipeTag), nullptr);
}

// Where the tongue and the cavity meet, the tongue wins: the dinosaur bites once, shuts its
// mouth with a tear for two seconds, and the drill cannot be taken until it opens again. A
// cavity picture big enough to reach over the tongue shows it.
TEST_F(FilingGame, TheBiteZoneComesBeforeTheCavity) {
  Fixture big("rex-yk-cavity", "YK_fill_hole1.png", 200, 160);
  bootWithCavityAt(2, big.root());
  ASSERT_NO_FATAL_FAILURE(brushGermsAway());
  ASSERT_NO_FATAL_FAILURE(washFoamAway());
  ASSERT_NO_FATAL_FAILURE(suckWaterUp());
  const Vec2 tongueAndCavity(630, 205), tongueOnly(580, 205);
  ASSERT_TRUE(kBiteZone.containsPoint(tongueAndCavity) && kBiteZone.containsPoint(tongueOnly));
  ASSERT_TRUE(tagged(kCavityTag)->boundingBox().containsPoint(tongueAndCavity));
  ASSERT_FALSE(tagged(kCavityTag)->boundingBox().containsPoint(tongueOnly));

  size_t since = mark();
  down(kDrillHome);
  move(bitOn({tongueAndCavity.x, 40}));
  move(bitOn(tongueAndCavity));
  move(bitOn(tongueOnly));  // still on the tongue before the mouth shuts: no second bite
  EXPECT_EQ(effects(since, kBiteSound), 1);
  EXPECT_EQ(effects(since, kDrillToothSound), 0);
  wait(0.3);
  EXPECT_EQ(imageOf(kFaceTag), "YK_bite_face.png");
  EXPECT_EQ(at(kDrillTag), kDrillHome);
  ASSERT_EQ(showing("YK_tear.png").size(), 1u);
  EXPECT_TRUE(showing("YK_tear.png").front()->isVisible());
  up(finger_);

  size_t shut = mark();
  down(kDrillHome);
  move(kDrillHome + Vec2(-40, 40));
  up(finger_);
  EXPECT_EQ(effects(shut, kDrillTapSound), 0);
  EXPECT_EQ(at(kDrillTag), kDrillHome);

  wait(2.0);
  EXPECT_EQ(imageOf(kFaceTag), "YK_fill_dinosaur.png");
  EXPECT_FALSE(showing("YK_tear.png").front()->isVisible());
  ASSERT_NO_FATAL_FAILURE(drillCavity());
}

// A drill swiped across the tongue and on to the cavity before the mouth shuts: the bite ends
// the drilling, and the cavity is not drilled behind the shut mouth. Held there or lifted.
TEST_F(FilingGame, ABiteEndsTheDrillingThatFollowedItOnTheCavity) {
  for (bool lifted : {false, true}) {
    SCOPED_TRACE(lifted ? "lifted on the cavity" : "held on the cavity");
    boot(3);
    ASSERT_NO_FATAL_FAILURE(brushGermsAway());
    ASSERT_NO_FATAL_FAILURE(washFoamAway());
    ASSERT_NO_FATAL_FAILURE(suckWaterUp());
    const Vec2 cavity = at(kCavityTag), tongue(580, 205);
    ASSERT_TRUE(kBiteZone.containsPoint(tongue));
    ASSERT_FALSE(kBiteZone.containsPoint(cavity));
    size_t since = mark();
    down(kDrillHome);
    move(bitOn({tongue.x, 40}));
    move(bitOn(tongue));
    move(bitOn(cavity));
    if (lifted) up(finger_);
    wait(3);
    if (!lifted) up(finger_);
    EXPECT_EQ(effects(since, kBiteSound), 1);
    EXPECT_EQ(imageOf(kFaceTag), "YK_fill_dinosaur.png");
    EXPECT_EQ(imageOf(kCavityTag), "YK_fill_hole1.png") << "drilled behind the shut mouth";
    EXPECT_EQ(tagged(kTubeTag), nullptr) << "the filler came without drilling";
    EXPECT_EQ(at(kDrillTag), kDrillHome);
    ASSERT_NO_FATAL_FAILURE(drillCavity());  // and the drill is taken again to drill it
  }
}

// A finger creeping outward over an eye, just beyond where the pupil looks: both pupils look at
// it from their rests and never leave their eyes (they used to jump tens of points away).
TEST_F(FilingGame, PupilsLookAtAFingerOverAnEyeFromInsideIt) {
  boot(2);
  const Vec2 left = kOpenPupils[0], outward = Vec2(-3, 4) * 0.2f;  // a unit step up and out
  down(left + outward * 8);
  for (int k = 0; k < 20; ++k) {
    move(left + outward * (8.5f + 0.5f * float(k)));
    frames(1);
    for (int side = 0; side < 2; ++side) {
      const int tag = side == 0 ? kLeftPupilTag : kRightPupilTag;
      // 10 points of look and a finger's drift; no glance is due this soon.
      EXPECT_LT(at(tag).distance(kOpenPupils[side]), 11.0f) << "move " << k << ", pupil " << side;
    }
  }
  up(finger_);
}

// A glance of the pupils under way when the mouth shuts does not carry them out of the shut
// face's eyes.
TEST_F(FilingGame, PupilsStayInTheShutFaceWhenAGlanceWasUnderWay) {
  boot(4);
  ASSERT_NO_FATAL_FAILURE(brushGermsAway());
  ASSERT_NO_FATAL_FAILURE(washFoamAway());
  Node* pipe = tagged(kPipeTag);
  Size s = pipe->contentSize();
  down(kPipeHome + Vec2(0, 12));
  move(Vec2(568, kPoolY) -
       Vec2((kPipeTip.x - kPipeAnchor.x) * s.width, (kPipeTip.y - kPipeAnchor.y) * s.height));
  up(finger_);
  for (const char* face : {"YK_bite_face.png", "YK_fill_dinosaur.png"}) {
    for (int k = 0; k < 600 && imageOf(kFaceTag) != face; ++k) frames(1);
    ASSERT_EQ(imageOf(kFaceTag), face);
  }
  // The mouth has just opened: the next glance comes 5 s from now. Bite while it is under way.
  wait(5.05);
  down(kDrillHome);
  move(bitOn({600, 40}));
  move(bitOn({600, 200}));
  up(finger_);
  wait(1.2);
  ASSERT_EQ(imageOf(kFaceTag), "YK_bite_face.png");
  EXPECT_EQ(at(kLeftPupilTag), kShutPupils[0]);
  EXPECT_EQ(at(kRightPupilTag), kShutPupils[1]);
}

// Only a strictly leftward, level move pushes the plunger; any other does nothing at all, also
// once it is in far enough. The tube goes on only from its start, the plunger only after.
TEST_F(FilingGame, FillerMovesThatAreNotLevelAndLeftwardDoNothing) {
  boot(6);
  ASSERT_NO_FATAL_FAILURE(brushGermsAway());
  ASSERT_NO_FATAL_FAILURE(washFoamAway());
  ASSERT_NO_FATAL_FAILURE(suckWaterUp());
  ASSERT_NO_FATAL_FAILURE(drillCavity());
  size_t since = mark();
  // The plunger's thumb rest beyond the end of the tube: not yet to be taken.
  Rect idle = tagged(kPlungerTag)->boundingBox();
  Vec2 thumb(idle.minX() + kThumbRestLeft + 80, idle.minY() + 38);
  ASSERT_FALSE(tagged(kTubeTag)->boundingBox().containsPoint(thumb));
  down(thumb);
  move(finger_ - Vec2(6, 0));
  up(finger_);
  EXPECT_EQ(at(kPlungerTag), kFillerHome) << "the plunger moved before the filler was on";

  ASSERT_NO_FATAL_FAILURE(attachFiller());
  const Vec2 home = at(kPlungerTag);
  down(at(kTubeTag));  // the tube once more, now that the plunger has left its start
  up(finger_);
  EXPECT_EQ(effects(since, kButtonSound), 1);

  struct Move {
    float dx, dy;
    bool pushes;
  };
  const Move moves[] = {{-6, 0.5f, false}, {-6, -0.5f, false}, {-6, 3, false},    {6, 0, false},
                        {0, 0, false},     {-6, 0.4f, true},   {-6, -0.49f, true}};
  Rect r = tagged(kPlungerTag)->boundingBox();
  down({r.minX() + kThumbRestLeft + 40, r.minY() + 38});
  for (const Move& m : moves) {
    SCOPED_TRACE(testing::Message() << "move " << m.dx << ", " << m.dy);
    float before = at(kPlungerTag).x;
    move(finger_ + Vec2(m.dx, m.dy));
    EXPECT_FLOAT_EQ(at(kPlungerTag).x, before + (m.pushes ? m.dx : 0));
  }
  // Level and left until it is in far enough: the move that takes it there presses nothing,
  // a move off the level presses nothing, the next level move presses the filling in.
  while (at(kPlungerTag).x >= home.x - kPushedIn) move(finger_ - Vec2(6, 0));
  EXPECT_EQ(effects(since, kFillerSound), 0);
  move(finger_ + Vec2(-6, 1));
  EXPECT_EQ(effects(since, kFillerSound), 0);
  EXPECT_EQ(tagged(kFillingTag), nullptr);
  move(finger_ - Vec2(6, 0));
  EXPECT_EQ(effects(since, kFillerSound), 1);
  EXPECT_EQ(imageOf(kFillingTag), "YK_fill_cream1.png");
  up(finger_);
}

// The lamp cures once the clock's whole seconds have gone on by two since the light reached
// the filling: from early in a second that takes nearly 2 s, from late in one only just over
// 1 s. Taking the light off starts the count again. Then the applause, the overlay 1 s later,
// and back to the department 2.5 s after that.
TEST_F(FilingGame, TheLampCuresAfterTheClockSecondsGoOnByTwo) {
  struct Case {
    double startFraction;  // of a second, when the light reaches the filling
    double offAfter;       // seconds of light before it is taken off and put back (0: never)
  };
  const Case cases[] = {{0.05, 0}, {0.92, 0}, {0.05, 1.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.startFraction << ", off after " << c.offAfter);
    boot(8);
    ASSERT_NO_FATAL_FAILURE(brushGermsAway());
    ASSERT_NO_FATAL_FAILURE(washFoamAway());
    ASSERT_NO_FATAL_FAILURE(suckWaterUp());
    ASSERT_NO_FATAL_FAILURE(drillCavity());
    ASSERT_NO_FATAL_FAILURE(attachFiller());
    ASSERT_NO_FATAL_FAILURE(pressFillingIn());
    Node* lamp = tagged(kLampTag);
    Vec2 onFilling = lampOn(at(kFillingTag), lamp);
    down(kLampHome);
    move({1000, 400});  // the light on the wall, away from every tooth
    auto fraction = [] { return timeOfDay() - std::floor(timeOfDay()); };
    while (std::fabs(fraction() - c.startFraction) > 0.01) frames(1);
    move(onFilling);
    double begin = timeOfDay();
    if (c.offAfter > 0) {
      wait(c.offAfter);
      move(onFilling + Vec2(200, 0));
      move(onFilling);
      begin = timeOfDay();
    }
    size_t since = mark();
    // Cured in the frame where the whole seconds have gone on by two, not before.
    while (timeOfDay() < std::floor(begin) + 2 - 0.05) {
      frames(1);
      ASSERT_EQ(imageOf(kFillingTag), "YK_fill_cream4.png")
          << "cured after " << timeOfDay() - begin << " s";
    }
    wait(0.1);
    EXPECT_EQ(imageOf(kFillingTag), "YK_fill_cream5.png");
    EXPECT_EQ(effects(since, kApplause), 1);
    up(finger_);
    EXPECT_FALSE(overlayShown());
    wait(1.0);
    EXPECT_TRUE(overlayShown());
    wait(3.0);
    EXPECT_EQ(host().runningLayerClass(), "YK_MainLayer");
    EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
    EXPECT_EQ(effects(since, kApplause), 1);
  }
}

// With a back button reaching over the brush, a touch there presses the back button first, and
// the same touch goes on to take the brush; the pupils looked at it before either. The game
// then leaves for the department without completing.
TEST_F(FilingGame, TheBackButtonComesFirstAndTheTouchGoesOn) {
  // From (60, 580) it reaches the brush at (894, 53).
  Fixture big("rex-yk-back", "Th_back.png", 1900, 1200);
  boot(1, big.root());
  const Vec2 p = at(kBrushTag);
  size_t since = mark();
  down(p);
  EXPECT_EQ(effectOrder(since), (std::vector<std::string>{kButtonSound, kBrushUpSound}));
  for (int i = 0; i < 2; ++i) {
    Vec2 pupil = at(i == 0 ? kLeftPupilTag : kRightPupilTag);
    Vec2 toward = (p - kOpenPupils[i]) * (1 / (p - kOpenPupils[i]).length());
    EXPECT_NEAR(pupil.distance(kOpenPupils[i] + toward * 10), 0, 0.01f) << "pupil " << i;
  }
  move(p + Vec2(-100, 100));  // touches are off now: the brush stays
  EXPECT_EQ(at(kBrushTag), p);
  up(finger_);
  wait(1.5);
  EXPECT_EQ(host().runningLayerClass(), "YK_MainLayer");
  EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
  EXPECT_FALSE(overlayShown());
}

// The back key leaves at once from every instrument, while timers, fades and sounds still run.
TEST_F(FilingGame, TheBackKeyLeavesFromEveryInstrument) {
  for (int instrument = 0; instrument < 6; ++instrument) {
    SCOPED_TRACE(testing::Message() << "instrument " << instrument);
    boot(9);
    // Each instrument is reached by finishing the ones before it.
    void (FilingGame::*steps[])() = {&FilingGame::brushGermsAway, &FilingGame::washFoamAway,
                                     &FilingGame::suckWaterUp,    &FilingGame::drillCavity,
                                     &FilingGame::attachFiller,   &FilingGame::pressFillingIn};
    for (int k = 0; k < instrument + (instrument == 5); ++k)
      ASSERT_NO_FATAL_FAILURE((this->*steps[k])());
    size_t since = mark();
    host().back();
    frames(1);
    wait(1.5);
    EXPECT_EQ(host().runningLayerClass(), "YK_MainLayer");
    EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
    EXPECT_EQ(effects(since, kButtonSound), 0);
  }
}
