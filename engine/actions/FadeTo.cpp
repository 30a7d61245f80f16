// SPDX-License-Identifier: MIT
#include "actions/FadeTo.h"

#include <cmath>

#include "scene/Node.h"

namespace rex {

// Fades opacity linearly from the value read at the start to an end value fixed at creation; the
// in and out variants differ only in that end.
RefPtr<FadeTo> FadeTo::create(float duration, uint8_t opacity) {
  return RefPtr<FadeTo>(new FadeTo(duration, opacity));
}

RefPtr<FadeIn> FadeIn::create(float duration) {
  return RefPtr<FadeIn>(new FadeIn(duration));
}

RefPtr<FadeOut> FadeOut::create(float duration) {
  return RefPtr<FadeOut>(new FadeOut(duration));
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->opacity();
}

void FadeTo::update(float t) {
  if (!target_) return;
  float v = float(start_) + (float(end_) - float(start_)) * t;
  // Rounded rather than truncated: 255 to 0 at t 0.5 is 127.5, set as 128.
  target_->setOpacity(uint8_t(std::lround(v)));
}

}  // namespace rex
