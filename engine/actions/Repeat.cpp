// SPDX-License-Identifier: MIT
#include "actions/Repeat.h"

#include <algorithm>

namespace rex {

// Plays one inner action round after round inside a single interval; once started, the inner
// action is running while completed_ is below times_.
RefPtr<Repeat> Repeat::create(RefPtr<FiniteTimeAction> action, unsigned times) {
  if (!action) return nullptr;
  return RefPtr<Repeat>(new Repeat(std::move(action), times));
}

Repeat::Repeat(RefPtr<FiniteTimeAction> action, unsigned times)
    : ActionInterval(float(double(action->duration()) * times)),
      inner_(std::move(action)),
      times_(times) {}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  completed_ = 0;
  if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::update(float t) {
  const double d = inner_->duration();
  const double time = double(t) * duration_;
  // With an inner action of 0.5 s run 3 times, t 0.5 is time 0.75: round one ends and round two
  // gets (0.75 - 0.5) / 0.5 = 0.5.
  while (completed_ < times_) {
    bool roundOver = t >= 1 || d <= 0 || time >= (completed_ + 1) * d - kActionTimeEpsilon;
    if (!roundOver) break;
    inner_->update(1);
    if (!target_) return;  // a call-back stopped the repeat
    inner_->stop();
    if (++completed_ < times_) inner_->startWithTarget(target_);
  }
  if (completed_ < times_) inner_->update(float(std::clamp((time - completed_ * d) / d, 0.0, 1.0)));
}

void Repeat::stop() {
  if (target_ && completed_ < times_) inner_->stop();
  // Marks no round as running, so a second stop() leaves the inner action alone.
  completed_ = times_;
  ActionInterval::stop();
}

}  // namespace rex
