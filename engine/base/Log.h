// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

namespace rex {

// The engine's log. Every line goes to standard error and to the sink a host installs.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The assertion log: prints "Assert failed: " and the message, and the game goes on.
void logAssert(const std::string& message);

using LogSink = std::function<void(const std::string& line)>;
// Replaces the sink that receives every line (nullptr: none). Standard error always gets it.
void setLogSink(LogSink sink);
// Silences standard error (the sink still receives every line); for quiet test runs.
void setLogToStderr(bool on);

}  // namespace rex
