// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include <SDL.h>

#include "core/SteeredTilt.h"

namespace rex {

// The desktop's stand-ins for a tablet's accelerometer: the arrow keys, a game controller's left
// stick, or a real accelerometer where SDL finds one. Readings are in g, with the device lying
// flat, screen up, at (0, 0, -1).
class Tilt {
 public:
  using Reading = SteeredTilt::Reading;

  // Opens the first game controller and accelerometer, where present.
  Tilt();
  ~Tilt();
  Tilt(const Tilt&) = delete;
  Tilt& operator=(const Tilt&) = delete;

  // Follows controllers being plugged in and out, and the sensor's readings.
  void handle(const SDL_Event& event);
  // What to send this frame: the reading while tilted, one level reading when the tilt ends,
  // nothing while level.
  std::optional<Reading> reading();

 private:
  void openController();

  SDL_GameController* controller_ = nullptr;
  SDL_Sensor* sensor_ = nullptr;
  std::optional<Reading> sensorReading_;
  SteeredTilt steered_;  // the arrow keys and the stick
};

}  // namespace rex
