// SPDX-License-Identifier: MIT
#include "base/Ref.h"

#include <cassert>

namespace rex {

namespace {
// Tracks how many objects exist through construction and destruction, and deletes an object when
// its last reference is released.
int64_t g_live = 0;
}

Ref::Ref() {
  ++g_live;
}

Ref::~Ref() {
  --g_live;
}

void Ref::release() {
  assert(refs_ > 0 && "release of an object nobody holds");
  if (--refs_ == 0) delete this;
}

int64_t Ref::liveCount() {
  return g_live;
}

}  // namespace rex
