// SPDX-License-Identifier: MIT
#pragma once

#include "base/Ref.h"
#include "base/RefPtr.h"

namespace rex {

class Node;

// Completion tolerance for timed actions, in seconds: a frame time that sums to a duration only
// up to float rounding still ends the action in that frame.
inline constexpr double kActionTimeEpsilon = 1e-6;

// The roots of the action hierarchy. An action changes its target over time once the action
// manager runs it (Node::runAction); it starts from the target's state at the moment it starts.
// The manager calls step() once a frame until isDone(), then stop().
class Action : public Ref {
 public:
  static constexpr int kNoTag = -1;

  // Captures the target's state; the action then belongs to that target until stop().
  virtual void startWithTarget(Node* target);
  // Ends the action; afterwards target() is null. Safe to call more than once.
  virtual void stop();
  virtual bool isDone() const { return true; }
  // Advances by dt seconds.
  virtual void step(float dt) = 0;
  // Applies normalised progress t in [0, 1] (0 = start, 1 = end).
  virtual void update(float t) = 0;

  Node* target() const { return target_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Action() = default;

  Node* target_ = nullptr;  // not owned: the action manager holds the target while it steps
  int tag_ = kNoTag;
};

// An action with a known length in seconds (0 for instant ones).
class FiniteTimeAction : public Action {
 public:
  float duration() const { return duration_; }

 protected:
  explicit FiniteTimeAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
  float duration_;
};

// An action spread over its duration. Elapsed time is kept in double so that 60 frames of 1/60 s
// make a whole second.
class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  double elapsed() const { return elapsed_; }
  // Seconds past the end already stepped (what a repeat carries into its next round).
  double overshoot() const;

 protected:
  explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}
  // Normalised progress for an elapsed time.
  float progressAt(double elapsed) const;

  double elapsed_ = 0;
};

// An action that happens at one point in time: its first step applies it and it is done.
class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return done_; }

 protected:
  ActionInstant() : FiniteTimeAction(0) {}

  bool done_ = false;
};

}  // namespace rex
