// SPDX-License-Identifier: MIT
#pragma once

#include "actions/Action.h"

namespace rex {

// Hides and shows the target `blinks` times over the duration; at its end (or when stopped) the
// target gets back the visibility it had when the blinking started.
class Blink : public ActionInterval {
 public:
  static RefPtr<Blink> create(float duration, unsigned blinks);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  Blink(float duration, unsigned blinks) : ActionInterval(duration), blinks_(blinks) {}

  unsigned blinks_;
  bool originalVisible_ = true;
};

}  // namespace rex
