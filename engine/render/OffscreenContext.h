// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace rex {

// A GLES2 context with no window (EGL on Mesa's surfaceless platform) and a w x h RGBA8
// framebuffer object bound as its frame. Current on the calling thread after creation.
// Destroy every renderer that uses it first: they free their GL objects in this context.
class OffscreenContext {
 public:
  // Null + one log line when EGL, the surfaceless platform or GLES2 cannot be had.
  static std::unique_ptr<OffscreenContext> create(int w, int h);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // Makes the context current and binds its framebuffer; false when EGL refuses.
  bool makeCurrent();
  unsigned framebuffer() const { return fbo_; }

 private:
  OffscreenContext() = default;
  bool init(int w, int h);
  void destroy();

  void* display_ = nullptr;  // EGLDisplay
  void* context_ = nullptr;  // EGLContext
  void* surface_ = nullptr;  // EGLSurface: a 1x1 pbuffer where surfaceless contexts are refused
  unsigned fbo_ = 0;
  unsigned colour_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace rex
