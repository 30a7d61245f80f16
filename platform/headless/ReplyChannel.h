// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>

#include <ext/stdio_filebuf.h>

namespace rex {

// Keeps standard output for the driver's replies alone: the process's file descriptor 1 is
// pointed at standard error, so that whatever a library prints lands there, and the replies go
// through a private copy of the original descriptor. Restored on destruction.
class ReplyChannel {
 public:
  ReplyChannel();
  ~ReplyChannel();
  ReplyChannel(const ReplyChannel&) = delete;
  ReplyChannel& operator=(const ReplyChannel&) = delete;

  std::ostream& stream() { return stream_; }

 private:
  int savedStdout_;
  __gnu_cxx::stdio_filebuf<char> buffer_;
  std::ostream stream_;
};

}  // namespace rex
