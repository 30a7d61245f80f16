// SPDX-License-Identifier: MIT
#include "desktop/DesktopInput.h"

#include <algorithm>

#include "core/InputDispatcher.h"

namespace rex {

// Turns SDL's mouse, touch and key events into touches and back-key presses for the input
// dispatcher, with positions in drawable pixels. The hints stop SDL from copying touches into
// mouse events and the reverse, which would count one press twice; handle also drops such copies
// by their device id.
void DesktopInput::configureHints() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

// With a window 1136 points wide and a drawable of 2272 pixels, x = 100 becomes 200. A zero window
// size is divided by as 1.
Vec2 DesktopInput::windowToPixels(float x, float y) const {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  return {x * dw / std::max(ww, 1), y * dh / std::max(wh, 1)};
}

// SDL gives finger positions as fractions of the window, so 0.5 is the middle.
Vec2 DesktopInput::fingerToPixels(float nx, float ny) const {
  int dw = 1, dh = 1;
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  return {nx * dw, ny * dh};
}

// True means the event is used up; on false the host goes on to look at it, as with F11.
bool DesktopInput::handle(const SDL_Event& e, InputDispatcher& input) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        touches_.began(kMouse, windowToPixels(e.button.x, e.button.y), input);
      else
        touches_.ended(kMouse, windowToPixels(e.button.x, e.button.y), input);
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      touches_.moved(kMouse, windowToPixels(e.motion.x, e.motion.y), input);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // A touchpad moves the mouse pointer; only a touch screen touches the game.
      SDL_TouchDeviceType type = SDL_GetTouchDeviceType(e.tfinger.touchId);
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || type != SDL_TOUCH_DEVICE_DIRECT) return false;
      Vec2 px = fingerToPixels(e.tfinger.x, e.tfinger.y);
      // Clearing the sign bit keeps a finger's id from being negative.
      int64_t finger = e.tfinger.fingerId & INT64_MAX;
      if (e.type == SDL_FINGERDOWN) touches_.began(finger, px, input);
      if (e.type == SDL_FINGERMOTION) touches_.moved(finger, px, input);
      if (e.type == SDL_FINGERUP) touches_.ended(finger, px, input);
      return true;
    }
    case SDL_KEYDOWN: {
      SDL_Keycode key = e.key.keysym.sym;
      // A held key counts as one press.
      if (e.key.repeat || !(key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK))
        return false;
      input.queueBackKey();
      return true;
    }
    default:
      return false;
  }
}

void DesktopInput::cancelAll(InputDispatcher& input) {
  touches_.cancelAll(input);
}

}  // namespace rex
