// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

namespace rex {

class DesktopInput;
class GLView;
class Tilt;

struct DesktopOptions {
  std::vector<std::string> resourceRoots;
  int width = 1136;  // initial window size in points
  int height = 640;
  std::string language;          // empty: the user's locale
  std::optional<uint64_t> seed;  // none: the system's random numbers
};

// The game in a resizable SDL window with an OpenGL ES 2 context, real time and real sound.
class DesktopHost {
 public:
  explicit DesktopHost(DesktopOptions options);
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // Opens the window and runs the game until the window closes or the game leaves. The exit
  // status: 0, or 1 with a message on standard error when there is no display or no GL.
  int run();

 private:
  bool openWindow();
  bool installSeams();
  void loop();
  void handle(const SDL_Event& event);
  void followDrawableSize();
  void toggleFullscreen();
  void enterBackground();
  void enterForeground();
  void shutDown();

  DesktopOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool sdlStarted_ = false;
  std::unique_ptr<GLView> view_;
  std::unique_ptr<DesktopInput> input_;
  std::unique_ptr<Tilt> tilt_;
  bool quit_ = false;
  bool background_ = false;
};

}  // namespace rex
