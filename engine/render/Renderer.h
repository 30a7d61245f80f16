// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "render/DrawList.h"

namespace rex {

// Turns the scene's draw lists into pixels. A frame: beginFrame, any number of draws (in
// order, each over the last), endFrame; readPixels after endFrame gives the finished frame.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // Starts a frame of that many pixels, cleared to the clear colour. The visible rectangle (in
  // design points) is stretched over the whole framebuffer.
  virtual void beginFrame(int framebufferWidth, int framebufferHeight,
                          Rect visibleRectInPoints) = 0;
  virtual void draw(const DrawList& list) = 0;
  virtual void endFrame() = 0;
  // The frame's pixels as RGBA8, top row first; false when there is no frame to read.
  virtual bool readPixels(std::vector<uint8_t>& rgba, int& w, int& h) = 0;
  // Waits until the GPU has finished every command given so far (for measuring a frame).
  virtual void finish() {}
  // GPU draw calls since beginFrame (0 for a renderer that does not count them).
  virtual size_t drawCalls() const { return 0; }

  void setClearColor(Color4B c) { clearColor_ = c; }
  Color4B clearColor() const { return clearColor_; }

 protected:
  Color4B clearColor_{0, 0, 0, 255};
};

}  // namespace rex
