// SPDX-License-Identifier: MIT
#include "HeldBackKey.h"

#include <utility>

#include "core/Director.h"

// Keeps a back press made during a scene transition in a single flag, so several presses collapse
// into one.
bool HeldBackKey::press() {
  if (!rex::Director::instance().isTransitioning()) return true;
  held_ = true;
  return false;
}

bool HeldBackKey::release() {
  return std::exchange(held_, false);
}
