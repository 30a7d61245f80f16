// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "base/Geometry.h"
#include "core/PointerTouches.h"

namespace rex {

class InputDispatcher;

// The canvas's touches (every finger), the mouse and the back key (Escape, Backspace, and the
// browser's back button through the page) as the game's input; the mouse and each finger are
// pointers of their own.
class WebInput {
 public:
  WebInput(std::string canvas, InputDispatcher& input);
  ~WebInput();
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

  // Page points (CSS pixels from the canvas's top-left) of pointer `pointer`.
  void began(long pointer, double x, double y);
  void moved(long pointer, double x, double y);
  void ended(long pointer, double x, double y, bool cancelled);
  void backKey();
  // Cancels every touch that is down (the page was hidden mid-touch).
  void cancelAll();

  static constexpr long kMouse = -1;  // finger ids from the browser are never negative

 private:
  // Hands the canvas's and the window's events to this object, or takes them back.
  void listen(bool on);
  Vec2 toPixels(double x, double y) const;

  std::string canvas_;
  InputDispatcher& input_;
  PointerTouches touches_;
};

}  // namespace rex
