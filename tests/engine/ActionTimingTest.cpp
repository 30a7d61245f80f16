// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "EngineFixture.h"
#include "actions/Actions.h"
#include "scene/Animation.h"
#include "scene/Sprite.h"

namespace rex::test {
namespace {

// Steps actions on a single node with frames of a chosen length and compares what happened with
// hand-worked values. Most sequence tests go through run(), which turns each frame into a line of
// text: the node's position, then the call-backs that noted themselves through call() in that
// frame. The easing and tween tests read the node's numbers directly instead. Because frame
// lengths rarely match step lengths, the expected lines show where left-over time goes.
std::string fmt(const char* f, double a, double b) {
  char buf[64];
  std::snprintf(buf, sizeof buf, f, a, b);
  return buf;
}

// One line per frame: the node's position, then any call-back that ran in that frame.
class ActionTrace : public EngineTest {
 public:
  // Notes the position at the moment of the call, not at the end of the frame. A line "60,40
  // A@60,0" thus proves that A ran before the later move touched the node.
  void call(const char* name) {
    pending_ +=
        std::string(" ") + name + fmt("@%.0f,%.0f", node_->position().x, node_->position().y);
  }

 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene_ = runScene();
    node_ = Node::create();
    scene_->addChild(node_);
  }
  // Runs n frames of dt seconds and gives one line for each. The notes are cleared after every
  // frame, so a call-back shows up only in the line of the frame that ran it.
  std::vector<std::string> run(int n, float dt) {
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) {
      frames(1, dt);
      lines.push_back(fmt("%.0f,%.0f", node_->position().x, node_->position().y) + pending_ +
                      (alsoRotation_ ? fmt(" r%.1f", node_->rotation(), 0) : ""));
      pending_.clear();
    }
    return lines;
  }
  RefPtr<Scene> scene_;
  RefPtr<Node> node_;
  std::string pending_;
  // Adds the rotation to the end of each line, as " r22.5"; off by default so that the other
  // tests' lines stay short.
  bool alsoRotation_ = false;
};

using Lines = std::vector<std::string>;

// One second in all: A is due at 0.5 s, B at 0.75 s, and the last move ends at 1 s. The call-backs
// take no time themselves.
RefPtr<Sequence> moveCallWaitCallMove(ActionTrace* t) {
  return Sequence::create({MoveBy::create(0.5f, {60, 0}), CallFunc::create([t] { t->call("A"); }),
                           DelayTime::create(0.25f), CallFunc::create([t] { t->call("B"); }),
                           MoveBy::create(0.25f, {0, 40})});
}

