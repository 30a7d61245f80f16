// SPDX-License-Identifier: MIT
#include "actions/ProgressFromTo.h"

#include "base/Log.h"
#include "scene/ProgressTimer.h"

namespace rex {

// Interpolates a progress timer's percentage between two ends fixed at creation, whatever value
// the timer had before.
RefPtr<ProgressFromTo> ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
  return RefPtr<ProgressFromTo>(new ProgressFromTo(duration, fromPercent, toPercent));
}

void ProgressFromTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!dynamic_cast<ProgressTimer*>(target))
    log("ACTION: ProgressFromTo needs a progress timer, not a %s",
        target ? target->className() : "null");
}

void ProgressFromTo::update(float t) {
  // A target of another type fails the cast, so after the log line at the start each update does
  // nothing.
  if (auto* timer = dynamic_cast<ProgressTimer*>(target_))
    timer->setPercentage(from_ + (to_ - from_) * t);
}

}  // namespace rex
