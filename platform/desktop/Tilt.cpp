// SPDX-License-Identifier: MIT
#include "desktop/Tilt.h"

#include <algorithm>
#include <cmath>

namespace rex {

namespace {
// Stick travel (of 32767) below which a stick at rest still reads as level.
constexpr float kStickDeadZone = 0.15f;

// Combines a sensor, a controller's stick and the arrow keys into one tilt reading. Window events
// passed to handle() keep the open controller and the latest sensor values current, and reading()
// is then polled for the result. Once a sensor has reported, its last values win and the keys and
// stick are no longer consulted.
float stickAxis(SDL_GameController* c, SDL_GameControllerAxis axis) {
  float v = SDL_GameControllerGetAxis(c, axis) / 32767.0f;
  if (std::fabs(v) < kStickDeadZone) return 0;
  // The raw range reaches -32768, which divides to slightly below -1. A raw 4000 gives about 0.12
  // and has already become 0 above.
  return std::clamp(v, -1.0f, 1.0f);
}
}  // namespace

Tilt::Tilt() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) openController();
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
    for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i) {
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor_ = SDL_SensorOpen(i);
    }
  }
}

Tilt::~Tilt() {
  if (controller_) SDL_GameControllerClose(controller_);
  if (sensor_) SDL_SensorClose(sensor_);
}

void Tilt::openController() {
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
    if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
  }
}

void Tilt::handle(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED && !controller_) {
    // Scans again from the first device instead of using the event's index; with a controller
    // already open, the event is ignored.
    openController();
  } else if (e.type == SDL_CONTROLLERDEVICEREMOVED && controller_ &&
             e.cdevice.which ==
                 SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_))) {
    SDL_GameControllerClose(controller_);
    // openController() does nothing while this is set, so it must be cleared before looking for
    // another controller.
    controller_ = nullptr;
    openController();
  } else if (e.type == SDL_SENSORUPDATE && sensor_ &&
             e.sensor.which == SDL_SensorGetInstanceID(sensor_)) {
    // SDL reports m/s^2; the game reads g.
    sensorReading_ =
        Reading{e.sensor.data[0] / SDL_STANDARD_GRAVITY, e.sensor.data[1] / SDL_STANDARD_GRAVITY,
                e.sensor.data[2] / SDL_STANDARD_GRAVITY};
  }
}

std::optional<Tilt::Reading> Tilt::reading() {
  if (sensorReading_) return sensorReading_;
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  // Each key counts 0 or 1, so opposite keys held together cancel out.
  float x = static_cast<float>(keys[SDL_SCANCODE_RIGHT] - keys[SDL_SCANCODE_LEFT]);
  float y = static_cast<float>(keys[SDL_SCANCODE_UP] - keys[SDL_SCANCODE_DOWN]);
  if (controller_) {
    x += stickAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX);
    y -= stickAxis(controller_, SDL_CONTROLLER_AXIS_LEFTY);  // stick up reads negative
  }
  return steered_.reading(x, y);
}

}  // namespace rex
