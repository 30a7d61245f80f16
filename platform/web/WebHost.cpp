// SPDX-License-Identifier: MIT
#include "web/WebHost.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "AppDelegate.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "base/Random.h"
#include "core/Application.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "io/FileUtils.h"
#include "io/UserDefault.h"
#include "render/GLES2Renderer.h"
#include "web/WebAudioBackend.h"
#include "web/WebHostServices.h"
#include "web/WebInput.h"
#include "web/WebStorage.h"
#include "web/WebTilt.h"

namespace rex {

namespace {
// Runs the game inside a browser page, from opening the WebGL context until the game leaves.
// start() opens the context, installs the engine's services, runs the application and only then
// registers the browser's callbacks, which find the host through the static current_. From then on
// the browser drives everything: a frame queues the tilt reading, advances the director and writes
// changed settings. visible_ and left_ gate this work, and left_ is never cleared, so playing
// again needs a new host.
constexpr const char* kCanvas = "#canvas";
// A tab coming back from the background must not jump the game ahead.
constexpr double kLongestFrameSeconds = 0.25;

EM_BOOL onResize(int, const EmscriptenUiEvent*, void*) {
  if (WebHost* host = WebHost::current()) host->followWindowSize();
  return EM_FALSE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  if (WebHost* host = WebHost::current()) host->setVisible(!e->hidden);
  return EM_FALSE;
}

// Returning EM_FALSE ends the browser's frame loop, so it stops by itself once the host is gone.
// After leave() the loop keeps running, but frame() returns early.
EM_BOOL onAnimationFrame(double nowMs, void*) {
  WebHost* host = WebHost::current();
  if (!host) return EM_FALSE;
  host->frame(nowMs);
  return EM_TRUE;
}

EM_JS(void, showLeftPage, (), {
  if (Module.rexLeft) Module.rexLeft();
});
}  // namespace

WebHost* WebHost::current_ = nullptr;

WebHost::WebHost(WebOptions options) : options_(std::move(options)) {
  current_ = this;
}

// The callbacks from start() stay registered; a null current_ turns them into no-ops.
WebHost::~WebHost() {
  current_ = nullptr;
}

bool WebHost::start() {
  if (!openContext()) return false;
  installSeams();
  Application::instance().run(std::make_unique<AppDelegate>());
  followWindowSize();
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onResize);
  emscripten_set_orientationchange_callback(
      nullptr, EM_FALSE, [](int, const EmscriptenOrientationChangeEvent*, void*) -> EM_BOOL {
        if (WebHost* host = WebHost::current()) host->followWindowSize();
        return EM_FALSE;
      });
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
  emscripten_request_animation_frame_loop(onAnimationFrame, nullptr);
  return true;
}

bool WebHost::openContext() {
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 1;
  attrs.alpha = EM_FALSE;
  attrs.depth = EM_FALSE;
  attrs.stencil = EM_FALSE;
  attrs.antialias = EM_FALSE;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attrs);
  if (context <= 0) {
    log("WEB: this browser gives no WebGL context (%d)", static_cast<int>(context));
    return false;
  }
  emscripten_webgl_make_context_current(context);
  return true;
}

void WebHost::installSeams() {
  FileUtils::instance().setResourceRoots({options_.resourceRoot});
  storage_ = std::make_unique<WebStorage>();
  FileUtils::instance().setWritablePath(storage_->folder());
  UserDefault::instance().reload();
  // Set after the reload, so loading cannot mark the settings as changed. The observer only raises
  // a flag: ten changes in one frame cost one write.
  UserDefault::instance().setObserver(
      [this](const std::string&, const std::string&) { storage_->saveSoon(); });
  // The optional is tested, not the number, so 0 is a seed too.
  if (options_.seed) setRandomSource(std::make_unique<SeededRandom>(*options_.seed));
  AudioEngine::instance().setBackend(std::make_unique<WebAudioBackend>());
  setHostServices(std::make_unique<WebHostServices>([this] { leave(); }));

  view_ = std::make_unique<GLView>();
  Director& director = Director::instance();
  director.setOpenGLView(view_.get());
  input_ = std::make_unique<WebInput>(kCanvas, director.input());
  tilt_ = std::make_unique<WebTilt>();
  std::unique_ptr<GLES2Renderer> renderer = GLES2Renderer::create();
  if (!renderer)
    log("WEB: WebGL refused the game's shaders; nothing will draw");
  else
    director.setRenderer(std::move(renderer));
}

void WebHost::frame(double nowMs) {
  if (left_ || !visible_) {
    lastMs_ = -1;
    return;
  }
  // Time stamps are milliseconds: 1000 then 1016 gives 0.016 s, and a gap of 3 s is cut to 0.25 s
  // below. With lastMs_ at -1 (first frame, or after a pause) there is no gap to measure.
  double dt = lastMs_ < 0 ? Director::instance().animationInterval() : (nowMs - lastMs_) / 1000;
  lastMs_ = nowMs;
  if (auto r = tilt_->reading()) Director::instance().input().queueAcceleration(r->x, r->y, r->z);
  Director::instance().mainLoop(static_cast<float>(std::clamp(dt, 0.0, kLongestFrameSeconds)));
  storage_->saveIfDue();
}

void WebHost::followWindowSize() {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
  double ratio = emscripten_get_device_pixel_ratio();
  int w = static_cast<int>(cssW * ratio + 0.5), h = static_cast<int>(cssH * ratio + 0.5);
  if (w <= 0 || h <= 0) return;
  emscripten_set_canvas_element_size(kCanvas, w, h);
  // Read before the frame size changes and set again after it, so the same design size and policy
  // are applied to the new frame.
  Size design = view_->designResolutionSize();
  view_->setFrameSize(static_cast<float>(w), static_cast<float>(h));
  if (design.width > 0 && design.height > 0)
    view_->setDesignResolutionSize(design.width, design.height, view_->resolutionPolicy());
}

void WebHost::setVisible(bool visible) {
  if (visible == visible_ || left_) return;
  visible_ = visible;
  if (!visible) {
    input_->cancelAll();
    Application::instance().didEnterBackground();
    // Hidden tabs get no animation frames, so saveIfDue() cannot be relied on here. Saving last
    // includes what didEnterBackground() changed.
    storage_->saveNow();
  } else {
    Application::instance().willEnterForeground();
  }
}

void WebHost::backKey() {
  if (!left_) input_->backKey();
}

void WebHost::leave() {
  if (left_) return;
  log("WEB: the game asks to leave");
  // Set first, so a repeated leave() returns at once. frame() no longer reaches saveIfDue(), hence
  // the explicit save below.
  left_ = true;
  AudioEngine::instance().stopBackgroundMusic();
  AudioEngine::instance().stopAllEffects();
  storage_->saveNow();
  if (options_.onLeave) options_.onLeave();
  showLeftPage();
}

}  // namespace rex
