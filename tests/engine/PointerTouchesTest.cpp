// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/InputDispatcher.h"
#include "core/PointerTouches.h"
#include "core/Touch.h"
#include "scene/Layer.h"

namespace rex::test {
namespace {

// Writes each touch it gets as "<kind><id>", e.g. "began0".
class TouchLog : public Layer {
 public:
  std::vector<std::string> seen;
  void onTouchesBegan(const std::vector<Touch*>& t) override { note("began", t); }
  void onTouchesMoved(const std::vector<Touch*>& t) override { note("moved", t); }
  void onTouchesEnded(const std::vector<Touch*>& t) override { note("ended", t); }
  void onTouchesCancelled(const std::vector<Touch*>& t) override { note("cancelled", t); }

 private:
  // Adds one entry per touch, so a call that carries two touches leaves two entries in the order
  // given.
  void note(const char* kind, const std::vector<Touch*>& touches) {
    for (Touch* t : touches) seen.push_back(kind + std::to_string(t->id()));
  }
};

// Puts a listening layer on a running scene and feeds pointer events through the input queue, so
// the tests see what a game layer would receive.
class PointerTouchesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto scene = runScene();
    log_ = RefPtr<TouchLog>(new TouchLog);
    log_->setTouchEnabled(true);
    scene->addChild(log_);
    frames(1);
  }
  // What the game saw of the events queued since the last call.
  std::vector<std::string> dispatched() {
    // Events wait in the dispatcher until a frame runs; without it the log would still be empty.
    frames(1);
    // Takes the entries and leaves an empty list, so the next call reports only newer events.
    return std::exchange(log_->seen, {});
  }
  InputDispatcher& input() { return director().input(); }

  RefPtr<TouchLog> log_;
  PointerTouches touches_;
};

using Seen = std::vector<std::string>;

TEST_F(PointerTouchesTest, EachPointerDownHoldsTheSmallestFreeIdUntilItIsLifted) {
  // Touch ids do not depend on the pointer numbers, which may be negative: -1, 7 and 3 get 0, 1
  // and 2 in order of arrival.
  touches_.began(-1, {10, 10}, input());  // the mouse
  touches_.began(7, {20, 10}, input());   // a finger
  touches_.began(3, {30, 10}, input());
  EXPECT_EQ(dispatched(), (Seen{"began0", "began1", "began2"}));

  touches_.ended(7, {20, 20}, input());
  // Pointer 3 keeps id 2 although id 1 has just become free; ids do not shift while a pointer is
  // down.
  touches_.moved(3, {35, 10}, input());
  EXPECT_EQ(dispatched(), (Seen{"ended1", "moved2"}));

  // The lifted finger's id is the one the next pointer gets.
  touches_.began(9, {40, 10}, input());
  // Lifted after pointer 9 came down, so id 0 was still taken then and 9 got 1.
  touches_.ended(-1, {10, 10}, input(), /*cancelled=*/true);
  EXPECT_EQ(dispatched(), (Seen{"began1", "cancelled0"}));
}

TEST_F(PointerTouchesTest, EventsOfAPointerThatIsNotDownQueueNothing) {
  touches_.moved(5, {10, 10}, input());
  touches_.ended(5, {10, 10}, input());
  touches_.began(5, {10, 10}, input());
  // Takes no second id and queues no event. The first lift below therefore ends the pointer
  // completely, and the second finds nothing to end.
  touches_.began(5, {12, 10}, input());  // pressed again without a lift
  touches_.ended(5, {12, 10}, input());
  touches_.ended(5, {12, 10}, input());
  EXPECT_EQ(dispatched(), (Seen{"began0", "ended0"}));
}

TEST_F(PointerTouchesTest, CancellingAllLetsGoOfEveryPointerOnce) {
  touches_.began(1, {10, 10}, input());
  touches_.began(2, {20, 10}, input());
  touches_.moved(2, {25, 15}, input());
  // Clears the presses and the move, so the next check sees only the cancellations.
  dispatched();
  touches_.cancelAll(input());
  // Pointer 1 is no longer held, so this move is dropped, and the second cancelAll has nothing
  // left to cancel.
  touches_.moved(1, {30, 30}, input());
  touches_.cancelAll(input());
  EXPECT_EQ(dispatched(), (Seen{"cancelled0", "cancelled1"}));
  // Pointer 2 had id 1 before; with all ids free again it gets 0.
  touches_.began(2, {20, 10}, input());
  EXPECT_EQ(dispatched(), (Seen{"began0"}));
}

}  // namespace
}  // namespace rex::test
