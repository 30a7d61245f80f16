// SPDX-License-Identifier: MIT
#include "core/PointerTouches.h"

#include <set>

#include "core/InputDispatcher.h"

namespace rex {

// Keeps a map from host pointer to touch id and last point, and turns each press, move and lift
// into a queued touch event. A press adds an entry, a move updates its point, and a lift or cancel
// removes it, which frees the id for reuse.
int PointerTouches::freeId() const {
  std::set<int> used;
  for (const auto& [pointer, p] : down_) used.insert(p.id);
  // With ids 0 and 2 in use this stops at 1, so the next press fills the gap.
  int id = 0;
  while (used.contains(id)) ++id;
  return id;
}

void PointerTouches::began(int64_t pointer, Vec2 px, InputDispatcher& input) {
  if (down_.contains(pointer)) return;
  int id = freeId();
  down_[pointer] = {id, px};
  input.queueTouchBegan(id, px);
}

void PointerTouches::moved(int64_t pointer, Vec2 px, InputDispatcher& input) {
  auto it = down_.find(pointer);
  if (it == down_.end()) return;
  it->second.last = px;
  input.queueTouchMoved(it->second.id, px);
}

void PointerTouches::ended(int64_t pointer, Vec2 px, InputDispatcher& input, bool cancelled) {
  auto it = down_.find(pointer);
  if (it == down_.end()) return;
  if (cancelled)
    input.queueTouchCancelled(it->second.id, px);
  else
    input.queueTouchEnded(it->second.id, px);
  down_.erase(it);
}

void PointerTouches::cancelAll(InputDispatcher& input) {
  for (const auto& [pointer, p] : down_) input.queueTouchCancelled(p.id, p.last);
  down_.clear();
}

}  // namespace rex
