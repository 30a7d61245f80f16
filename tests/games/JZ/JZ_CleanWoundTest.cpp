// SPDX-License-Identifier: MIT
// Wound cleaning, played on the headless host with the built pictures (their boxes are the
// reach of the cotton ball, the tube's hit area and the bandage's docking test).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRegistry.h"
#include "GameTest.h"
#include "JZ/JZ_CleanWoundLayer.h"
#include "scene/Node.h"

using namespace rex;
using L = JZ_CleanWoundLayer;

namespace {
// By side: the wound (rub target and docking point), the tube and the cream.
const Vec2 kWounds[] = {{525, 303}, {612, 262}};
const Vec2 kTubes[] = {{643, 353}, {731, 302}};
const Vec2 kCreams[] = {{525, 298}, {614, 248}};
constexpr const char* kWipeSound = "mp3/JZ/JZ_cashangkou.mp3";
constexpr const char* kCreamSound = "mp3/JZ/JZ_cream_sound.mp3";
constexpr const char* kBandageSound = "mp3/JZ/JZ_bound_sound.mp3";
constexpr const char* kApplause = "mp3/sound_guzhang.mp3";
constexpr int kCompleted = 2;

class CleanWound : public gametest::GameTest {
 protected:
  void start(uint64_t seed) { start(Boot{.seed = seed}); }
  void start(const Boot& options) {
    boot(*GameRegistry::find(5, 2), options);
    side = tagged(L::kWoundTag)->position() == kWounds[1] ? 1 : 0;
    held = false;
  }
  // The first seed from 1 on that draws this side.
  void startOn(int wanted) {
    for (uint64_t seed = 1; seed < 40; ++seed) {
      start(seed);
      if (side == wanted) return;
    }
    FAIL() << "no seed draws side " << wanted;
  }

  Vec2 wound() const { return kWounds[side]; }
  std::string image(int tag) const { return tagged(tag) ? tagged(tag)->imageName() : ""; }
  bool covers(int tag, Vec2 p) const {
    return tagged(tag) && tagged(tag)->boundingBox().containsPoint(p);
  }

  // Takes the body with this tag by its middle (unless the finger already holds it) and leads
  // it, a few points a frame, onto the wound, then wiggles there until the game has seen `n`
  // moves while the body's box covered the wound (each one a stroke). The finger stays down.
  void rub(int tag, int n) {
    if (!held) {
      finger = tagged(tag)->position();
      down(finger);
      held = true;
    }
    for (int moves = 0, counted = 0; counted < n; ++moves) {
      ASSERT_LT(moves, 2000) << "the body never reached the wound";
      Vec2 to = wound() + Vec2(moves % 2 ? 2 : -2, 0);
      Vec2 step = to - finger;
      finger = step.length() <= 6 ? to : finger + step * (6 / step.length());
      if (covers(tag, wound())) ++counted;  // as the game will see it at this move
      move(finger);
    }
  }
  void lift() {
    up(finger);
    held = false;
  }

  void cleanTheWound() {
    rub(L::kCottonTag, L::kRubs);
    lift();
    wait(1.6);  // the tube fades in
  }
  void squeeze(Vec2 press, Vec2 lift) {
    down(press);
    up(lift);
  }
  void creamTheWound() {
    squeeze(kTubes[side], kTubes[side]);
    squeeze(kTubes[side], kTubes[side]);
    wait(2.2);  // the bandage comes and its outline fades in
  }

  int side = 0;
  Vec2 finger;
  bool held = false;
};

TEST_F(CleanWound, BothSidesComeUpAndTheWoundSitsOnOneOfItsPlaces) {
  bool seen[2] = {false, false};
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    start(seed);
    seen[side] = true;
    EXPECT_EQ(tagged(L::kWoundTag)->position(), kWounds[side]);
  }
  EXPECT_TRUE(seen[0] && seen[1]);
}

