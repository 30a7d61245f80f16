// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "actions/Action.h"

namespace rex {

// Runs actions one after the other. Each starts from the target's state when its turn comes;
// time a frame carries past the end of one goes to the next, so instant call-backs run at their
// point in time even when one frame spans several of them. Null entries are skipped.
class Sequence : public ActionInterval {
 public:
  static RefPtr<Sequence> create(std::vector<RefPtr<FiniteTimeAction>> actions);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  explicit Sequence(std::vector<RefPtr<FiniteTimeAction>> actions, float duration);

  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<double> ends_;  // seconds from the start at which each action ends
  size_t current_ = 0;        // the action whose turn it is
  bool currentStarted_ = false;
};

}  // namespace rex
