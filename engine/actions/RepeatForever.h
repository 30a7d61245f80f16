// SPDX-License-Identifier: MIT
#pragma once

#include "actions/Action.h"

namespace rex {

// Runs a timed action round after round until stopped, carrying the time past the end of each
// round into the next. A round of zero length runs once per frame.
class RepeatForever : public Action {
 public:
  static RefPtr<RepeatForever> create(RefPtr<ActionInterval> action);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void update(float t) override;
  void stop() override;
  bool isDone() const override { return false; }

 private:
  explicit RepeatForever(RefPtr<ActionInterval> action) : inner_(std::move(action)) {}

  RefPtr<ActionInterval> inner_;
};

}  // namespace rex
