// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include <SDL.h>

#include "base/Geometry.h"
#include "core/PointerTouches.h"

namespace rex {

class InputDispatcher;

// Turns the window's mouse, touch-screen and key events into the game's touches and back key;
// the mouse and each finger are pointers of their own.
class DesktopInput {
 public:
  explicit DesktopInput(SDL_Window* window) : window_(window) {}

  // Call once before the window opens: a touch must not arrive a second time as a mouse click,
  // nor a click as a touch.
  static void configureHints();

  // Queues what the event means for the game; false when it is not touch or back-key input.
  bool handle(const SDL_Event& event, InputDispatcher& input);
  // Cancels every touch that is down (the window lost the focus mid-touch).
  void cancelAll(InputDispatcher& input);

 private:
  static constexpr int64_t kMouse = -1;  // finger ids from SDL are never negative here

  // Window coordinates (points, y down) to drawable pixels (y down), which the GL view maps.
  Vec2 windowToPixels(float x, float y) const;
  Vec2 fingerToPixels(float nx, float ny) const;

  SDL_Window* window_;
  PointerTouches touches_;
};

}  // namespace rex
