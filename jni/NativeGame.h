// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "base/HostServices.h"
#include "core/ApplicationDelegate.h"
#include "core/GLView.h"

// The game as the phone host drives it: one instance per process, called on the host's GL
// thread only. It never blocks and never ends the process.
class NativeGame {
 public:
  using DelegateFactory = std::function<std::unique_ptr<rex::ApplicationDelegate>()>;

  static NativeGame& instance();

  // Before the first init: where the unpacked resources and the writable folder are.
  void setResourceRoot(const std::string& path);
  void setWritablePath(const std::string& path);

  // The renderer initialisation. The first call makes the view, installs the host services and
  // launches the game; later calls (a re-created surface) change nothing.
  void init(int width, int height, std::unique_ptr<rex::HostServices> host,
            const DelegateFactory& makeDelegate);
  bool isInitialised() const { return view_ != nullptr; }

  // One frame, timed by the real clock.
  void render();
  // Surface pixels, y down.
  void touchBegan(int id, float x, float y);
  void touchMoved(int id, float x, float y);
  void touchEnded(int id, float x, float y);
  void touchCancelled(int id, float x, float y);
  // True when the game takes the key (the back key, code 4).
  bool keyDown(int keyCode);
  void pause();
  void resume();
  // Readings in g.
  void accelerate(float x, float y, float z);

 private:
  NativeGame() = default;
  void attachRendererIfContextCurrent();

  std::unique_ptr<rex::GLView> view_;
  std::chrono::steady_clock::time_point lastFrame_;
  bool haveLastFrame_ = false;
  bool triedRenderer_ = false;
};
