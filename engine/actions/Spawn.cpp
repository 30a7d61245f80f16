// SPDX-License-Identifier: MIT
#include "actions/Spawn.h"

#include <algorithm>

#include "base/Log.h"

namespace rex {

// Runs a group of actions side by side by sharing out one progress value: create drops nulls and
// takes the longest duration, startWithTarget starts each action, and update turns overall
// progress into each action's own. The finished_ flags record which actions have been stopped, so
// update and stop between them stop each one once per run.
RefPtr<Spawn> Spawn::create(std::vector<RefPtr<FiniteTimeAction>> actions) {
  size_t before = actions.size();
  std::erase_if(actions, [](const RefPtr<FiniteTimeAction>& a) { return !a; });
  if (actions.size() != before) logAssert("Spawn: null action skipped");
  float longest = 0;
  for (auto& a : actions) longest = std::max(longest, a->duration());
  return RefPtr<Spawn>(new Spawn(std::move(actions), longest));
}

Spawn::Spawn(std::vector<RefPtr<FiniteTimeAction>> actions, float duration)
    : ActionInterval(duration), actions_(std::move(actions)), finished_(actions_.size(), false) {}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // A spawn that is run again must not skip the actions that ended last time.
  std::fill(finished_.begin(), finished_.end(), false);
  for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::update(float t) {
  const double time = double(t) * duration_;
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (finished_[i]) continue;
    FiniteTimeAction* a = actions_[i].get();
    const double d = a->duration();
    // With actions of 1 s and 2 s, t = 0.5 gives time = 1, so the first is over and the second
    // gets 0.5. Testing t >= 1 ends all of them despite rounding, and a zero duration counts as
    // over, so it is never divided by.
    const bool over = t >= 1 || time >= d - kActionTimeEpsilon;
    a->update(over ? 1.0f : float(time / d));
    if (!target_) return;  // a call-back stopped the spawn
    if (over) {
      // Marked before stop is called, so a nested stop of the spawn passes over this action.
      finished_[i] = true;
      a->stop();
    }
  }
}

void Spawn::stop() {
  if (target_)
    for (size_t i = 0; i < actions_.size(); ++i)
      if (!finished_[i]) {
        finished_[i] = true;
        actions_[i]->stop();
      }
  ActionInterval::stop();
}

}  // namespace rex
