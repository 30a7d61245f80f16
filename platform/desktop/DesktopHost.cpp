// SPDX-License-Identifier: MIT
#include "desktop/DesktopHost.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "AppDelegate.h"
#include "audio/AudioEngine.h"
#include "audio/NullAudioBackend.h"
#include "base/Log.h"
#include "base/Random.h"
#include "core/Application.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "desktop/DesktopHostServices.h"
#include "desktop/DesktopInput.h"
#include "desktop/LeakReports.h"
#include "desktop/PrivateFolder.h"
#include "desktop/SdlMixerAudioBackend.h"
#include "desktop/Tilt.h"
#include "io/FileUtils.h"
#include "io/SpriteFrameCache.h"
#include "io/TextureCache.h"
#include "io/UserDefault.h"
#include "render/GLES2Renderer.h"

namespace rex {

namespace {
// A stalled frame (the window dragged, the machine asleep) must not jump the game ahead.
constexpr double kLongestFrameSeconds = 0.25;

// The folder for the user-default file: the user's data folder for this game.
std::string writableFolder() {
  // SDL allocates the returned string, so it is copied before SDL_free. A null answer falls
  // through to the fallback folder.
  if (char* pref = SDL_GetPrefPath("RexClinic", "rexclinic")) {
    std::string path = pref;
    SDL_free(pref);
    return path;
  }
  return fallbackSettingsFolder();
}

bool isWindowless(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

void noDisplay(const char* why) {
  std::fprintf(stderr,
               "rexclinic: no display to open a window on (%s).\n"
               "Run it on a desktop, or use --headless --drive for a run without a window.\n",
               why);
}
}  // namespace

DesktopHost::DesktopHost(DesktopOptions options) : options_(std::move(options)) {}

// Cleans up after a run that failed half-way. After a full run shutDown has already been called,
// and the second call finds the window, context and view gone.
DesktopHost::~DesktopHost() {
  shutDown();
}

// The window and its GL context come first because installSeams measures the one and creates the
// renderer in the other. The application starts only when both steps succeed.
int DesktopHost::run() {
  if (!openWindow() || !installSeams()) return 1;
  Application::instance().run(std::make_unique<AppDelegate>());
  // Applies the current drawable size to whatever design resolution the application has set while
  // starting.
  followDrawableSize();
  loop();
  shutDown();
  return 0;
}

// Each step records what it created in a member, so after an early return shutDown undoes just the
// steps that were reached.
bool DesktopHost::openWindow() {
  DesktopInput::configureHints();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    noDisplay(SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  // SDL falls back to a windowless driver when no display answers; asked for by name, it is fine.
  if (!std::getenv("SDL_VIDEODRIVER") && isWindowless(SDL_GetCurrentVideoDriver())) {
    noDisplay("SDL found only its windowless video driver");
    return false;
  }
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  window_ = SDL_CreateWindow("Rex Clinic", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options_.width, options_.height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    noDisplay(SDL_GetError());
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    std::fprintf(stderr, "rexclinic: no OpenGL ES 2 context (%s).\n", SDL_GetError());
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  keepGlDriverForLeakReports();
  // Adaptive vsync first, then plain vsync; without either the loop paces itself.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  return true;
}

// Connects the game's shared services to the desktop before any game code runs. It needs the
// current GL context from openWindow.
bool DesktopHost::installSeams() {
  FileUtils::instance().setResourceRoots(options_.resourceRoots);
  // The user-default file lives in this folder, so the path is set before UserDefault reloads.
  FileUtils::instance().setWritablePath(writableFolder());
  UserDefault::instance().reload();
  if (options_.seed) setRandomSource(std::make_unique<SeededRandom>(*options_.seed));

  std::unique_ptr<AudioBackend> audio = SdlMixerAudioBackend::open();
  // Without a sound device the game still runs, silently.
  if (!audio) audio = std::make_unique<NullAudioBackend>();
  AudioEngine::instance().setBackend(std::move(audio));

  std::string language =
      options_.language.empty() ? DesktopHostServices::environmentLanguage() : options_.language;
  // Leaving the game only raises quit_. The loop sees it and ends, so the teardown does not run
  // inside the game's own call. The callback holds this host, and shutDown drops the services
  // before the host is gone.
  setHostServices(std::make_unique<DesktopHostServices>(language, [this] { quit_ = true; }));

  input_ = std::make_unique<DesktopInput>(window_);
  tilt_ = std::make_unique<Tilt>();

  int w = 0, h = 0;
  // On a high-DPI screen the drawable has more pixels than the window has points, so the frame
  // size is asked of GL and not taken from the options.
  SDL_GL_GetDrawableSize(window_, &w, &h);
  view_ = std::make_unique<GLView>();
  view_->setFrameSize(static_cast<float>(w), static_cast<float>(h));
  Director& director = Director::instance();
  // The director gets a plain pointer and view_ stays the owner, so shutDown resets the director
  // before it frees the view.
  director.setOpenGLView(view_.get());
  std::unique_ptr<GLES2Renderer> renderer = GLES2Renderer::create();
  if (!renderer) {
    std::fprintf(stderr, "rexclinic: OpenGL ES 2 is there but refused the game's shaders.\n");
    return false;
  }
  // Pictures decode on a worker while screens change; a frame missing one keeps the last frame
  // in the window (no swap) for a few frames rather than show holes.
  renderer->setWaitForTextures(false);
  renderer->setMayHoldFrames(true);
  TextureCache::instance().setDecodeAhead(true);
  director.setRenderer(std::move(renderer));
  return true;
}

// Each turn drains the events, feeds in the tilt, advances the game by the real time passed, shows
// the frame and sleeps for what is left of the interval.
void DesktopHost::loop() {
  Director& director = Director::instance();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  while (!quit_) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    // An event may just have asked to quit; no further frame is run then.
    if (quit_) break;
    if (background_) {
      // Nothing moves in the background; wake for the event that brings the game back.
      SDL_WaitEventTimeout(nullptr, 100);
      // Restarting the clock keeps the time spent in the background out of the next frame's dt.
      last = SDL_GetPerformanceCounter();
      continue;
    }
    if (auto r = tilt_->reading()) director.input().queueAcceleration(r->x, r->y, r->z);

    Uint64 now = SDL_GetPerformanceCounter();
    // After a stall of 3 s the game moves on by 0.25 s only.
    double dt = std::min((now - last) / ticksPerSecond, kLongestFrameSeconds);
    last = now;
    director.mainLoop(static_cast<float>(dt));
    // When the renderer holds a frame, leaving out the swap keeps the previous picture in the
    // window.
    if (!director.renderer() || !director.renderer()->frameHeld()) SDL_GL_SwapWindow(window_);

    // Vsync may be off or faster than the game's frame: wait out the rest of the interval.
    double spent = (SDL_GetPerformanceCounter() - last) / ticksPerSecond;
    // With an interval of 16.7 ms and 10 ms spent on the frame and the swap, 6.7 ms are left and
    // the delay is cut to 6 ms. A rest of 1 ms or less is not slept at all.
    double rest = director.animationInterval() - spent;
    if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
  }
}

// The tilt sees every event without claiming it. The input comes next, and what it claims goes no
// further; only the rest is treated as window or application events.
void DesktopHost::handle(const SDL_Event& e) {
  Director& director = Director::instance();
  tilt_->handle(e);
  if (input_->handle(e, director.input())) return;
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_KEYDOWN:
      // Key repeats are skipped, or holding F11 would flip the window back and forth.
      if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) toggleFullscreen();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      enterBackground();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      enterForeground();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          followDrawableSize();
          break;
        // Minimising can bring both events; enterBackground ignores the second.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          enterBackground();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          enterForeground();
          break;
      }
      break;
  }
}

