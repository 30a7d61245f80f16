// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "scene/Node.h"

namespace rex::test {
namespace {

// A node on the stage, and the virtual times (seconds) at which its call-backs ran.
class SchedulerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene_ = runScene();
    node_ = Node::create();
    scene_->addChild(node_);
  }
  void mark(const std::string& what) { calls_.push_back(what + "@" + now()); }
  std::string now() const {
    char buf[32];
    // Three decimals show the 0.125 s steps exactly and keep float noise out of the comparison.
    std::snprintf(buf, sizeof buf, "%.3f", Director::instance().totalTime());
    return buf;
  }
  RefPtr<Scene> scene_;
  RefPtr<Node> node_;
  std::vector<std::string> calls_;
};

using Calls = std::vector<std::string>;

TEST_F(SchedulerTest, ACallBackThatReschedulesItselfChangesItsOwnBeat) {
  int n = 0;
  node_->schedule(
      [&](float) {
        mark("tick");
        // The key is in use, so the empty function is not taken over: the original goes on
        // ticking, now 1 s apart, at 1.5 and 2.5.
        if (++n == 1) node_->schedule([](float) {}, "tick", 1.0f);  // same key: interval only
      },
      "tick", 0.5f);
  frames(24, 0.125f);
  EXPECT_EQ(calls_, (Calls{"tick@0.500", "tick@1.500", "tick@2.500"}));
}

TEST_F(SchedulerTest, ACallBackMayUnscheduleItselfOrStartAFreshTimerUnderItsKey) {
  int n = 0;
  node_->schedule(
      [&](float) {
        mark("a");
        if (++n == 3) node_->unschedule("a");
      },
      "a", 0.25f);
  node_->schedule(
      [&](float) {
        mark("b");
        // The key has to be free first; scheduling under a key still in use would change only the
        // interval of the old timer.
        node_->unschedule("b");
        // A new timer under the same key starts counting from now.
        node_->scheduleOnce([&](float) { mark("b2"); }, "b", 0.5f);
      },
      "b", 0.75f);
  frames(16, 0.125f);
  // At 0.750 both are due and run in the order they were scheduled. b2 is due 0.5 s after that, at
  // 1.250.
  EXPECT_EQ(calls_, (Calls{"a@0.250", "a@0.500", "a@0.750", "b@0.750", "b2@1.250"}));
  EXPECT_FALSE(node_->isScheduled("a"));
  EXPECT_FALSE(node_->isScheduled("b"));
}

TEST_F(SchedulerTest, TimersCatchUpWhenAFrameSpansSeveralIntervals) {
  std::vector<float> deltas;
  node_->schedule([&](float dt) { deltas.push_back(dt); }, "t", 0.1f);
  // Calls fall due at 0.1, 0.2 and 0.3 s. The remaining 0.05 s is carried over, so the short frame
  // below completes a fourth interval.
  frames(1, 0.35f);
  EXPECT_EQ(deltas.size(), 3u);
  frames(1, 0.05f);  // 0.4 s in all
  EXPECT_EQ(deltas.size(), 4u);
  // A catch-up call receives the interval, not the length of the frame.
  for (float d : deltas) EXPECT_FLOAT_EQ(d, 0.1f);
}

TEST_F(SchedulerTest, DelayRepeatAndOnceCountTheirCalls) {
  node_->schedule([&](float) { mark("r"); }, "r", 0.5f, 2);  // three calls in all
  // The delay replaces the first interval rather than adding to it: calls come at 1.0, 1.5 and
  // 2.0.
  node_->schedule([&](float) { mark("d"); }, "d", 0.5f, kRepeatForever, 1.0f);
  node_->scheduleOnce([&](float) { mark("o"); }, "o", 0.375f);
  frames(17, 0.125f);
  EXPECT_EQ(calls_,
            (Calls{"o@0.375", "r@0.500", "r@1.000", "d@1.000", "r@1.500", "d@1.500", "d@2.000"}));
  EXPECT_FALSE(node_->isScheduled("r"));
  EXPECT_TRUE(node_->isScheduled("d"));
}

TEST_F(SchedulerTest, PerFrameUpdatesComeBeforeTimersAndGetTheFrameTime) {
  struct Ticker : Node {
    std::vector<std::string>* calls;
    // 0.25 has an exact binary form, so comparing with == is sound here.
    void update(float dt) override { calls->push_back(dt == 0.25f ? "update" : "wrong dt"); }
  };
  auto ticker = makeRef<Ticker>();
  ticker->calls = &calls_;
  // With no interval given, the timer runs on each frame. It is scheduled before the update, so
  // the order seen below does not come from the order of these calls.
  ticker->schedule([&](float) { calls_.push_back("timer"); }, "t");
  ticker->scheduleUpdate();
  scene_->addChild(ticker);
  frames(2, 0.25f);
  EXPECT_EQ(calls_, (Calls{"update", "timer", "update", "timer"}));
  ticker->unscheduleUpdate();
  frames(1, 0.25f);
  EXPECT_EQ(calls_.back(), "timer");
  EXPECT_EQ(calls_.size(), 5u);
}

TEST_F(SchedulerTest, AnUpdateScheduledAheadOfTheRunningOneWaitsAndRepeatsNothing) {
  // Keys only: the scheduler never reads them.
  const int early = 0, late = 0;
  auto& scheduler = director().scheduler();
  scheduler.scheduleUpdate(
      [&](float) {
        calls_.push_back("late");
        // Schedules the early update only once, on the first run of the late one.
        if (!scheduler.isUpdateScheduled(&early))
          scheduler.scheduleUpdate([&](float) { calls_.push_back("early"); }, &early, -5, false);
      },
      &late, 10, false);
  frames(2);
  // Priority -5 sorts ahead of 10, so the new entry goes in before the one now running. It must
  // wait for the next frame, and the shift must not make "late" run twice in the first.
  EXPECT_EQ(calls_, (Calls{"late", "early", "late"}));
}

TEST_F(SchedulerTest, ATimerMayHoldTheLastReferenceToANodeThatUsedTheScheduler) {
  {
    auto held = Node::create();
    held->schedule([&](float) { mark("held"); }, "own", 0.5f);
    node_->schedule([&](float) { mark("beat"); }, "beat", 0.5f);
    // Keeps the node alive: when this timer goes, the node goes with it and unschedules its own.
    node_->schedule([held](float) {}, "keeper", 1.0f);
  }
  frames(4, 0.125f);
  // Destroys the function that owns the node, so the node's own unscheduling enters the scheduler
  // in the middle of this call. The beat at 1.000 shows that the other timers carry on.
  node_->unschedule("keeper");
  frames(4, 0.125f);
  EXPECT_EQ(calls_, (Calls{"beat@0.500", "beat@1.000"}));  // the held node was never on stage
  EXPECT_EQ(leakedObjects(), 2);                           // the scene and node_
}

TEST_F(SchedulerTest, TimeScaleSpeedsUpEveryTimer) {
  node_->schedule([&](float) { mark("t"); }, "t", 1.0f);
  director().scheduler().setTimeScale(2);
  frames(4, 0.125f);
  // Four frames of 0.125 s count as 1 s for the timer, while the director's total time, which the
  // mark prints, is unscaled and reads 0.5.
  EXPECT_EQ(calls_, (Calls{"t@0.500"}));
}

}  // namespace
}  // namespace rex::test