// The wound changes after 20, 45 and 70 strokes, each time with the wiping sound, and not
// before; strokes past the clean wound change nothing.
TEST_F(CleanWound, TheWoundCleansInThreeStages) {
  struct Stage {
    int strokes;  // in all, from the start
    const char* image;
    int sounds;
  };
  const Stage stages[] = {{19, "JZ_clean_wound1.png", 0}, {20, "JZ_clean_wound2.png", 1},
                          {44, "JZ_clean_wound2.png", 1}, {45, "JZ_clean_wound3.png", 2},
                          {69, "JZ_clean_wound3.png", 2}, {70, "JZ_clean_wound4.png", 3},
                          {85, "JZ_clean_wound4.png", 3}};
  for (int s : {0, 1}) {
    SCOPED_TRACE(s);
    startOn(s);
    size_t since = mark();
    int done = 0;
    for (const Stage& stage : stages) {
      rub(L::kCottonTag, stage.strokes - done);
      done = stage.strokes;
      EXPECT_EQ(image(L::kWoundTag), stage.image) << done << " strokes";
      EXPECT_EQ(effects(since, kWipeSound), stage.sounds) << done << " strokes";
      EXPECT_EQ(tagged(L::kWoundTag)->position(), wound());
    }
  }
}

// Strokes are counted while the ball covers the wound, however many drags they take; once
// clean, the ball goes and the tube comes to this side's place.
TEST_F(CleanWound, StrokesOverSeveralDragsCleanItAndTheTubeComes) {
  for (int s : {0, 1}) {
    SCOPED_TRACE(s);
    startOn(s);
    rub(L::kCottonTag, 30);
    lift();
    wait(1);
    EXPECT_EQ(image(L::kWoundTag), "JZ_clean_wound2.png");
    EXPECT_EQ(tagged(L::kTubeTag), nullptr);
    rub(L::kCottonTag, 40);
    EXPECT_EQ(image(L::kWoundTag), "JZ_clean_wound4.png");
    lift();
    wait(0.9);
    EXPECT_EQ(tagged(L::kTubeTag), nullptr) << "a second passes before the tube";
    wait(0.7);
    ASSERT_NE(tagged(L::kTubeTag), nullptr);
    EXPECT_EQ(tagged(L::kTubeTag)->position(), kTubes[s]);
    EXPECT_EQ(tagged(L::kTubeTag)->localZOrder(), 9);
    EXPECT_EQ(tagged(L::kCottonTag)->opacity(), 0) << "the ball has faded out";
    Vec2 cottonAt = tagged(L::kCottonTag)->position();
    wait(1);
    EXPECT_EQ(tagged(L::kCottonTag)->position(), cottonAt) << "its body is gone";
  }
}

// Only a press lifted on the tube squeezes it; a press lifted elsewhere leaves the tube
// pressed and counts nothing. The second squeeze lays the cream on this side's wound.
TEST_F(CleanWound, OnlyAPressLiftedOnTheTubeIsASqueeze) {
  for (int s : {0, 1}) {
    SCOPED_TRACE(s);
    startOn(s);
    cleanTheWound();
    const Vec2 tube = kTubes[s], away(tube.x + 250, tube.y - 200);
    size_t since = mark();
    struct Step {
      const char* what;
      Vec2 press, lift;
      const char* tubeShows;
      bool cream;
    };
    const Step steps[] = {
        {"lifted off the tube", tube, away, "JZ_clean_tubular1.png", false},
        {"pressed beside it, lifted on it", away, tube, "JZ_clean_tubular1.png", false},
        {"the first squeeze", tube, tube, "JZ_clean_tubular.png", false},
        {"lifted off again", tube, away, "JZ_clean_tubular1.png", false},
        {"the second squeeze", tube, tube, "JZ_clean_tubular.png", true},
    };
    int presses = 0;
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      squeeze(step.press, step.lift);
      presses += step.press == tube;
      EXPECT_EQ(image(L::kTubeTag), step.tubeShows);
      EXPECT_EQ(effects(since, kCreamSound), presses) << "every press on the tube sounds";
      EXPECT_EQ(host_->findByImage("JZ_clean_cream.png").size(), step.cream ? 1u : 0u);
    }
    Node* cream = host_->findByImage("JZ_clean_cream.png").front();
    EXPECT_EQ(cream->position(), kCreams[s]);
    wait(1.2);
    EXPECT_EQ(cream->opacity(), 255);
    EXPECT_EQ(tagged(L::kTubeTag)->opacity(), 0) << "the tube has faded out";
    EXPECT_EQ(tagged(L::kBandageTag), nullptr);
    wait(0.4);
    EXPECT_EQ(tagged(L::kTubeTag), nullptr);
    ASSERT_NE(tagged(L::kBandageTag), nullptr) << "1.5 s after the second squeeze";
  }
}

