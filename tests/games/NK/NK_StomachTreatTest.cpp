// SPDX-License-Identifier: MIT
// The stomach treatment played on the headless host with the built pictures, walls and sounds:
// pills led onto the germs by finger and by tilting, the stomach healing, the food going down
// the outlet, and neither the pill nor the food ever getting out of the stomach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GameRegistry.h"
#include "GameTest.h"
#include "NK/NK_StomachTreatCoach.h"
#include "NK/NK_StomachTreatLayer.h"
#include "TempResourceFolder.h"
#include "coach/Sight.h"
#include "render/PngWriter.h"
#include "scene/Node.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {

using Layer = NK_StomachTreatLayer;
constexpr const char* kDropInSound = "mp3/NK/NK_gutin_sound.mp3";
constexpr const char* kTouchInSound = "mp3/NK/NK_touchIn_sound.mp3";
constexpr const char* kKillSound = "mp3/NK/NK_explode_sound.mp3";
constexpr const char* kPassSound = "mp3/NK/NK_drop_sound.mp3";
constexpr const char* kApplause = "mp3/sound_guzhang.mp3";
constexpr const char* kPill = "NK_ST_pics_02.png";
constexpr const char* kOutlet = "NK_ST_pics_01.png";

const Vec2 kDropIn(350, 559);
const Vec2 kStomachAt(575, 312);
const Vec2 kOutletAt(589, 112);
const std::vector<Vec2> kGermPoints = {{560, 146}, {706, 232}, {605, 274}, {600, 474}, {695, 374}};
const Vec2 kGulletMouth(360, 440);  // a finger leads things out of the gullet through here
constexpr float kPassY = 130;
constexpr int kCompleted = 2;  // the entry reason of a finished game

// The stomach's inside, a little smaller than the wall's centre line (its corners, from the
// gullet's closed top round by the outlet's pit): whatever moves must stay in here.
const std::vector<Vec2> kInside = {{290, 610}, {290, 390}, {340, 215}, {529, 130}, {529, 66},
                                   {649, 66},  {649, 130}, {775, 170}, {823, 330}, {772, 538},
                                   {600, 586}, {452, 516}, {410, 610}};

