// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "actions/Action.h"

namespace rex {

// Changes the target's opacity (0 transparent .. 255 opaque) from its current value.
class FadeTo : public ActionInterval {
 public:
  static RefPtr<FadeTo> create(float duration, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

  uint8_t end_;
  uint8_t start_ = 255;
};

// FadeTo 255 from the current opacity.
class FadeIn : public FadeTo {
 public:
  static RefPtr<FadeIn> create(float duration);

 private:
  explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// FadeTo 0 from the current opacity.
class FadeOut : public FadeTo {
 public:
  static RefPtr<FadeOut> create(float duration);

 private:
  explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace rex
