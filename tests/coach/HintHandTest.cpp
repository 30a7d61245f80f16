// SPDX-License-Identifier: MIT
// The hint hand in a mini-game: when it comes, where it points, what makes it go, and that the
// game ends the same with it as without it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventTrail.h"
#include "GameRegistry.h"
#include "GameTest.h"
#include "MiniGameLayer.h"
#include "TJ/TJ_HeightCoach.h"
#include "TJ/TJ_HeightLayer.h"
#include "autoplay/Pilot.h"
#include "coach/HintHand.h"
#include "core/Director.h"
#include "core/Transition.h"
#include "scene/Sprite.h"

using namespace rex;
using namespace rex::autoplay;

namespace {

const GameEntry& heightGame() {
  return *GameRegistry::findClass("TJ_HeightLayer");
}
constexpr double kFrame = 1.0 / 60;
const Vec2 kAside(1000, 600);  // a touch on nothing the game takes

class HintHandInAGame : public gametest::GameTest {
 protected:
  void SetUp() override {
    Boot options;
    options.seed = 4;
    boot(heightGame(), options);
    ASSERT_NE(hint(), nullptr);
  }

  HintHand* hint() const {
    auto found = host_->findNodes([](Node& n) { return dynamic_cast<HintHand*>(&n) != nullptr; });
    return found.empty() ? nullptr : static_cast<HintHand*>(found.front());
  }
  Sprite* hand() const {
    for (const RefPtr<Node>& child : hint()->children()) {
      if (child->imageName() == "Coach_hand.png") return static_cast<Sprite*>(child.get());
    }
    return nullptr;
  }
  bool handShown() const {
    return hint() && hand() && hand()->isVisible() && hand()->opacity() > 0;
  }
  Vec2 dinosaur() const { return host_->findByTagPath({TJ_HeightLayer::kDinosaurTag})->position(); }
  // Up to just before (or just after) the hint's time since the last touch, counted from now.
  void quietFor(double seconds) { wait(seconds - kFrame / 2); }
};

TEST_F(HintHandInAGame, ComesAfterFiveQuietSecondsAndNotBefore) {
  quietFor(HintHand::kGameIdleSeconds - 2 * kFrame);
  EXPECT_FALSE(hint()->showing());
  EXPECT_FALSE(handShown());
  frames(3);
  EXPECT_TRUE(hint()->showing());
  wait(0.35);  // it has faded in
  EXPECT_TRUE(handShown());
}

// The coach's first gesture: the dinosaur dragged to the stand. The hand presses where the
// dinosaur is and slides right, the way the dinosaur must go.
TEST_F(HintHandInAGame, PressesWhereTheCoachSaysAndSlidesAlongItsPath) {
  Vec2 from = dinosaur();
  quietFor(HintHand::kGameIdleSeconds + 0.4);
  ASSERT_TRUE(handShown());
  EXPECT_NEAR(hand()->position().x, from.x, 1);
  EXPECT_NEAR(hand()->position().y, from.y, 1);
  wait(1.0);
  EXPECT_GT(hand()->position().x, from.x + 100);
  EXPECT_NEAR(hand()->position().y, from.y, 1);
  EXPECT_EQ(dinosaur(), from) << "the hand moves nothing of the game";
}

TEST_F(HintHandInAGame, PlaysAgainEveryFewSecondsUntilATouch) {
  quietFor(HintHand::kGameIdleSeconds + 0.4);
  ASSERT_TRUE(handShown());
  int plays = 0;
  bool was = true;
  for (int i = 0; i < 12 * 60; ++i) {
    frames(1);
    bool now = handShown();
    plays += now && !was;
    was = now;
  }
  EXPECT_GE(plays, 2);
}

// Whatever the touch, the hand goes at the next frame and the count starts again from it.
TEST_F(HintHandInAGame, AnyTouchHidesItAtOnceAndRestartsTheCount) {
  struct Case {
    const char* what;
    bool sameFrame;  // down and up dispatched in one frame
  };
  for (Case c : {Case{"a touch held and lifted", false}, Case{"a tap within one frame", true}}) {
    SCOPED_TRACE(c.what);
    host_->tap(kAside);
    quietFor(HintHand::kGameIdleSeconds + 0.5);
    ASSERT_TRUE(handShown());
    host_->touchDown(kAside);
    if (c.sameFrame) host_->touchUp(kAside);
    frames(1);
    EXPECT_FALSE(handShown());
    EXPECT_FALSE(hint()->showing());
    if (!c.sameFrame) {
      wait(HintHand::kGameIdleSeconds + 1);  // held: no hint however long
      EXPECT_FALSE(hint()->showing());
      up(kAside);
    }
    quietFor(HintHand::kGameIdleSeconds - 2 * kFrame);
    EXPECT_FALSE(hint()->showing());
    frames(3);
    EXPECT_TRUE(hint()->showing());
  }
}

// While the game cannot be played the quiet time does not count, and the overlay sends the hand
// away at once.
TEST_F(HintHandInAGame, NeverWhileTouchesAreOffNorOverTheOverlay) {
  auto* game = static_cast<MiniGameLayer*>(host_->runningLayer());
  game->setTouchEnabled(false);  // as while a scripted animation runs
  wait(HintHand::kGameIdleSeconds + 1);
  EXPECT_FALSE(hint()->showing());
  game->setTouchEnabled(true);

  quietFor(HintHand::kGameIdleSeconds + 0.5);
  ASSERT_TRUE(handShown());
  game->gameCompleted();
  frames(1);
  EXPECT_FALSE(handShown());
  for (int i = 0; i < 150; ++i) {  // the overlay's 2.5 s, then the cross-fade out
    frames(1);
    ASSERT_FALSE(handShown());
  }
}

TEST_F(HintHandInAGame, NeverDuringATransition) {
  // A long cross-fade into a fresh game: the quiet time counts from its end.
  Director::instance().replaceScene(TransitionCrossFade::create(8, TJ_HeightLayer::scene()));
  frames(2);
  for (int i = 0; i < 8 * 60 - 4; ++i) {
    frames(1);
    HintHand* h = hint();
    ASSERT_TRUE(!h || !h->showing()) << "at " << i << " frames into the transition";
  }
  frames(4);
  ASSERT_FALSE(host_->isTransitioning());
  quietFor(HintHand::kGameIdleSeconds - 2 * kFrame);
  EXPECT_FALSE(hint()->showing());
  frames(3);
  EXPECT_TRUE(hint()->showing());
}

// In the maze the child plays by tilting: a reading that has moved sends the tablet away and
// starts the count again; a hand's jitter does not.
TEST(HintHandInATiltGame, ATiltHidesItAndAJitterDoesNot) {
  struct Case {
    const char* what;
    float x;
    bool hides;
  };
  for (Case c : {Case{"a jitter", 0.05f, false}, Case{"a tilt", 0.6f, true}}) {
    SCOPED_TRACE(c.what);
    HeadlessOptions options;
    options.startGame = "NEK_MazeLayer";
    HeadlessHost host(options);
    host.frames(1);
    auto shown = [&host] {
      for (Node* n : host.findByImage("Coach_tablet.png"))
        if (n->isVisible() && n->opacity() > 0) return true;
      return false;
    };
    host.wait(HintHand::kGameIdleSeconds + 0.5);
    ASSERT_TRUE(shown());
    host.accel(c.x, 0, -1);
    host.frames(1);
    EXPECT_EQ(shown(), !c.hides);
  }
}

// What the game did: every effect in order, the screens it went to and what its last frame
// showed before the overlay came.
struct Outcome {
  std::vector<std::string> effects;
  std::vector<std::string> scenes;
  std::vector<std::string> finalImages;
  bool hintShown = false;
};

// Plays the height game by its coach, resting `pause` seconds after the first gesture.
Script playByCoach(Pilot& pilot, double pause) {
  TJ_HeightCoach coach;
  bool rested = false;
  for (;;) {
    Sight sight = pilot.look();
    if (sight.hasClass("CompletedLayer")) co_return;
    std::optional<Gesture> gesture = coach.next(sight);
    if (!gesture) {
      co_await pilot.frame();
      continue;
    }
    co_await pilot.perform(*gesture);
    if (!rested) co_await pilot.seconds(pause);
    rested = true;
  }
}

Outcome play(double pause) {
  HeadlessOptions options;
  options.resourceRoots = {REX_RESOURCE_DIR};
  options.seed = 6;
  options.startGame = "TJ_HeightLayer";
  HeadlessHost host(options);
  Outcome out;
  gametest::EventTrail trail;
  {
    Pilot pilot;
    pilot.start(playByCoach(pilot, pause));
    for (int i = 0; i < 60 * 60 && !pilot.finished(); ++i) {
      host.frames(1);
      for (Node* n : host.findNodes([](Node& n) { return dynamic_cast<HintHand*>(&n); }))
        out.hintShown = out.hintShown || static_cast<HintHand*>(n)->showing();
    }
    EXPECT_TRUE(pilot.finished());
    EXPECT_EQ(pilot.failure(), "");
  }
  Sight last = Sight::ofRunningScene();
  for (const Thing& t : last.things())
    if (!t.image.empty())
      out.finalImages.push_back(t.image + " " + std::to_string(t.box.midX()) + "," +
                                std::to_string(t.box.midY()));
  host.wait(3.5);
  out.effects = trail.effectsPlayed(host, 0);
  out.scenes = trail.scenes(host, 0);
  return out;
}

TEST(HintHandOutcome, AGamePlayedWithAnIdlePauseEndsAsOneWithout) {
  Outcome straight = play(0);
  Outcome paused = play(HintHand::kGameIdleSeconds + 4);
  EXPECT_FALSE(straight.hintShown);
  EXPECT_TRUE(paused.hintShown);
  EXPECT_EQ(paused.effects, straight.effects);
  EXPECT_EQ(paused.scenes, straight.scenes);
  EXPECT_EQ(paused.finalImages, straight.finalImages);
  EXPECT_FALSE(straight.scenes.empty()) << "the game completed and went back";
}

}  // namespace
