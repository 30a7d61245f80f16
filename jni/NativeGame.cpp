// SPDX-License-Identifier: MIT
#include "NativeGame.h"

#include <EGL/egl.h>

#include <algorithm>

#include "base/Log.h"
#include "core/Application.h"
#include "core/Director.h"
#include "io/FileUtils.h"
#include "io/TextureCache.h"
#include "render/GLES2Renderer.h"

namespace {
// Drives the engine from host calls. A successful init creates the view, connects it and, if
// possible, a renderer to the director, and then runs the application. The view's existence is the
// initialised flag: without it, frames, input, pause and resume are ignored. Input is only queued
// on the director's dispatcher, while render measures the time since the last frame and passes it
// to the main loop.
constexpr int kBackKeyCode = 4;
// A frame after a long stall (the host paused drawing) advances the game by one interval only.
constexpr double kLongestFrameSeconds = 0.25;
}  // namespace

NativeGame& NativeGame::instance() {
  static NativeGame game;
  return game;
}

void NativeGame::setResourceRoot(const std::string& path) {
  // An empty path, which is also what a null Java string becomes, leaves the current roots in
  // place.
  if (!path.empty()) rex::FileUtils::instance().setResourceRoots({path});
}

void NativeGame::setWritablePath(const std::string& path) {
  if (!path.empty()) rex::FileUtils::instance().setWritablePath(path);
}

void NativeGame::init(int width, int height, std::unique_ptr<rex::HostServices> host,
                      const DelegateFactory& makeDelegate) {
  if (view_) return;
  // Rejected before view_ is set, so a later call with a real size can still initialise the game.
  if (width <= 0 || height <= 0) {
    rex::log("JNI: ignoring a renderer initialisation with a %dx%d surface", width, height);
    return;
  }
  rex::setHostServices(std::move(host));
  view_ = std::make_unique<rex::GLView>();
  view_->setFrameSize(float(width), float(height));
  // The director gets a plain pointer; view_ keeps the ownership and is not replaced once set.
  rex::Director::instance().setOpenGLView(view_.get());
  // Comes before run, so the renderer is in place when the delegate launches the game.
  attachRendererIfContextCurrent();
  rex::Application::instance().run(makeDelegate());
}

void NativeGame::attachRendererIfContextCurrent() {
  if (triedRenderer_) return;
  // Set before the attempt, so a missing context or a failed create is not tried again.
  triedRenderer_ = true;
  // A plain JVM has no GL context: frames then run without drawing.
  if (eglGetCurrentContext() == EGL_NO_CONTEXT) {
    rex::log("JNI: no OpenGL ES context is current; frames run without drawing");
    return;
  }
  if (auto renderer = rex::GLES2Renderer::create()) {
    // Pictures decode on a worker while screens change, and a frame draws what is ready: a
    // phone host shows every frame it asks for, so frames are never held.
    renderer->setWaitForTextures(false);
    rex::TextureCache::instance().setDecodeAhead(true);
    rex::Director::instance().setRenderer(std::move(renderer));
  }
}

void NativeGame::render() {
  if (!view_) return;
  auto now = std::chrono::steady_clock::now();
  // The nominal interval stands in when there is no earlier frame to measure from, on the first
  // frame and on the first after a pause.
  double dt = rex::Director::instance().animationInterval();
  if (haveLastFrame_) dt = std::chrono::duration<double>(now - lastFrame_).count();
  // A gap of 0.1 s is passed on as it is, but one of 5 s is replaced by the animation interval,
  // not cut to 0.25 s.
  if (dt > kLongestFrameSeconds) dt = rex::Director::instance().animationInterval();
  lastFrame_ = now;
  haveLastFrame_ = true;
  rex::Director::instance().mainLoop(float(dt));
}

void NativeGame::touchBegan(int id, float x, float y) {
  if (view_) rex::Director::instance().input().queueTouchBegan(id, {x, y});
}

void NativeGame::touchMoved(int id, float x, float y) {
  if (view_) rex::Director::instance().input().queueTouchMoved(id, {x, y});
}

void NativeGame::touchEnded(int id, float x, float y) {
  if (view_) rex::Director::instance().input().queueTouchEnded(id, {x, y});
}

void NativeGame::touchCancelled(int id, float x, float y) {
  if (view_) rex::Director::instance().input().queueTouchCancelled(id, {x, y});
}

bool NativeGame::keyDown(int keyCode) {
  if (!view_ || keyCode != kBackKeyCode) return false;
  rex::Director::instance().input().queueBackKey();
  return true;
}

void NativeGame::pause() {
  if (!view_) return;
  rex::Application::instance().didEnterBackground();
  // Makes the first frame after resuming use the nominal interval, so the time in the background
  // is not counted.
  haveLastFrame_ = false;
}

void NativeGame::resume() {
  if (view_) rex::Application::instance().willEnterForeground();
}

void NativeGame::accelerate(float x, float y, float z) {
  if (view_) rex::Director::instance().input().queueAcceleration(x, y, z);
}