TEST_F(ActionTrace, ASequenceRunsEachStepAtItsPointInTime) {
  node_->runAction(moveCallWaitCallMove(this));
  // Eight frames of 0.125 s fill the second exactly; the ninth shows that the node then stays
  // where it is.
  EXPECT_EQ(run(9, 0.125f), (Lines{"15,0", "30,0", "45,0", "60,0 A@60,0", "60,0", "60,0 B@60,0",
                                   "60,20", "60,40", "60,40"}));
  EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(ActionTrace, TimePastAStepGoesToTheNextOne) {
  node_->runAction(moveCallWaitCallMove(this));
  // 0.3 s frames: the second frame ends the move 0.1 s in; the third ends the wait 0.15 s in,
  // so the last move is 60 % done.
  EXPECT_EQ(run(4, 0.3f), (Lines{"36,0", "60,0 A@60,0", "60,24 B@60,0", "60,40"}));
}

TEST_F(ActionTrace, OneLongFrameRunsEveryCallBackInOrderWithTheStateOfItsTime) {
  node_->runAction(moveCallWaitCallMove(this));
  // The frame is twice as long as the sequence. Both call-backs still see (60, 0), since the last
  // move has not begun at their time, though the node ends the frame at (60, 40).
  EXPECT_EQ(run(1, 2.0f), (Lines{"60,40 A@60,0 B@60,0"}));
}

TEST_F(ActionTrace, EachStepStartsFromWhereThePreviousLeftTheNode) {
  // MoveTo takes its start when its turn comes, not when the sequence is made.
  node_->runAction(
      Sequence::create({MoveTo::create(0.25f, {100, 0}), MoveTo::create(0.25f, {100, 100}),
                        MoveBy::create(0.25f, {-100, 0})}));
  // The third frame tells the two apart: a start taken from the node's turn gives (100, 50), while
  // a start of (0, 0) kept from creation would give (50, 50).
  EXPECT_EQ(run(6, 0.125f), (Lines{"50,0", "100,0", "100,50", "100,100", "50,100", "0,100"}));
}

TEST_F(ActionTrace, ASpawnEndsEachPartAtItsOwnTime) {
  node_->runAction(Spawn::create(
      {MoveBy::create(1, {80, 0}),
       Sequence::create({DelayTime::create(0.25f), CallFunc::create([this] { call("C"); })}),
       RotateBy::create(0.5f, 90)}));
  // Rotation ends at 0.5 s, after four frames of 22.5 degrees, and must hold at 90 while the move
  // goes on. The spawn itself lasts as long as its longest part, 1 s.
  alsoRotation_ = true;
  EXPECT_EQ(run(9, 0.125f),
            (Lines{"10,0 r22.5", "20,0 C@20,0 r45.0", "30,0 r67.5", "40,0 r90.0", "50,0 r90.0",
                   "60,0 r90.0", "70,0 r90.0", "80,0 r90.0", "80,0 r90.0"}));
  EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(ActionTrace, RepeatRoundsCarryTheTimeLeftOver) {
  node_->runAction(Repeat::create(MoveBy::create(0.25f, {10, 0}), 3));
  // After two frames, 0.4 s, one round is done and the second is 0.15 s in: 10 + 10 * 0.15 / 0.25
  // = 16. Three rounds end at 0.75 s, so the fourth frame stops at 30.
  EXPECT_EQ(run(5, 0.2f), (Lines{"8,0", "16,0", "24,0", "30,0", "30,0"}));
}

TEST_F(ActionTrace, RepeatForeverKeepsTheBeatOverUnevenFrames) {
  int rounds = 0;
  node_->runAction(RepeatForever::create(
      Sequence::create({MoveBy::create(0.25f, {10, 0}), CallFunc::create([&] { ++rounds; })})));
  // No round ends on a frame before the last one here. If left-over time were dropped, each round
  // would take two frames and only two would fit.
  run(5, 0.2f);  // 1 s: four whole rounds
  EXPECT_EQ(rounds, 4);
  EXPECT_NEAR(node_->position().x, 40, 1e-3);
  run(15, 0.2f);  // 4 s in all
  EXPECT_EQ(rounds, 16);
  EXPECT_NEAR(node_->position().x, 160, 1e-3);
}

// The maker is a plain function pointer, so the lambdas in the table can't capture anything.
struct EaseCase {
  const char* name;
  RefPtr<ActionInterval> (*make)(RefPtr<ActionInterval>);
  float quarter, threeQuarters;  // progress at a quarter and three quarters of the time
};

// With a rate of 2, "in" squares the time (0.25 gives 0.0625) and "out" takes its root (0.25 gives
// 0.5). "In-out" does the squaring on each half: 0.25 is half of the first half, so 0.5 * 0.5 *
// 0.5 = 0.125.
const EaseCase kEaseCases[] = {
    {"in", [](RefPtr<ActionInterval> a) -> RefPtr<ActionInterval> { return EaseIn::create(a, 2); },
     0.0625f, 0.5625f},
    {"out",
     [](RefPtr<ActionInterval> a) -> RefPtr<ActionInterval> { return EaseOut::create(a, 2); }, 0.5f,
     0.8660254f},
    {"in-out",
     [](RefPtr<ActionInterval> a) -> RefPtr<ActionInterval> { return EaseInOut::create(a, 2); },
     0.125f, 0.875f},
};

TEST_F(ActionTrace, EasingReshapesProgressAndKeepsBothEnds) {
  for (const EaseCase& c : kEaseCases) {
    SCOPED_TRACE(c.name);
    // The node is shared by the cases, so each must start again from zero for its position to read
    // as progress.
    node_->setPosition(0, 0);
    node_->runAction(c.make(MoveBy::create(1, {100, 0})));
    frames(1, 0.25f);
    EXPECT_NEAR(node_->position().x, 100 * c.quarter, 1e-3);
    frames(2, 0.25f);
    EXPECT_NEAR(node_->position().x, 100 * c.threeQuarters, 1e-3);
    frames(1, 0.25f);
    EXPECT_NEAR(node_->position().x, 100, 1e-4);
    EXPECT_EQ(node_->numberOfRunningActions(), 0);
  }
}

// One action with the state to set first and a way to read the single value it changes, so that
// rotation, scale and opacity share one loop.
struct TweenCase {
  const char* name;
  std::function<void(Node&)> before;  // the state the action finds
  std::function<RefPtr<FiniteTimeAction>()> make;
  std::function<float(const Node&)> read;
  float half, end;  // the value read half way and at the end
};

TEST_F(ActionTrace, TweensStartFromTheStateTheyFind) {
  // Rotations take the shorter way, even past a whole turn: 350 to 10 goes up by 20 and ends at
  // 370, not 10. A start of -530 is first brought to -170; from there 170 is 20 degrees down,
  // which ends at -190.
  const TweenCase cases[] = {
      {"rotate to, the short way down", [](Node& n) { n.setRotation(150); },
       [] { return RotateTo::create(1, 0); }, [](const Node& n) { return n.rotation(); }, 75, 0},
      {"rotate to, across a whole turn", [](Node& n) { n.setRotation(350); },
       [] { return RotateTo::create(1, 10); }, [](const Node& n) { return n.rotation(); }, 360,
       370},
      {"rotate to, from more than a turn back", [](Node& n) { n.setRotation(-530); },
       [] { return RotateTo::create(1, 170); }, [](const Node& n) { return n.rotation(); }, -180,
       -190},
      {"rotate by", [](Node& n) { n.setRotation(20); }, [] { return RotateBy::create(1, 30); },
       [](const Node& n) { return n.rotation(); }, 35, 50},
      {"scale by", [](Node& n) { n.setScale(2); }, [] { return ScaleBy::create(1, 1.5f); },
       [](const Node& n) { return n.scaleY(); }, 2.5f, 3},
      {"scale to one axis each", [](Node& n) { n.setScale(0); },
       [] { return ScaleTo::create(1, 2, 4); }, [](const Node& n) { return n.scaleY(); }, 2, 4},
      {"fade in from half", [](Node& n) { n.setOpacity(128); }, [] { return FadeIn::create(1); },
       [](const Node& n) { return float(n.opacity()); }, 192, 255},
      {"fade out", [](Node& n) { n.setOpacity(200); }, [] { return FadeOut::create(1); },
       [](const Node& n) { return float(n.opacity()); }, 100, 0},
  };
  for (const TweenCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.before(*node_);
    node_->runAction(c.make());
    frames(2, 0.25f);
    // Half way is loose because opacity is read in whole steps: 128 to 255 passes 191.5, given as
    // 192 in the table. The end must be exact.
    EXPECT_NEAR(c.read(*node_), c.half, 0.51f);
    frames(2, 0.25f);
    EXPECT_NEAR(c.read(*node_), c.end, 1e-4f);
  }
}

TEST_F(ActionTrace, ACallBackWithAnObjectKeepsItUntilTheActionGoes) {
  struct Counted : Ref {
    explicit Counted(int* alive) : alive(alive) { ++*alive; }
    ~Counted() override { --*alive; }
    int* alive;
  };
  // Counts the living objects. The test keeps no reference of its own, so only the action can hold
  // this one.
  int alive = 0;
  // Compared with null only and never followed: by the last check the object is already gone.
  Ref* seen = nullptr;
  node_->runAction(
      Sequence::create({DelayTime::create(0.5f),
                        CallFuncO::create([&](Ref* o) { seen = o; }, makeRef<Counted>(&alive)),
                        CallFuncN::create([&](Node* n) { call(n == node_.get() ? "N" : "?"); })}));
  EXPECT_EQ(alive, 1);
  run(1, 0.25f);
  EXPECT_EQ(seen, nullptr);
  EXPECT_EQ(run(1, 0.25f), (Lines{"0,0 N@0,0"}));
  EXPECT_NE(seen, nullptr);
  EXPECT_EQ(alive, 0);  // the finished sequence let go of it
}

}  // namespace
}  // namespace rex::test
