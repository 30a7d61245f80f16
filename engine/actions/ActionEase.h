// SPDX-License-Identifier: MIT
#pragma once

#include "actions/Action.h"

namespace rex {

// The easing wrappers: they run an inner timed action over the same duration with its progress
// reshaped by a power curve of the given rate (rate 1 = linear).
class ActionEase : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 protected:
  ActionEase(RefPtr<ActionInterval> inner, float rate);
  // The reshaped progress for t in [0, 1]; keeps 0 and 1 fixed.
  virtual float ease(float t) const = 0;

  RefPtr<ActionInterval> inner_;
  float rate_;
};

// Slow start: t^rate.
class EaseIn : public ActionEase {
 public:
  static RefPtr<EaseIn> create(RefPtr<ActionInterval> action, float rate);

 private:
  using ActionEase::ActionEase;
  float ease(float t) const override;
};

// Slow end: t^(1/rate).
class EaseOut : public ActionEase {
 public:
  static RefPtr<EaseOut> create(RefPtr<ActionInterval> action, float rate);

 private:
  using ActionEase::ActionEase;
  float ease(float t) const override;
};

// Slow start and end: an ease-in over the first half mirrored over the second.
class EaseInOut : public ActionEase {
 public:
  static RefPtr<EaseInOut> create(RefPtr<ActionInterval> action, float rate);

 private:
  using ActionEase::ActionEase;
  float ease(float t) const override;
};

}  // namespace rex
