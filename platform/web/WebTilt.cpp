// SPDX-License-Identifier: MIT
#include "web/WebTilt.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace rex {

namespace {
WebTilt* target(void* self) {
  return static_cast<WebTilt*>(self);
}

// clang-format off
EM_JS(double, screenAngle, (), {
  var o = screen.orientation;
  return o ? o.angle : (window.orientation || 0);
});
// clang-format on

EM_BOOL onOrientation(int, const EmscriptenDeviceOrientationEvent* e, void* self) {
  // Desktop browsers send one event with no angles at all.
  if (e->beta != 0 || e->gamma != 0) target(self)->orientation(e->beta, e->gamma);
  return EM_FALSE;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
  std::string key = e->key;
  int dx = key == "ArrowLeft" ? -1 : key == "ArrowRight" ? 1 : 0;
  int dy = key == "ArrowDown" ? -1 : key == "ArrowUp" ? 1 : 0;
  if (dx == 0 && dy == 0) return EM_FALSE;
  if (!e->repeat) target(self)->arrow(dx, dy, type == EMSCRIPTEN_EVENT_KEYDOWN);
  return EM_TRUE;  // the arrows must not scroll the page
}

double radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}
}  // namespace

WebTilt::WebTilt() {
  emscripten_set_deviceorientation_callback(this, EM_FALSE, onOrientation);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_FALSE, onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_FALSE, onKey);
}

WebTilt::~WebTilt() {
  emscripten_set_deviceorientation_callback(nullptr, EM_FALSE, nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, nullptr);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, nullptr);
}

WebTilt::Reading WebTilt::fromOrientation(double beta, double gamma, double screenAngle) {
  // Gravity in the device's axes: the device turned by beta about x, then gamma about y.
  double b = radians(beta), g = radians(gamma);
  double dx = std::sin(g) * std::cos(b), dy = -std::sin(b), dz = -std::cos(b) * std::cos(g);
  // A screen turned counter-clockwise by the angle has its x along the device's turned axes.
  double a = radians(screenAngle);
  double sx = std::cos(a) * dx + std::sin(a) * dy, sy = -std::sin(a) * dx + std::cos(a) * dy;
  return {static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(dz)};
}

void WebTilt::orientation(double beta, double gamma) {
  sensor_ = fromOrientation(beta, gamma, screenAngle());
}

void WebTilt::arrow(int dx, int dy, bool down) {
  int& held = dx < 0 ? left_ : dx > 0 ? right_ : dy < 0 ? down_ : up_;
  held = down ? 1 : 0;
}

std::optional<WebTilt::Reading> WebTilt::reading() {
  if (sensor_) return std::exchange(sensor_, std::nullopt);
  return steered_.reading(static_cast<float>(right_ - left_), static_cast<float>(up_ - down_));
}

}  // namespace rex
