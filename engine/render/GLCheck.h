// SPDX-License-Identifier: MIT
#pragma once

// Debug builds check every GL call and log each error with the call, file and line; release
// builds make the bare call. Internal to the renderer.
#ifndef NDEBUG
#define REX_GL(call)                                 \
  do {                                               \
    call;                                            \
    ::rex::checkGLErrors(#call, __FILE__, __LINE__); \
  } while (0)
#define REX_GL_CHECK(what) ::rex::checkGLErrors(what, __FILE__, __LINE__)
#else
#define REX_GL(call) call
#define REX_GL_CHECK(what) ((void)0)
#endif

namespace rex {

// Logs and clears every pending GL error; true when there was none.
bool checkGLErrors(const char* what, const char* file, int line);

}  // namespace rex
