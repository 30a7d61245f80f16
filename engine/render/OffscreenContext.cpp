// SPDX-License-Identifier: MIT
#include "render/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstring>
#include <vector>

#include "base/Log.h"

namespace rex {

namespace {

// Sets up GLES2 rendering without a window and tears it down again. create() runs init(), which
// finds Mesa's surfaceless platform, picks a config, makes a context current and attaches a colour
// texture to a framebuffer object. Handles go into the fields as they are obtained, so a step that
// fails can leave the cleanup to destroy(), which also serves the destructor. hasExtension()
// matches whole space-separated names, so a longer name that merely contains the wanted one does
// not count.
bool hasExtension(const char* list, const char* name) {
  if (!list) return false;
  size_t n = std::strlen(name);
  for (const char* p = std::strstr(list, name); p; p = std::strstr(p + n, name))
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

// The first config with exactly 8 bits per channel (the first ones offered are 10-10-10-2).
EGLConfig chooseConfig(EGLDisplay dpy) {
  // EGL takes these colour sizes as minimums, so the loop below still has to look for exactly 8.
  // The pbuffer bit lets init() fall back to a pbuffer with the same config.
  const EGLint attribs[] = {EGL_SURFACE_TYPE,
                            EGL_PBUFFER_BIT,
                            EGL_RENDERABLE_TYPE,
                            EGL_OPENGL_ES2_BIT,
                            EGL_RED_SIZE,
                            8,
                            EGL_GREEN_SIZE,
                            8,
                            EGL_BLUE_SIZE,
                            8,
                            EGL_ALPHA_SIZE,
                            8,
                            EGL_NONE};
  EGLint count = 0;
  // With no output array the call only reports how many configs match, which sizes the vector.
  if (!eglChooseConfig(dpy, attribs, nullptr, 0, &count) || count <= 0) return nullptr;
  std::vector<EGLConfig> configs(count);
  eglChooseConfig(dpy, attribs, configs.data(), count, &count);
  for (EGLConfig c : configs) {
    EGLint r = 0, g = 0, b = 0, a = 0;
    eglGetConfigAttrib(dpy, c, EGL_RED_SIZE, &r);
    eglGetConfigAttrib(dpy, c, EGL_GREEN_SIZE, &g);
    eglGetConfigAttrib(dpy, c, EGL_BLUE_SIZE, &b);
    eglGetConfigAttrib(dpy, c, EGL_ALPHA_SIZE, &a);
    if (r == 8 && g == 8 && b == 8 && a == 8) return c;
  }
  return configs.front();
}

}  // namespace

// A failed init() has already run destroy(); the destructor's second call then finds null handles
// and does nothing.
std::unique_ptr<OffscreenContext> OffscreenContext::create(int w, int h) {
  std::unique_ptr<OffscreenContext> ctx(new OffscreenContext);
  if (!ctx->init(w, h)) return nullptr;
  return ctx;
}

bool OffscreenContext::init(int w, int h) {
  // eglGetError() is read before destroy(), whose own EGL calls would replace the code. A failure
  // outside EGL, such as an incomplete framebuffer, can print 0x3000 (EGL_SUCCESS).
  auto fail = [this](const char* why) {
    log("OFFSCREEN: no GLES2 context: %s (EGL error 0x%04x)", why, eglGetError());
    destroy();
    return false;
  };
  if (w <= 0 || h <= 0) return fail("empty size");
  // Asked without a display, EGL lists its client extensions, or returns null if it cannot;
  // hasExtension() takes null as missing.
  if (!hasExtension(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS),
                    "EGL_MESA_platform_surfaceless"))
    return fail("the surfaceless platform is missing");
  auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getDisplay) return fail("eglGetPlatformDisplayEXT is missing");
  // The platform display takes a native display pointer: none, for the default one.
  EGLDisplay dpy = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  if (dpy == EGL_NO_DISPLAY || !eglInitialize(dpy, nullptr, nullptr))
    return fail("the display does not initialise");
  display_ = dpy;
  // The bound API is kept per thread and decides which kind of context eglCreateContext makes.
  if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("no OpenGL ES API");
  EGLConfig config = chooseConfig(dpy);
  if (!config) return fail("no RGBA8 GLES2 config");
  const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  EGLContext context = eglCreateContext(dpy, config, EGL_NO_CONTEXT, contextAttribs);
  if (context == EGL_NO_CONTEXT) return fail("the context is refused");
  context_ = context;
  // Drawing goes to the framebuffer object, so the context needs no surface of its own. Where EGL
  // insists on one, a pbuffer serves, and its 1x1 size does not limit the frame.
  if (!eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    const EGLint pbufferAttribs[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(dpy, config, pbufferAttribs);
    if (surface == EGL_NO_SURFACE) return fail("no surface to make the context current with");
    surface_ = surface;
    if (!eglMakeCurrent(dpy, surface, surface, context)) return fail("cannot make it current");
  }

  width_ = w;
  height_ = h;
  glGenTextures(1, &colour_);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    return fail("the framebuffer is incomplete");
  // A context's initial viewport comes from the surface it is first made current with, perhaps the
  // 1x1 pbuffer, so the frame's size must be set here.
  glViewport(0, 0, w, h);
  return true;
}

// Passes the pbuffer again if init() needed one. The viewport is not restored: code that changed
// it must set it itself.
bool OffscreenContext::makeCurrent() {
  EGLSurface surface = surface_ ? EGLSurface(surface_) : EGL_NO_SURFACE;
  if (!eglMakeCurrent(EGLDisplay(display_), surface, surface, EGLContext(context_))) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  return true;
}

// GL objects can only be deleted with their context current; if EGL refuses that, they are left to
// go with the context. When there was a context, the calling thread ends up with none current,
// even if another one was before.
void OffscreenContext::destroy() {
  EGLDisplay dpy = EGLDisplay(display_);
  if (context_) {
    EGLSurface surface = surface_ ? EGLSurface(surface_) : EGL_NO_SURFACE;
    if (eglMakeCurrent(dpy, surface, surface, EGLContext(context_))) {
      if (fbo_) glDeleteFramebuffers(1, &fbo_);
      if (colour_) glDeleteTextures(1, &colour_);
    }
    // EGL puts off destroying a context that is still current, so it is released first.
    eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(dpy, EGLContext(context_));
  }
  if (surface_) eglDestroySurface(dpy, EGLSurface(surface_));
  // The display stays initialised: it is one per process, shared by every context on it, and
  // initialising it again is free.
  display_ = context_ = surface_ = nullptr;
  fbo_ = colour_ = 0;
}

OffscreenContext::~OffscreenContext() {
  destroy();
}

}  // namespace rex
