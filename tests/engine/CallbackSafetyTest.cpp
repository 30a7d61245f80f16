// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>

#include "EngineFixture.h"
#include "actions/Actions.h"
#include "core/TransitionCrossFade.h"

namespace rex::test {
namespace {

// Sets a flag when it is destroyed.
class Watched : public Node {
 public:
  explicit Watched(bool* gone) : gone_(gone) {}
  ~Watched() override { *gone_ = true; }

 private:
  bool* gone_;
};

struct CallbackCase {
  const char* name;
  // What the call-back inside the node's own sequence does to it.
  std::function<void(Node* node, Action* sequence)> act;
  bool laterCallBackRuns;  // the sequence's next call-back, in the same frame
  bool nodeSurvives;       // while the test keeps no reference
};

const CallbackCase kCases[] = {
    {"removes the node with clean-up", [](Node* n, Action*) { n->removeFromParent(); }, false,
     false},
    // Off the stage its actions wait, from the next frame on.
    {"removes the node without clean-up", [](Node* n, Action*) { n->removeFromParent(false); },
     true, false},
    {"stops every action of the node", [](Node* n, Action*) { n->stopAllActions(); }, false, true},
    {"stops its own sequence", [](Node* n, Action* seq) { n->stopAction(seq); }, false, true},
    {"replaces the scene",
     [](Node*, Action*) { Director::instance().replaceScene(Scene::create()); }, true, false},
    {"replaces the scene with a transition",
     [](Node*, Action*) {
       Director::instance().replaceScene(TransitionCrossFade::create(0.5f, Scene::create()));
     },
     true, false},
};

class CallbackInsideItsOwnAction : public EngineTest,
                                   public ::testing::WithParamInterface<CallbackCase> {};

TEST_P(CallbackInsideItsOwnAction, IsSafeAndEndsTheSequenceWhereItShould) {
  const CallbackCase& c = GetParam();
  bool gone = false;
  int after = 0;
  Action* sequence = nullptr;
  Node* raw = nullptr;
  {
    auto scene = runScene();
    auto node = makeRef<Watched>(&gone);
    scene->addChild(node);
    raw = node.get();
    sequence = node->runAction(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { c.act(raw, sequence); }),
                          CallFunc::create([&] { ++after; }), MoveBy::create(1, {10, 0})}));
  }
  // One long frame reaches both call-backs at once: the second must see what the first did.
  frames(1, 0.5f);
  EXPECT_EQ(after, c.laterCallBackRuns ? 1 : 0);
  frames(40);  // a replacement's transition, if any, runs out
  EXPECT_EQ(gone, !c.nodeSurvives);
  director().reset();
  EXPECT_TRUE(gone);
  EXPECT_EQ(leakedObjects(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CallbackInsideItsOwnAction, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST_F(EngineTest, ACallBackMayRunNewActionsOnItsNodeFromTheNextFrame) {
  auto scene = runScene();
  auto node = Node::create();
  scene->addChild(node);
  node->runAction(Sequence::create({CallFunc::create([&] {
    node->stopAllActions();
    node->runAction(MoveBy::create(0.5f, {30, 0}));
  })}));
  frames(1, 0.25f);
  EXPECT_EQ(node->position(), Vec2(0, 0));
  EXPECT_EQ(node->numberOfRunningActions(), 1);
  frames(2, 0.25f);
  EXPECT_EQ(node->position(), Vec2(30, 0));
}

TEST_F(EngineTest, ASiblingRemovedByACallBackIsNotSteppedAgain) {
  auto scene = runScene();
  auto first = Node::create();
  auto second = Node::create();
  scene->addChild(first);
  scene->addChild(second);
  int secondSteps = 0;
  Node* victim = second.get();
  // The first node's action is stepped first: it got its action first.
  first->runAction(CallFunc::create([victim] { victim->removeFromParent(); }));
  second->runAction(RepeatForever::create(
      Sequence::create({CallFunc::create([&] { ++secondSteps; }), DelayTime::create(0.01f)})));
  second = nullptr;  // the scene holds it
  frames(3);
  EXPECT_EQ(secondSteps, 0);
  EXPECT_EQ(leakedObjects(), 2);  // the scene and the first node
}

}  // namespace
}  // namespace rex::test
