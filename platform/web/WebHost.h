// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rex {

class GLView;
class WebInput;
class WebStorage;
class WebTilt;

struct WebOptions {
  std::string resourceRoot = "/Resources";  // where the preloaded data is mounted
  std::optional<uint64_t> seed;             // none: the browser's random numbers
  std::function<void()> onLeave;            // told once, when the game has asked to leave
};

// The game in a browser page: a full-window canvas with a WebGL 1 context (the engine's GLES2
// renderer), the page's touches, mouse and keys, the device's orientation, Web Audio and the
// browser's storage. The browser calls the frame; the page's visibility pauses the game.
class WebHost {
 public:
  explicit WebHost(WebOptions options);
  ~WebHost();
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // Opens the WebGL context and starts the game; false (and a log line) without WebGL.
  bool start();
  // One frame of the browser's animation loop.
  void frame(double nowMs);
  // The canvas follows the window (resize, rotation, zoom).
  void followWindowSize();
  void setVisible(bool visible);
  // The browser's back button, as the page reports it.
  void backKey();
  // The game asked to leave: nothing more runs; the page offers to start again.
  void leave();

  static WebHost* current() { return current_; }
  GLView& view() { return *view_; }

 private:
  bool openContext();
  void installSeams();

  static WebHost* current_;
  WebOptions options_;
  std::unique_ptr<GLView> view_;
  std::unique_ptr<WebInput> input_;
  std::unique_ptr<WebTilt> tilt_;
  std::unique_ptr<WebStorage> storage_;
  double lastMs_ = -1;
  bool visible_ = true;
  bool left_ = false;
};

}  // namespace rex
