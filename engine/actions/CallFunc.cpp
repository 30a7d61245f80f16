// SPDX-License-Identifier: MIT
#include "actions/CallFunc.h"

namespace rex {

// Runs a stored function from update(), which goes through the virtual call() so that the variants
// can pass the target or a held object; an empty function is skipped.
RefPtr<CallFunc> CallFunc::create(std::function<void()> fn) {
  RefPtr<CallFunc> a(new CallFunc);
  a->fn_ = std::move(fn);
  return a;
}

void CallFunc::update(float) {
  if (target_) call();
}

void CallFunc::call() {
  if (fn_) fn_();
}

RefPtr<CallFuncN> CallFuncN::create(std::function<void(Node*)> fn) {
  RefPtr<CallFuncN> a(new CallFuncN);
  // This is the subclass's own fn_; the base's stays empty.
  a->fn_ = std::move(fn);
  return a;
}

void CallFuncN::call() {
  if (fn_) fn_(target_);
}

RefPtr<CallFuncO> CallFuncO::create(std::function<void(Ref*)> fn, RefPtr<Ref> object) {
  RefPtr<CallFuncO> a(new CallFuncO);
  a->fn_ = std::move(fn);
  a->object_ = std::move(object);
  return a;
}

void CallFuncO::call() {
  if (fn_) fn_(object_.get());
}

}  // namespace rex
