// SPDX-License-Identifier: MIT
// The hint hand on the corridor and on a department screen: after eight quiet seconds it taps a
// door or a game button that leads somewhere.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "AppDelegate.h"
#include "GameManager.h"
#include "GameRegistry.h"
#include "SecondScene.h"
#include "YK_MainLayer.h"
#include "coach/HintHand.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "headless/HeadlessHost.h"

using namespace rex;

namespace {

constexpr int kBackFromAGame = 2;  // the buttons rise 2 s after the screen opens
// The tap's hand has faded in and come to its point this long after the hint starts.
constexpr double kOnItsPoint = 0.8;

class StraightToScreen : public AppDelegate {
 public:
  explicit StraightToScreen(std::function<RefPtr<Scene>()> scene) : scene_(std::move(scene)) {}
  bool applicationDidFinishLaunching() override {
    Director& director = Director::instance();
    if (GLView* view = director.glView())
      view->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::NoBorder);
    director.setAnimationInterval(1.0 / 60);
    director.runWithScene(scene_());
    return true;
  }

 private:
  std::function<RefPtr<Scene>()> scene_;
};

class ShellHint : public ::testing::Test {
 protected:
  void TearDown() override { host_.reset(); }
  void frames(int n) { host_->frames(n); }
  void wait(double s) { host_->wait(s); }
  void boot(std::function<RefPtr<Scene>()> scene) {
    host_.reset();
    HeadlessOptions options;
    options.resourceRoots = {REX_RESOURCE_DIR};
    options.delegate = [scene] { return std::make_unique<StraightToScreen>(scene); };
    host_ = std::make_unique<HeadlessHost>(options);
    frames(1);
  }
  // The fingertip of the hint hand, while it shows.
  std::optional<Vec2> fingertip() const {
    for (Node* n : host_->findByImage("Coach_hand.png")) {
      if (n->isVisible() && n->opacity() > 0) return n->position();
    }
    return std::nullopt;
  }
  static Rect boxOf(const Node* n) {
    return n->nodeToWorldTransform().applyToRect(
        Rect(0, 0, n->contentSize().width, n->contentSize().height));
  }

  std::unique_ptr<HeadlessHost> host_;
};

// Every department: the first button whose game is built, or no hint where none is.
TEST_F(ShellHint, ADepartmentPointsAtTheButtonOfABuiltGame) {
  for (int department = 1; department <= GameRegistry::kDepartmentCount; ++department) {
    SCOPED_TRACE("department " + std::to_string(department));
    int button = -1;  // 0-based
    for (int n = GameRegistry::gameCount(department); n >= 1; --n) {
      const GameEntry* game = GameRegistry::find(department, n);
      if (game && game->built()) button = n - 1;
    }
    GameManager::shareGameManger()->setGameIndex(department);
    boot([] { return YK_MainLayer::sceneWithID(kBackFromAGame); });
    wait(HintHand::kScreenIdleSeconds - 0.1);
    EXPECT_FALSE(fingertip());
    wait(0.1 + kOnItsPoint);
    if (button < 0) {
      EXPECT_FALSE(fingertip());
      continue;
    }
    ASSERT_TRUE(fingertip());
    Node* pointed = host_->findByTagPath({YK_MainLayer::kFirstButtonTag + button});
    ASSERT_NE(pointed, nullptr);
    EXPECT_TRUE(boxOf(pointed).containsPoint(*fingertip()));
  }
}

TEST_F(ShellHint, TheCorridorPointsAtTheDoorOfADepartmentWithABuiltGame) {
  boot([] { return SecondScene::scene(); });
  wait(HintHand::kScreenIdleSeconds - 0.1);
  EXPECT_FALSE(fingertip());
  wait(0.1 + kOnItsPoint);
  ASSERT_TRUE(fingertip());
  int pointedAt = 0;
  for (int n = 1; n <= SecondScene::kRoomCount; ++n) {
    Node* door =
        host_->findByTagPath({SecondScene::kOverlayTag, SecondScene::kFirstRoomTag + n - 1});
    ASSERT_NE(door, nullptr);
    if (boxOf(door).containsPoint(*fingertip())) pointedAt = n;
  }
  ASSERT_NE(pointedAt, 0);
  EXPECT_TRUE(GameRegistry::hasBuiltGame(pointedAt)) << "door " << pointedAt;
}

}  // namespace
