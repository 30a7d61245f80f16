// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace rex {

// Intrusive reference count shared by every engine object. Owners hold a RefPtr; nobody calls
// retain/release by hand outside RefPtr.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void retain() { ++refs_; }
  // Deletes the object when the last reference goes.
  void release();
  int referenceCount() const { return refs_; }

  // Number of engine objects alive in the process (for leak checks in tests).
  static int64_t liveCount();

 protected:
  Ref();
  virtual ~Ref();

 private:
  int refs_ = 0;
};

}  // namespace rex
