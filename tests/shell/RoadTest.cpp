// SPDX-License-Identifier: MIT
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "GameManager.h"
#include "GameRegistry.h"
#include "LayerFactory.h"
#include "MiniGameLayer.h"
#include "ShellTest.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "core/Transition.h"
#include "scene/Node.h"

using namespace rex;
using nlohmann::json;

namespace {

// A mini-game of the test's own, in the shared frame; it is in no table of the game.
class ProbeGameLayer : public MiniGame<ProbeGameLayer> {
 public:
  static inline const GameEntry kRow{.className = "ProbeGameLayer", .frame = {.backButtonTag = 17}};

  ProbeGameLayer() : MiniGame(kRow) {}
  void onEnter() override {
    MiniGameLayer::onEnter();
    addBackButton();
    setTouchEnabled(true);
  }
  void onTouchesBegan(const std::vector<Touch*>& touches) override {
    if (!touches.empty()) touchEndsAtBackButton(touches.front()->location());
  }
};

class Road : public ShellTest {
 protected:
  void startProbe() {
    Director::instance().replaceScene(TransitionCrossFade::create(0.5f, ProbeGameLayer::scene()));
    frames(1);
    settle();
    ASSERT_EQ(running(), "ProbeGameLayer");
  }
  ProbeGameLayer* probe() { return dynamic_cast<ProbeGameLayer*>(layer()); }
};

TEST_F(Road, FromTheTitleThroughADepartmentAndItsGamesAndBack) {
  boot();
  toTitle();
  toCorridor();
  tap(byTags({101, 103}));
  wait(3.6);
  ASSERT_EQ(running(), "YK_MainLayer");
  wait(3.5);

  // The first treatment: into its game if it is in the build (and out again with the back key),
  // else the screen stays as it is.
  const GameEntry* filling = GameRegistry::find(1, 1);
  size_t at = mark();
  tap(byTags({102}));
  wait(0.5);
  if (filling->scene) {
    ASSERT_EQ(scenesSince(at), std::vector<std::string>{filling->className});
    settle();
    back();
    wait(1);
  } else {
    EXPECT_TRUE(scenesSince(at).empty());
    EXPECT_TRUE(loggedSince(at, "YK_FilingLayer"));
  }
  ASSERT_EQ(running(), "YK_MainLayer");

  // Leaving a game: back to the department, which skips the wince and raises its buttons at 2 s.
  startProbe();
  at = mark();
  back();
  wait(0.6);
  ASSERT_EQ(running(), "YK_MainLayer");
  wait(2.0);
  EXPECT_NE(byTags({102}), nullptr);
  EXPECT_EQ(effectsSince(at, "mp3/YK_pain_sound.mp3"), 0);

  // Completing a game: applause, the overlay above the game, and back 2.5 s later.
  startProbe();
  at = mark();
  probe()->gameCompleted();
  frames(1);
  EXPECT_EQ(effectsSince(at, "mp3/sound_guzhang.mp3"), 1);
  EXPECT_EQ(effectsSince(at, "mp3/sound_completed.mp3"), 1);
  Node* overlay = byClass("CompletedLayer");
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->localZOrder(), 100);
  wait(2.4);
  EXPECT_TRUE(scenesSince(at).empty());
  wait(0.2);
  ASSERT_EQ(scenesSince(at), std::vector<std::string>{"YK_MainLayer"});
  settle();
  EXPECT_EQ(GameManager::shareGameManger()->gameIndex(), 1);

  at = mark();
  back();
  wait(1);
  back();
  wait(1);
  EXPECT_EQ(scenesSince(at), (std::vector<std::string>{"SecondScene", "HelloWorld"}));
  // Only the door changes the screen without a fade; the splash fades into the title.
  std::vector<std::string> departments;
  for (const json& e : events("scene")) {
    const std::string how = e["transition"].is_null() ? "none" : e["transition"].get<std::string>();
    if (e["to"] == "YK_MainLayer") departments.push_back(how);
    if (e["to"] == "HelloWorld" && departments.empty()) {
      EXPECT_EQ(how, "Fade");
    }
  }
  ASSERT_GE(departments.size(), 3u);
  EXPECT_EQ(departments.front(), "none");
  EXPECT_EQ(std::count(departments.begin(), departments.end(), "CrossFade"),
            std::ptrdiff_t(departments.size() - 1));
}

TEST(GameUtilities, ShuffleVisitsEveryPlacementAndLeavesShortListsAlone) {
  for (size_t n : {0u, 1u}) {
    std::vector<int> items(n, 7);
    MiniGameLayer::randomlySort(items);
    EXPECT_EQ(items, std::vector<int>(n, 7));
  }
  setRandomSource(std::make_unique<SeededRandom>(3));
  std::set<std::pair<int, size_t>> seen;  // (item, position)
  int unchanged = 0;
  for (int round = 0; round < 400; ++round) {
    std::vector<int> items{0, 1, 2, 3};
    MiniGameLayer::randomlySort(items);
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2, 3}));
    for (size_t at = 0; at < items.size(); ++at) seen.insert({items[at], at});
    unchanged += items == std::vector<int>{0, 1, 2, 3};
  }
  setRandomSource(std::make_unique<SystemRandom>());
  EXPECT_EQ(seen.size(), 16u);
  EXPECT_GT(unchanged, 0);  // every draw may keep an item in its place
}

TEST(GameUtilities, PupilLooksTenPointsFromItsRestTowardsTheTouch) {
  struct Case {
    Vec2 pupilAt, rest, touch, expected;
  };
  const Case cases[] = {
      {{100, 100}, {100, 100}, {100, 100}, {100, 100}},  // on the rest itself: stays
      {{106, 108}, {100, 100}, {100, 100}, {106, 108}},
      {{100, 100}, {100, 100}, {130, 140}, {106, 108}},
      {{106, 108}, {100, 100}, {130, 140}, {106, 108}},  // a moved pupil looks the same way
      // A finger just beside a moved pupil: it stays in its eye, 10 from its rest.
      {{106, 108}, {100, 100}, {106.6f, 108.8f}, {106, 108}},
      {{94, 108}, {100, 100}, {103, 104}, {106, 108}},
  };
  for (const Case& c : cases) {
    auto pupil = Node::create();
    pupil->setPosition(c.pupilAt);
    MiniGameLayer::eyeMove1(c.touch, pupil, c.rest);
    EXPECT_NEAR(pupil->position().x, c.expected.x, 1e-4);
    EXPECT_NEAR(pupil->position().y, c.expected.y, 1e-4);
  }
  // Wherever the finger goes, after wherever the pupil was, it never leaves its eye.
  const Vec2 rest(500, 400);
  auto pupil = Node::create();
  pupil->setPosition(rest);
  for (float x = 380; x <= 620; x += 7.5f)
    for (float y = 300; y <= 500; y += 6.5f) {
      MiniGameLayer::eyeMove1({x, y}, pupil, rest);
      ASSERT_LE(pupil->position().distance(rest), 10.001f) << x << ", " << y;
    }
}

}  // namespace
