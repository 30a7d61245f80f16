// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>

#include "base/Geometry.h"

namespace rex {

class InputDispatcher;

// The canvas's touches (every finger), the mouse and the back key (Escape, Backspace, and the
// browser's back button through the page) as the game's input. Each pointer that is down gets
// the smallest free touch id, as a phone numbers its fingers.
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
  int freeId() const;
  Vec2 toPixels(double x, double y) const;

  std::string canvas_;
  InputDispatcher& input_;
  struct Pointer {
    int id;
    Vec2 last;  // pixels
  };
  std::map<long, Pointer> down_;
};

}  // namespace rex