bool inside(const std::vector<Vec2>& polygon, Vec2 p) {
  bool in = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    Vec2 a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// A resource folder searched before the built one, holding a pill picture so big that its box
// covers every germ point wherever the pill is.
class HugePill : public gametest::TempResourceFolder {
 public:
  HugePill() : TempResourceFolder("nk-huge-pill") {
    const int side = 1400;
    std::vector<uint8_t> rgba(size_t(side) * side * 4, 0);
    rgba[3] = 255;  // one opaque corner pixel: the picture is real, its size is what counts
    EXPECT_TRUE(writePng((path() / kPill).string(), rgba, side, side));
  }
};

class StomachGame : public gametest::GameTest {
 protected:
  void boot(uint64_t seed = 1, std::vector<std::string> firstRoots = {}) {
    Boot options;
    options.seed = seed;
    options.firstRoots = std::move(firstRoots);
    GameTest::boot(*GameRegistry::find(7, 3), options);
  }

  // The first game by seed whose germs lie on none of these points.
  void bootWithGermsAwayFrom(const std::vector<Vec2>& points) {
    for (uint64_t seed = 1; seed < 40; ++seed) {
      boot(seed);
      std::vector<Node*> all = germs();
      if (std::none_of(all.begin(), all.end(), [&](Node* g) {
            return std::find(points.begin(), points.end(), g->position()) != points.end();
          }))
        return;
    }
    FAIL() << "no such game";
  }

  Node* pill() const { return tagged(Layer::kPillTag); }
  Node* food() const { return tagged(Layer::kFoodTag); }
  Node* germ(int i) const { return tagged(Layer::kFirstGermTag + i); }
  Node* spot(int i) const { return tagged(Layer::kFirstSpotTag + i); }
  std::vector<Node*> germs() const {
    std::vector<Node*> all;
    for (int i = 0; i < 3; ++i)
      if (Node* g = germ(i)) all.push_back(g);
    return all;
  }
  static const Sprite* sprite(const Node* n) { return dynamic_cast<const Sprite*>(n); }
  std::optional<Thing> seen(const std::string& image) const {
    return Sight::ofRunningScene().find(image);
  }

  void accel(float x, float y) {
    host_->accel(x, y, -0.2f);
    frames(1);
  }

  // A finger leads what lies at `from` along the way to its end, rests there and lifts
  // (unless told to stay).
  void carry(Vec2 from, const std::vector<Vec2>& way, double rest = 0.3, bool lift = true) {
    Vec2 finger = lead(from, way, [] { return false; });
    wait(rest);
    if (lift) up(finger);
  }

  // A finger leads what lies at `from` along the way until the sound is heard (a second at
  // most at the way's end) and stays down. False if it never is.
  bool leadUntilHeard(Vec2 from, const std::vector<Vec2>& way, const std::string& sound) {
    size_t since = mark();
    auto heard = [&] { return effects(since, sound) > 0; };
    lead(from, way, heard);
    for (int f = 0; f < 60 && !heard(); ++f) frames(1);
    return heard();
  }

  // Leads the pill that has just dropped in onto germ i.
  void treat(int i) {
    ASSERT_NE(pill(), nullptr);
    ASSERT_NE(germ(i), nullptr);
    carry(pill()->position(), {kGulletMouth, germ(i)->position()});
  }

  // Every germ, one pill each (whichever germ the pill meets first), until the food comes.
  void treatAll() {
    for (int pills = 0; pills < 3 && !germs().empty(); ++pills) {
      ASSERT_NE(pill(), nullptr);
      carry(pill()->position(), {kGulletMouth, germs().front()->position()});
      wait(1.6);
    }
    EXPECT_TRUE(germs().empty());
    wait(1.5);
    ASSERT_NE(food(), nullptr);
  }

  // Performs the coach's answers until the game completes (or a minute of play has passed).
  void playByCoach(Coach& coach) {
    for (int frame = 0; frame < 60 * 60 && overlays().empty(); ++frame) {
      std::optional<Gesture> g = coach.next(Sight::ofRunningScene());
      if (!g) {
        frames(1);
      } else if (g->kind == Gesture::Kind::Tilt) {
        host_->accel(g->tilt.x, g->tilt.y, g->tilt.z);
        frames(std::max(1, static_cast<int>(std::lround(g->seconds * 60))));
      } else {
        ASSERT_EQ(g->kind, Gesture::Kind::Drag);
        carry(g->start(), std::vector<Vec2>(g->path.begin() + 1, g->path.end()), g->seconds);
      }
    }
  }

  std::unique_ptr<HugePill> hugePill_;
};

TEST_F(StomachGame, TwoOrThreeGermsOnDistinctPointsAndOnePillDroppingIn) {
  std::set<size_t> germCounts;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    boot(seed);
    std::vector<Node*> all = germs();
    germCounts.insert(all.size());
    ASSERT_GE(all.size(), 2u);
    ASSERT_LE(all.size(), 3u);
    std::set<std::pair<float, float>> points;
    for (size_t i = 0; i < all.size(); ++i) {
      Vec2 at = all[i]->position();
      points.insert({at.x, at.y});
      EXPECT_NE(std::find(kGermPoints.begin(), kGermPoints.end(), at), kGermPoints.end());
      // Its sore spot lies under it, drawn before it.
      ASSERT_NE(spot(static_cast<int>(i)), nullptr);
      EXPECT_EQ(spot(static_cast<int>(i))->position(), at);
      const std::string image = sprite(all[i])->imageName();
      EXPECT_TRUE(image == "NK_ST_pics_07.png" || image == "NK_ST_pics_08.png") << image;
    }
    EXPECT_EQ(points.size(), all.size()) << "two germs on one point";
    // One pill, just dropped in at the top of the gullet, with its sound; the sick stomach over
    // the healthy one and the outlet still shut.
    ASSERT_NE(pill(), nullptr);
    EXPECT_NEAR(pill()->position().x, kDropIn.x, 0.5);
    EXPECT_NEAR(pill()->position().y, kDropIn.y, 1.0);
    EXPECT_EQ(effects(0, kDropInSound), 1);
    ASSERT_NE(tagged(Layer::kSickStomachTag), nullptr);
    EXPECT_EQ(tagged(Layer::kSickStomachTag)->position(), kStomachAt);
    EXPECT_FALSE(seen(kOutlet));
    EXPECT_EQ(food(), nullptr);
  }
  EXPECT_EQ(germCounts, (std::set<size_t>{2, 3})) << "the seeds should show both germ counts";
}

