// SPDX-License-Identifier: MIT
#include "actions/Blink.h"

#include <cmath>

#include "scene/Node.h"

namespace rex {

RefPtr<Blink> Blink::create(float duration, unsigned blinks) {
  return RefPtr<Blink>(new Blink(duration, blinks));
}

void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
  if (!target_ || blinks_ == 0) return;
  if (t >= 1) {
    target_->setVisible(originalVisible_);
    return;
  }
  // Each blink: hidden for its first half, shown for its second.
  float slice = 1.0f / float(blinks_);
  float within = std::fmod(t, slice);
  target_->setVisible(within > slice / 2);
}

void Blink::stop() {
  if (target_) target_->setVisible(originalVisible_);
  ActionInterval::stop();
}

}  // namespace rex
