// SPDX-License-Identifier: MIT
#include "render/GLCheck.h"

#include <GLES2/gl2.h>

#include "base/Log.h"

namespace rex {

namespace {
const char* errorName(GLenum e) {
  switch (e) {
    case GL_INVALID_ENUM:
      return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
      return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
      return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
      return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY:
      return "GL_OUT_OF_MEMORY";
    default:
      return "unknown GL error";
  }
}
}  // namespace

bool checkGLErrors(const char* what, const char* file, int line) {
  bool clean = true;
  // A lost context can report errors forever; a handful is enough to see the fault.
  for (int i = 0; i < 8; ++i) {
    GLenum e = glGetError();
    if (e == GL_NO_ERROR) break;
    clean = false;
    log("GL: %s (0x%04x) after %s at %s:%d", errorName(e), e, what, file, line);
  }
  return clean;
}

}  // namespace rex
