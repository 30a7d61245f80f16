// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "actions/ActionInterval.h"
#include "scene/Node.h"

namespace rex::test {
namespace {

// Records its life-cycle calls into a shared log, with its name.
class Recorder : public Node {
 public:
  // The log is borrowed, not owned, and must outlive the node, since later life-cycle calls still
  // write to it.
  Recorder(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
  // As in the other overrides, the entry is written before the base call, so a parent's line
  // precedes those of the children that the base call reaches.
  void onEnter() override {
    log_->push_back(name_ + ".enter");
    Node::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    log_->push_back(name_ + ".entered");
    Node::onEnterTransitionDidFinish();
  }
  void onExitTransitionDidStart() override {
    log_->push_back(name_ + ".leaving");
    Node::onExitTransitionDidStart();
  }
  void onExit() override {
    log_->push_back(name_ + ".exit");
    Node::onExit();
  }
  void cleanup() override {
    log_->push_back(name_ + ".cleanup");
    Node::cleanup();
  }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

using Log = std::vector<std::string>;

TEST_F(EngineTest, ANodeJoinsAndLeavesTheStageWithItsChildren) {
  // Declared before the nodes so that it is destroyed after them.
  Log log;
  auto scene = runScene();
  auto parent = makeRef<Recorder>("parent", &log);
  // The parent is not on the stage yet, so this adds nothing to the log; both nodes enter when the
  // parent joins the scene.
  parent->addChild(makeRef<Recorder>("child", &log));
  scene->addChild(parent);
  EXPECT_EQ(log, (Log{"parent.enter", "child.enter", "parent.entered", "child.entered"}));
  EXPECT_TRUE(parent->children().front()->isRunning());

  log.clear();
  parent->removeFromParent();
  // Each phase goes through the whole subtree before the next begins: the child hears that it is
  // leaving before the parent exits.
  EXPECT_EQ(log, (Log{"parent.leaving", "child.leaving", "parent.exit", "child.exit",
                      "parent.cleanup", "child.cleanup"}));
  EXPECT_FALSE(parent->isRunning());
}

TEST_F(EngineTest, ActionsAndTimersWaitOffStageAndStopWithCleanup) {
  auto scene = runScene();
  auto node = Node::create();
  int ticks = 0;
  node->schedule([&](float) { ++ticks; }, "tick");
  // 60 units in one second is one unit per default frame, so x counts the frames the action has
  // run.
  node->runAction(MoveBy::create(1, {60, 0}));
  frames(10);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(node->position(), Vec2(0, 0));

  scene->addChild(node);
  frames(30);
  EXPECT_EQ(ticks, 30);
  EXPECT_NEAR(node->position().x, 30, 1e-3);

  // Off the stage without clean-up: everything holds, and goes on when it comes back.
  node->removeFromParent(false);
  frames(10);
  EXPECT_EQ(ticks, 30);
  EXPECT_NEAR(node->position().x, 30, 1e-3);
  scene->addChild(node);
  frames(10);
  EXPECT_EQ(ticks, 40);
  EXPECT_NEAR(node->position().x, 40, 1e-3);

  // Without an argument the removal also cleans up. The action and the timer are dropped rather
  // than paused, so joining the scene again resumes neither.
  node->removeFromParent();
  EXPECT_EQ(node->numberOfRunningActions(), 0);
  EXPECT_FALSE(node->isScheduled("tick"));
  scene->addChild(node);
  frames(10);
  EXPECT_EQ(ticks, 40);
  EXPECT_NEAR(node->position().x, 40, 1e-3);
}

TEST_F(EngineTest, ATearDownStopsTheActionsOfEveryNodeOffTheStage) {
  // Made and never shown, or taken off the stage without clean-up: their actions wait.
  std::vector<RefPtr<Node>> waiting;
  for (int i = 0; i < 3; ++i) {
    waiting.push_back(Node::create());
    waiting.back()->runAction(MoveBy::create(1, {60, 0}));
  }
  // The vector still owns the nodes here, so they outlive the reset and their action counts can be
  // read afterwards.
  director().reset();
  for (auto& node : waiting) EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(EngineTest, AChildOfAnotherParentIsNotTakenAway) {
  auto a = Node::create();
  auto b = Node::create();
  auto child = Node::create();
  a->addChild(child);
  // The second add is refused: the child keeps its first parent, the new one gains nothing, and
  // one log line is written.
  b->addChild(child);
  EXPECT_EQ(child->parent(), a.get());
  EXPECT_TRUE(b->children().empty());
  EXPECT_EQ(logs_.size(), 1u);
}

}  // namespace
}  // namespace rex::test