// Setting the design resolution again, with the same policy, fits it to the new frame size. An
// empty drawable is ignored and the last good size stays; a zero design size means none has been
// set yet.
void DesktopHost::followDrawableSize() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  if (w <= 0 || h <= 0) return;
  Size design = view_->designResolutionSize();
  view_->setFrameSize(static_cast<float>(w), static_cast<float>(h));
  if (design.width > 0 && design.height > 0)
    view_->setDesignResolutionSize(design.width, design.height, view_->resolutionPolicy());
}

void DesktopHost::toggleFullscreen() {
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  followDrawableSize();
}

void DesktopHost::enterBackground() {
  if (background_) return;
  background_ = true;
  // The release of a held touch may never reach a window without focus, so held touches are
  // cancelled before the application is told.
  input_->cancelAll(Director::instance().input());
  Application::instance().didEnterBackground();
}

// Returning early for a minimised window leaves background_ set, so a later focus or restore event
// tries again.
void DesktopHost::enterForeground() {
  if (!background_) return;
  // A minimised window gets the focus back only once it is restored.
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) return;
  background_ = false;
  Application::instance().willEnterForeground();
}

// Takes things down in the reverse order of their need: the game's objects, then input and tilt,
// the GL context, the window and SDL itself. It may run after a partial start, so each part is
// checked first; view_ tells whether installSeams got as far as the director.
void DesktopHost::shutDown() {
  UserDefault::instance().flush();
  if (view_) {
    Director::instance().reset();
    // Textures hold GPU copies: free them while the context that made them is current.
    SpriteFrameCache::instance().removeUnusedSpriteFrames();
    TextureCache::instance().removeAllTextures();
    TextureCache::instance().setDecodeAhead(false);
    // Replacing the backend lets go of the SDL one while SDL is still running.
    AudioEngine::instance().setBackend(std::make_unique<NullAudioBackend>());
    setHostServices(nullptr);
    view_.reset();
  }
  input_.reset();
  tilt_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  context_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (sdlStarted_) SDL_Quit();
  sdlStarted_ = false;
}

}  // namespace rex
