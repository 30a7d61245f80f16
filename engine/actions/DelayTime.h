// SPDX-License-Identifier: MIT
#pragma once

#include "actions/Action.h"

namespace rex {

// Does nothing for a while; the pause between the steps of a sequence.
class DelayTime : public ActionInterval {
 public:
  static RefPtr<DelayTime> create(float duration);
  void update(float) override {}

 private:
  explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace rex
