// SPDX-License-Identifier: MIT
#include "base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace rex {

namespace {
// Both log functions build a whole line and pass it to emit, which writes it to the outputs held
// in these two globals.
LogSink g_sink;
bool g_stderr = true;

void emit(const std::string& line) {
  if (g_stderr) std::fprintf(stderr, "%s\n", line.c_str());
  if (g_sink) g_sink(line);
}
}  // namespace

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  // The measuring pass uses up its argument list, so the second pass needs its own.
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string line(n > 0 ? n : 0, '\0');
  // The extra byte is for the terminator, which the string already has room for.
  if (n > 0) std::vsnprintf(line.data(), line.size() + 1, format, args);
  va_end(args);
  emit(line);
}

void logAssert(const std::string& message) {
  emit("Assert failed: " + message);
}

void setLogSink(LogSink sink) {
  g_sink = std::move(sink);
}

void setLogToStderr(bool on) {
  g_stderr = on;
}

}  // namespace rex
