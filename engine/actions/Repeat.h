// SPDX-License-Identifier: MIT
#pragma once

#include "actions/Action.h"

namespace rex {

// Runs an action `times` times in a row; every round starts again from the target's state at
// that moment (so a repeated MoveBy keeps going), and time past the end of a round goes to the
// next one.
class Repeat : public ActionInterval {
 public:
  static RefPtr<Repeat> create(RefPtr<FiniteTimeAction> action, unsigned times);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  Repeat(RefPtr<FiniteTimeAction> action, unsigned times);

  RefPtr<FiniteTimeAction> inner_;
  unsigned times_;
  unsigned completed_ = 0;
};

}  // namespace rex
