// SPDX-License-Identifier: MIT
#include "actions/Sequence.h"

#include <algorithm>

#include "base/Log.h"

namespace rex {

// Runs actions one after another on a single timeline. The constructor stores each action's end
// time, and update() finishes those already over before giving the current one its share. Each
// action starts only when its turn comes, so it sees the target as the earlier ones left it.
RefPtr<Sequence> Sequence::create(std::vector<RefPtr<FiniteTimeAction>> actions) {
  size_t before = actions.size();
  std::erase_if(actions, [](const RefPtr<FiniteTimeAction>& a) { return !a; });
  if (actions.size() != before) logAssert("Sequence: null action skipped");
  double total = 0;
  for (auto& a : actions) total += a->duration();
  return RefPtr<Sequence>(new Sequence(std::move(actions), float(total)));
}

Sequence::Sequence(std::vector<RefPtr<FiniteTimeAction>> actions, float duration)
    : ActionInterval(duration), actions_(std::move(actions)) {
  double end = 0;
  // Running sums: durations 1, 0 and 2 give ends 1, 1 and 3.
  for (auto& a : actions_) ends_.push_back(end += a->duration());
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
  // The first action's turn comes at once.
  if (!actions_.empty()) {
    currentStarted_ = true;
    actions_[0]->startWithTarget(target);
  }
}

void Sequence::update(float t) {
  const double time = double(t) * duration_;
  while (current_ < actions_.size()) {
    FiniteTimeAction* a = actions_[current_].get();
    if (!currentStarted_) {
      currentStarted_ = true;
      a->startWithTarget(target_);
    }
    const double begin = current_ == 0 ? 0 : ends_[current_ - 1];
    const double end = ends_[current_];
    // At time 1.5 of those 3 seconds, the first two finish and the third gets (1.5 - 1) / 2 =
    // 0.25. A zero-length action never reaches the division, and t 1 finishes all that remain
    // despite rounding.
    if (t < 1 && time < end - kActionTimeEpsilon) {
      a->update(float(std::clamp((time - begin) / (end - begin), 0.0, 1.0)));
      return;
    }
    // This one is over: finish it and hand the rest of the time to the next.
    a->update(1);
    if (!target_) return;  // a call-back stopped the sequence
    a->stop();
    ++current_;
    currentStarted_ = false;
  }
}

void Sequence::stop() {
  // Later actions have not started and earlier ones were already stopped.
  if (target_ && currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
  currentStarted_ = false;
  ActionInterval::stop();
}

}  // namespace rex
