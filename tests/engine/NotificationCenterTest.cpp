// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefPtr.h"
#include "core/NotificationCenter.h"
#include "core/Observation.h"

namespace rex {
namespace {

// An observer that, like a layer, forgets its notifications when it goes away.
class Listener : public Ref {
 public:
  // The flag is written from the destructor, so it must outlive the listener.
  explicit Listener(bool* gone) : gone_(gone) {}
  ~Listener() override {
    NotificationCenter::instance().removeAllObservers(this);
    *gone_ = true;
  }

 private:
  bool* gone_;
};

TEST(NotificationCenter, ObserversRemovedWhilePostingAreNotCalledAgain) {
  auto& centre = NotificationCenter::instance();
  std::vector<std::string> calls;
  // Only the addresses matter here: they identify the observers to the centre.
  int first = 0, second = 0;
  // Runs before the second observer, which was added later, and removes it in the middle of the
  // same post. The removal must take effect at once, not from the next post on, so "second" never
  // appears.
  centre.addObserver(&first, "Contact", [&](Ref*) {
    calls.push_back("first");
    centre.removeObserver(&second, "Contact");
  });
  centre.addObserver(&second, "Contact", [&](Ref*) { calls.push_back("second"); });
  centre.postNotification("Contact");
  centre.postNotification("Contact");
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
  centre.removeAllObservers(&first);
  EXPECT_EQ(centre.observerCount(), 0u);
}

TEST(NotificationCenter, AHandlerHoldingTheLastReferenceToItsObserverMayBeRemoved) {
  auto& centre = NotificationCenter::instance();
  bool gone = false;
  Listener* owner = nullptr;
  {
    auto listener = makeRef<Listener>(&gone);
    owner = listener.get();
    // The handler owns its own observer, so the listener lives on after the local reference ends,
    // until the centre lets go of this handler.
    centre.addObserver(owner, "TouchIn", [keep = listener](Ref*) {});
    centre.addObserver(owner, "Contact", [](Ref*) {});
  }
  ASSERT_FALSE(gone);
  // The listener's destructor calls removeAllObservers while this removal is still under way, so
  // the centre is re-entered and the "Contact" entry goes too.
  centre.removeObserver(owner, "TouchIn");  // drops the last reference: the destructor removes more
  EXPECT_TRUE(gone);
  EXPECT_EQ(centre.observerCount(), 0u);
  // Nothing is registered now, so the post must pass without reaching the handler of the destroyed
  // listener.
  centre.postNotification("Contact");
}

TEST(Observation, ObservesWhileItLivesAndTwoOfOneNameAreBothCalled) {
  auto& centre = NotificationCenter::instance();
  int first = 0, second = 0;
  auto a = Observation::of("Contact", [&] { ++first; });
  {
    // Same name as the first one, yet a separate registration: it neither replaces the first nor
    // takes it along when it ends.
    auto b = Observation::of("Contact", [&] { ++second; });
    centre.postNotification("Contact");
    centre.postNotification("TouchIn");
  }
  centre.postNotification("Contact");
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 1) << "called after it was destroyed";
  a.reset();
  EXPECT_EQ(centre.observerCount(), 0u);
}

TEST(Observation, MayBeDestroyedByItsOwnHandler) {
  auto& centre = NotificationCenter::instance();
  int calls = 0;
  std::unique_ptr<Observation> self;
  // Captures the pointer by reference, because it is still empty while the handler is being made.
  // By the time of the post it holds the observation, and the reset destroys that observation
  // while its handler is running.
  self = Observation::of("Contact", [&] {
    ++calls;
    self.reset();
  });
  centre.postNotification("Contact");
  centre.postNotification("Contact");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(centre.observerCount(), 0u);
}

}  // namespace
}  // namespace rex
