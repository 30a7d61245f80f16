// SPDX-License-Identifier: MIT
#pragma once

#include "actions/Action.h"

namespace rex {

// Runs a progress timer's percentage (0..100) from one value to another. A target that is no
// progress timer is left alone (one log line).
class ProgressFromTo : public ActionInterval {
 public:
  static RefPtr<ProgressFromTo> create(float duration, float fromPercent, float toPercent);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  ProgressFromTo(float duration, float from, float to)
      : ActionInterval(duration), from_(from), to_(to) {}

  float from_, to_;
};

}  // namespace rex