// The bandage docks when its box covers the wound at a finger move, never between moves;
// then it turns straight onto the wound and the game completes, back with entry reason 2.
TEST_F(CleanWound, TheBandageSnapsOnAMoveOnlyAndTheGameCompletes) {
  for (int s : {0, 1}) {
    SCOPED_TRACE(s);
    startOn(s);
    cleanTheWound();
    creamTheWound();
    ASSERT_NE(tagged(L::kOutlineTag), nullptr);
    EXPECT_EQ(tagged(L::kOutlineTag)->position(), wound());
    // One jump of the finger to the wound: the bandage follows it there while no move comes.
    Node* bandage = tagged(L::kBandageTag);
    down(bandage->position());
    ASSERT_FALSE(covers(L::kBandageTag, wound()));
    size_t since = mark();
    move(wound());
    wait(1.5);
    ASSERT_TRUE(covers(L::kBandageTag, wound())) << "held still over the wound";
    EXPECT_EQ(effects(since, kBandageSound), 0);
    EXPECT_NE(tagged(L::kOutlineTag), nullptr);
    // Two moves within one frame: the first one snaps it, the second finds it snapped.
    host_->touchMove(wound() + Vec2(1, 0));
    host_->touchMove(wound() + Vec2(-1, 0));
    frames(1);
    EXPECT_EQ(effects(since, kBandageSound), 1);
    EXPECT_EQ(tagged(L::kOutlineTag), nullptr);
    up(wound());
    wait(0.5);
    EXPECT_EQ(bandage->position(), wound());
    EXPECT_EQ(bandage->rotation(), 0);
    EXPECT_EQ(effects(since, kBandageSound), 1) << "it snaps once";
    EXPECT_TRUE(overlays().empty());
    wait(1.05);
    ASSERT_EQ(overlays().size(), 1u);
    EXPECT_EQ(overlays()[0]->localZOrder(), 100);
    wait(2.6);
    EXPECT_EQ(leaveReason(), kCompleted);
    EXPECT_EQ(effects(since, kApplause), 1);
  }
}

// The cotton ball and then the bandage, flung hard at every edge and corner on a tablet, a wide
// screen and a phone, stay where a finger can reach them again.
TEST_F(CleanWound, TheBodiesFlungHardStayOnTheScreen) {
  const Vec2 ways[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  struct Body {
    int tag;
    float reach;  // its middle keeps this far from every edge
  };
  const Body bodies[] = {{L::kCottonTag, 40}, {L::kBandageTag, 36}};
  for (Vec2 frame : {Vec2(1024, 768), Vec2(1136, 640), Vec2(2400, 1080)}) {
    for (const Body& body : bodies) {
      SCOPED_TRACE(::testing::PrintToString(std::vector<float>{frame.x, frame.y, 1.0f * body.tag}));
      start(
          Boot{.frameWidth = static_cast<int>(frame.x), .frameHeight = static_cast<int>(frame.y)});
      if (body.tag == L::kBandageTag) {
        cleanTheWound();
        creamTheWound();
      }
      Rect screen = visibleArea();
      Rect inner(screen.origin + Vec2(body.reach, body.reach),
                 Size(screen.size.width - 2 * body.reach, screen.size.height - 2 * body.reach));
      wait(2);
      for (Vec2 way : ways) {
        if (!tagged(L::kOutlineTag) && body.tag == L::kBandageTag) break;  // docked in passing
        if (tagged(L::kTubeTag)) break;                                    // rubbed clean
        fling(tagged(body.tag)->position(), way);
        wait(3);
        Vec2 at = tagged(body.tag)->position();
        EXPECT_TRUE(inner.containsPoint(at))
            << "flung (" << way.x << ", " << way.y << ") to " << at.x << ", " << at.y;
      }
    }
  }
}

}  // namespace
