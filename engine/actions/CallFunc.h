// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "actions/Action.h"

namespace rex {

// Calls a function once, at its point in time. The call may remove the target, stop its actions
// or replace the scene: the target is kept alive until the call returns.
class CallFunc : public ActionInstant {
 public:
  static RefPtr<CallFunc> create(std::function<void()> fn);
  void update(float t) override;

 protected:
  CallFunc() = default;
  virtual void call();

 private:
  std::function<void()> fn_;
};

// Calls a function with the target.
class CallFuncN : public CallFunc {
 public:
  static RefPtr<CallFuncN> create(std::function<void(Node*)> fn);

 private:
  void call() override;
  std::function<void(Node*)> fn_;
};

// Calls a function with an object the action holds a reference to until it is destroyed.
class CallFuncO : public CallFunc {
 public:
  static RefPtr<CallFuncO> create(std::function<void(Ref*)> fn, RefPtr<Ref> object);

 private:
  void call() override;
  std::function<void(Ref*)> fn_;
  RefPtr<Ref> object_;
};

}  // namespace rex