TEST_F(StomachGame, APillLedOntoAGermBurstsKillsItAndTheNextDropsIn) {
  boot(1);
  const size_t before = germs().size();
  const Vec2 target = germ(0)->position();
  size_t since = mark();
  ASSERT_TRUE(leadUntilHeard(pill()->position(), {kGulletMouth, target}, kKillSound));
  // The frame it was heard in: the pill's box covers the germ, and a pill bursting shows its
  // three burst frames in turn, then goes, while its finger still rests there.
  EXPECT_EQ(effects(since, kKillSound), 1);
  EXPECT_EQ(effects(since, kDropInSound), 0);
  ASSERT_NE(pill(), nullptr);
  EXPECT_TRUE(pill()->boundingBox().containsPoint(target));
  std::vector<std::string> shown;
  frames(1);  // the burst begins with the next frame
  for (int f = 0; f < 30 && pill(); ++f) {
    std::string image = sprite(pill())->imageName();
    if (shown.empty() || shown.back() != image) shown.push_back(image);
    frames(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"NK_ST_pics_03.png", "NK_ST_pics_04.png",
                                             "NK_ST_pics_05.png"}));
  EXPECT_EQ(pill(), nullptr);
  // The germ fades away in half a second, its sore spot half a second after it.
  wait(0.3);
  EXPECT_EQ(germs().size(), before - 1);
  ASSERT_NE(spot(0), nullptr);
  wait(0.6);
  EXPECT_EQ(spot(0), nullptr);
  EXPECT_EQ(effects(since, kKillSound), 1) << "a germ dies once";
  // The next pill drops in one and a half seconds after the kill, at the top of the gullet.
  EXPECT_EQ(pill(), nullptr);
  wait(0.5);
  ASSERT_NE(pill(), nullptr);
  EXPECT_EQ(effects(since, kDropInSound), 1);
  EXPECT_NEAR(pill()->position().y, kDropIn.y, 12);
  up(target);
}

TEST_F(StomachGame, EachPillKillsOneGermTheFirstInTagOrder) {
  // A pill whose box covers every germ at once still kills just one, the first by tag; the next
  // pill takes the next germ, and the stomach heals after the last.
  hugePill_ = std::make_unique<HugePill>();
  boot(2, {hugePill_->root()});
  const int count = static_cast<int>(germs().size());
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE("pill " + std::to_string(i + 1));
    frames(2);
    ASSERT_NE(germ(i), nullptr);
    EXPECT_LT(germ(i)->opacity(), 255) << "the first germ by tag is taken first";
    for (int later = i + 1; later < count; ++later) {
      ASSERT_NE(germ(later), nullptr);
      EXPECT_EQ(germ(later)->opacity(), 255) << "only one germ dies per pill";
    }
    wait(1.6);
  }
  EXPECT_EQ(effects(0, kKillSound), count);
  EXPECT_EQ(effects(0, kDropInSound), count);
}

