// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "actions/Action.h"

namespace rex {

// Runs actions together; it lasts as long as the longest, and each shorter one ends (and is
// stopped) at its own time. Null entries are skipped.
class Spawn : public ActionInterval {
 public:
  static RefPtr<Spawn> create(std::vector<RefPtr<FiniteTimeAction>> actions);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  Spawn(std::vector<RefPtr<FiniteTimeAction>> actions, float duration);

  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<bool> finished_;
};

}  // namespace rex
