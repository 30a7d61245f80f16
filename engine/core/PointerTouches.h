// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>

#include "base/Geometry.h"

namespace rex {

class InputDispatcher;

// A host's pointers (the mouse, each finger, under whatever numbers the host gives them) as the
// game's touches: each pointer that goes down gets the smallest free touch id, as a phone
// numbers its fingers, and keeps it until it is lifted. Events of a pointer that is not down
// (a second press, a move or lift without a press) queue nothing. Points are screen pixels.
class PointerTouches {
 public:
  void began(int64_t pointer, Vec2 px, InputDispatcher& input);
  void moved(int64_t pointer, Vec2 px, InputDispatcher& input);
  void ended(int64_t pointer, Vec2 px, InputDispatcher& input, bool cancelled = false);
  // Cancels every touch that is down, each at its last point (the window or page lost focus).
  void cancelAll(InputDispatcher& input);

 private:
  int freeId() const;

  struct Pointer {
    int id;
    Vec2 last;
  };
  std::map<int64_t, Pointer> down_;
};

}  // namespace rex
