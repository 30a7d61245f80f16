// SPDX-License-Identifier: MIT
#pragma once

#include "base/Ref.h"
#include "base/RefPtr.h"

namespace rex {

// A reference-counted integer, handed through action call-backs (an entry reason, a button index).
class BoxedInt : public Ref {
 public:
  static RefPtr<BoxedInt> create(int v) { return RefPtr<BoxedInt>(new BoxedInt(v)); }
  int value() const { return value_; }

 private:
  explicit BoxedInt(int v) : value_(v) {}
  int value_;
};

}  // namespace rex