TEST_F(StomachGame, GravityFollowsTheAccelerometerAtOnce) {
  struct Case {
    const char* name;
    std::optional<Vec2> reading;  // none: no reading yet
    Vec2 gravity;                 // m/s^2 the pill falls with
  };
  const Case cases[] = {
      {"before the first reading, straight down", std::nullopt, {0, -10}},
      {"upright", Vec2(0, -1), {0, -15}},
      {"on its side", Vec2(1, 0), {15, 0}},
      {"leaning up and left", Vec2(-0.5f, 0.4f), {-7.5f, 6}},
      {"lying flat", Vec2(0, 0), {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    if (c.reading) accel(c.reading->x, c.reading->y);
    Vec2 g = measuredPull(pill(), 5);
    EXPECT_NEAR(g.x, c.gravity.x, 0.1f + std::fabs(c.gravity.x) * 0.02f);
    EXPECT_NEAR(g.y, c.gravity.y, 0.1f + std::fabs(c.gravity.y) * 0.02f);
  }
}

TEST_F(StomachGame, TheLastKillHealsTheStomachOpensTheOutletAndBringsFood) {
  boot(3);
  const int count = static_cast<int>(germs().size());
  for (int i = 0; i + 1 < count; ++i) {
    treat(i);
    wait(1.6);
  }
  size_t since = mark();
  ASSERT_TRUE(
      leadUntilHeard(pill()->position(), {kGulletMouth, germ(count - 1)->position()}, kKillSound));
  up(pill() ? pill()->position() : kGulletMouth);
  Node* sick = tagged(Layer::kSickStomachTag);
  ASSERT_NE(sick, nullptr);
  // No new pill; 1.5 s after the kill the sick stomach fades out over a second, and the open
  // outlet, added then, waits 1.2 s before it fades in over half a second.
  wait(1.4);
  EXPECT_EQ(sick->opacity(), 255);
  EXPECT_FALSE(seen(kOutlet));
  wait(0.6);  // 2.0 s
  EXPECT_LT(sick->opacity(), 255);
  EXPECT_GT(sick->opacity(), 0);
  EXPECT_FALSE(seen(kOutlet)) << "still waiting";
  wait(0.9);  // 2.9 s
  EXPECT_EQ(sick->opacity(), 0);
  ASSERT_TRUE(seen(kOutlet));
  EXPECT_EQ(seen(kOutlet)->centre(), kOutletAt);
  EXPECT_EQ(pill(), nullptr);
  EXPECT_EQ(food(), nullptr);
  // The first food drops in 3 s after the kill, where the pills did, with their sound.
  wait(0.2);  // 3.1 s
  ASSERT_NE(food(), nullptr);
  EXPECT_NEAR(food()->position().x, kDropIn.x, 1);
  EXPECT_EQ(effects(since, kDropInSound), 1);
  wait(0.2);  // 3.3 s
  EXPECT_EQ(seen(kOutlet)->opacity, 255);
}

TEST_F(StomachGame, FoodPassesOnlyOnceDownTheOutletAndThePillNever) {
  struct Case {
    const char* name;
    float held;  // how low a finger holds the pill or the food in the outlet's pit
    bool passes;
  };
  const Case cases[] = {
      {"just above the outlet", kPassY + 20, false},
      {"down in the outlet", kPassY - 20, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootWithGermsAwayFrom({{560, 146}, {605, 274}});
    // While the germs are there, a pill held deep in the outlet is never swallowed.
    size_t since = mark();
    carry(pill()->position(), {kGulletMouth, {kOutletAt.x + 20, 250}, {kOutletAt.x + 20, c.held}},
          1.0, false);
    ASSERT_NE(pill(), nullptr);
    EXPECT_NEAR(pill()->position().y, c.held, 8);
    EXPECT_EQ(effects(since, kPassSound), 0);
    up(pill()->position());
    treatAll();
    since = mark();
    carry(food()->position(), {kGulletMouth, {kOutletAt.x, 250}, {kOutletAt.x, c.held}},
          c.passes ? 0.0 : 1.0, false);
    EXPECT_EQ(effects(since, kPassSound), c.passes ? 1 : 0);
    if (c.passes) {
      // It sinks 50 points as it shrinks and fades for half a second, then is gone.
      wait(0.6);
      EXPECT_EQ(food(), nullptr);
      EXPECT_EQ(effects(since, kPassSound), 1) << "a piece passes once";
    } else {
      ASSERT_NE(food(), nullptr);
      EXPECT_GT(food()->position().y, kPassY);
    }
    up({kOutletAt.x, c.held});
  }
}

TEST_F(StomachGame, EveryFoodDownTheOutletCompletesTheGame) {
  for (uint64_t seed : {1, 2, 5}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    boot(seed);
    treatAll();
    size_t since = mark();
    int foods = 0;
    while (food() && foods < 4) {
      ++foods;
      const std::string image = sprite(food())->imageName();
      EXPECT_EQ(image.rfind("NK_feeding_food", 0), 0u) << image;
      carry(food()->position(), {kGulletMouth, {kOutletAt.x, 250}, {kOutletAt.x, 100}}, 0.2);
      EXPECT_EQ(effects(since, kPassSound), foods);
      wait(0.5);
      EXPECT_EQ(food(), nullptr) << "gone down, and the next not yet there";
      wait(0.8);
      if (food()) {
        EXPECT_EQ(effects(since, kDropInSound), foods) << "the next food";
      }
    }
    EXPECT_GE(foods, 2);
    EXPECT_LE(foods, 3);
    // 1.5 s after the last, the completion: applause, the overlay, then the department screen.
    EXPECT_FALSE(overlays().empty());
    EXPECT_EQ(effects(since, kApplause), 1);
    wait(2.6);
    EXPECT_EQ(leaveReason(), kCompleted);
  }
}

TEST_F(StomachGame, HardShakingAndWildDragsNeverGetAnythingOutOfTheStomach) {
  struct Case {
    const char* name;
    bool feeding;  // the food, not a pill
    bool drag;     // a finger tugs it far outside the stomach while the device shakes
  };
  const Case cases[] = {
      {"a pill shaken", false, false},
      {"a pill tugged outside", false, true},
      {"food shaken", true, false},
      {"food tugged outside", true, true},
  };
  const std::vector<Vec2> shakes = {{3, 3}, {-3, -3}, {-3, 3}, {3, -3}, {0, 3}, {3, 0}, {-3, 0}};
  const std::vector<Vec2> tugs = {{1100, 600}, {40, 40}, {40, 620}, {1100, 30}, {589, -100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot(6);
    if (c.feeding) treatAll();
    auto moving = [&] { return c.feeding ? food() : pill(); };
    ASSERT_NE(moving(), nullptr);
    if (c.drag) {
      size_t since = mark();
      down(moving()->position());
      EXPECT_EQ(effects(since, kTouchInSound), 1) << "the finger took it";
    }
    for (int k = 0; k < 60 * 4 && moving(); ++k) {
      if (k % 4 == 0)
        host_->accel(shakes[k / 4 % shakes.size()].x, shakes[k / 4 % shakes.size()].y, 0);
      if (c.drag && k % 20 == 0) move(tugs[k / 20 % tugs.size()]);
      frames(1);
      Node* n = moving();
      if (!n) break;  // the pill burst on a germ, or the food passed
      Vec2 p = n->position();
      ASSERT_TRUE(inside(kInside, p))
          << "at (" << p.x << ", " << p.y << ") after " << k << " frames";
    }
  }
}

TEST_F(StomachGame, TheCoachFinishesByFingerAndByTiltAlone) {
  struct Case {
    NK_StomachTreatCoach::Steering steering;
    uint64_t seed;
    const char* name;
  };
  const Case cases[] = {
      {NK_StomachTreatCoach::Steering::Drag, 2, "by finger"},
      {NK_StomachTreatCoach::Steering::Tilt, 3, "by tilting"},
      {NK_StomachTreatCoach::Steering::Drag, 7, "by finger, another game"},
      {NK_StomachTreatCoach::Steering::Tilt, 8, "by tilting, another game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot(c.seed);
    NK_StomachTreatCoach coach(c.steering);
    size_t since = mark();
    playByCoach(coach);
    EXPECT_FALSE(overlays().empty());
    if (c.steering == NK_StomachTreatCoach::Steering::Tilt) {
      EXPECT_EQ(effects(since, kTouchInSound), 0) << "no finger touched";
    }
  }
}

}  // namespace
