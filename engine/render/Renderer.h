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

  // Pictures still decoding ahead (see Texture2D::decodeAhead). Waiting (the default) draws every
  // frame whole, waiting for them: what screenshots and tests need, the same frame on every run.
  // Not waiting, a frame uploads a bounded amount and draws nothing of a picture that is not
  // ready, so the frame thread never stalls on a decode.
  void setWaitForTextures(bool wait) { waitForTextures_ = wait; }
  // A host whose last frame stays on screen when it shows no new one (a window left unswapped, an
  // off-screen framebuffer) lets the renderer hold a frame that misses a picture, for a few frames
  // at most, rather than show it incomplete (a screen appearing with holes for a frame).
  void setMayHoldFrames(bool may) { mayHoldFrames_ = may; }
  // The last frame drew nothing: the host must keep showing the one before.
  bool frameHeld() const { return frameHeld_; }

 protected:
  Color4B clearColor_{0, 0, 0, 255};
  bool waitForTextures_ = true;
  bool mayHoldFrames_ = false;
  bool frameHeld_ = false;
};

}  // namespace rex
