// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace rex {

// One line of the headless driver protocol, checked and typed.
struct DriverCommand {
  enum class Kind {
    Frames,
    Wait,
    Down,
    Move,
    Up,
    Cancel,
    Tap,
    Drag,
    Back,
    Accel,
    Pause,
    Resume,
    Tree,
    Events,
    Screenshot,
    SelfPlay,
    Quit
  };

  Kind kind = Kind::Quit;
  // Frames: frame count. Drag: move count. Touches: touch id.
  int count = 0;
  // Points in design coordinates (touches: x, y; drag: x1, y1, x2, y2; accel: x, y, z in g).
  double args[4] = {0, 0, 0, 0};
  std::string path;  // Screenshot
};

// Ten minutes of virtual time: the most one frames, wait or drag command advances.
constexpr int kMaxFramesPerCommand = 60 * 600;
// The longest command line read; a longer one is answered with an error and skipped.
constexpr size_t kMaxDriverLineBytes = 8192;

// Frames that "wait S" advances: ceil(S x 60), so that 0.1 s is 6 frames despite rounding.
int framesForSeconds(double seconds);

// A command, or the reason the line is not one (malformed or unknown).
std::variant<DriverCommand, std::string> parseDriverCommand(std::string_view line);

}  // namespace rex
