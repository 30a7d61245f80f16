// SPDX-License-Identifier: MIT
#include "web/WebInput.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "core/InputDispatcher.h"

namespace rex {

namespace {
// Turns the browser's touch, mouse and key events into the game's input. Each callback gets the
// WebInput as its user pointer and calls began, moved, ended or backKey on it; these scale the
// point to device pixels and hand it to touches_, which works on the shared dispatcher. The object
// registers itself when constructed and unregisters when destroyed, so it must outlive neither the
// dispatcher nor its own registration.
WebInput* target(void* self) {
  return static_cast<WebInput*>(self);
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* self) {
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    // The list also holds fingers that did not cause this event. Without this check, lifting one
    // finger would end another that still rests on the canvas.
    if (!t.isChanged) continue;
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART:
        target(self)->began(t.identifier, t.targetX, t.targetY);
        break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE:
        target(self)->moved(t.identifier, t.targetX, t.targetY);
        break;
      case EMSCRIPTEN_EVENT_TOUCHEND:
        target(self)->ended(t.identifier, t.targetX, t.targetY, false);
        break;
      default:
        target(self)->ended(t.identifier, t.targetX, t.targetY, true);
    }
  }
  return EM_TRUE;  // no scrolling, zooming or emulated mouse clicks on the canvas
}

// The canvas fills the window from its top-left corner: page and canvas points are the same,
// which lets a drag that leaves the canvas still end where it was let go.
EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* self) {
  // A move carries button 0 even when no button is held, so plain hovering also reaches moved().
  if (e->button != 0) return EM_FALSE;
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      target(self)->began(WebInput::kMouse, e->clientX, e->clientY);
      return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      target(self)->moved(WebInput::kMouse, e->clientX, e->clientY);
      return EM_FALSE;
    default:
      target(self)->ended(WebInput::kMouse, e->clientX, e->clientY, false);
      return EM_FALSE;
  }
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void* self) {
  std::string key = e->key;
  if (key != "Escape" && key != "Backspace") return EM_FALSE;
  // A held key counts as one press; its repeats are still consumed below.
  if (!e->repeat) target(self)->backKey();
  return EM_TRUE;  // Backspace must not leave the page
}
}  // namespace

WebInput::WebInput(std::string canvas, InputDispatcher& input)
    : canvas_(std::move(canvas)), input_(input) {
  listen(true);
}

WebInput::~WebInput() {
  listen(false);
}

void WebInput::listen(bool on) {
  const char* c = canvas_.c_str();
  // Turning off passes null callbacks, which removes the handlers, so no event can reach a
  // destroyed object.
  void* self = on ? this : nullptr;
  auto touch = on ? onTouch : nullptr;
  auto mouse = on ? onMouse : nullptr;
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_touchstart_callback(c, self, EM_FALSE, touch);
  emscripten_set_touchmove_callback(c, self, EM_FALSE, touch);
  emscripten_set_touchend_callback(c, self, EM_FALSE, touch);
  emscripten_set_touchcancel_callback(c, self, EM_FALSE, touch);
  emscripten_set_mousedown_callback(c, self, EM_FALSE, mouse);
  emscripten_set_mousemove_callback(window, self, EM_FALSE, mouse);
  emscripten_set_mouseup_callback(window, self, EM_FALSE, mouse);
  emscripten_set_keydown_callback(window, self, EM_FALSE, on ? onKey : nullptr);
}

Vec2 WebInput::toPixels(double x, double y) const {
  // The canvas is sized in device pixels, so points need the same ratio: at ratio 2, (100, 50)
  // becomes (200, 100). y still counts down from the top.
  double ratio = emscripten_get_device_pixel_ratio();
  return {static_cast<float>(x * ratio), static_cast<float>(y * ratio)};
}

void WebInput::began(long pointer, double x, double y) {
  touches_.began(pointer, toPixels(x, y), input_);
}

void WebInput::moved(long pointer, double x, double y) {
  touches_.moved(pointer, toPixels(x, y), input_);
}

void WebInput::ended(long pointer, double x, double y, bool cancelled) {
  touches_.ended(pointer, toPixels(x, y), input_, cancelled);
}

void WebInput::backKey() {
  input_.queueBackKey();
}

void WebInput::cancelAll() {
  touches_.cancelAll(input_);
}

}  // namespace rex
