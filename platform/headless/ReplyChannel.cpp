// SPDX-License-Identifier: MIT
#include "headless/ReplyChannel.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace rex {

// Both ends flush stdout before moving descriptor 1, so buffered text goes where that descriptor
// pointed when it was printed.
ReplyChannel::ReplyChannel()
    : savedStdout_((std::fflush(stdout), dup(STDOUT_FILENO))),
      buffer_(dup(savedStdout_), std::ios::out),
      stream_(&buffer_) {
  dup2(STDERR_FILENO, STDOUT_FILENO);
}

ReplyChannel::~ReplyChannel() {
  stream_.flush();
  std::fflush(stdout);
  std::cout.flush();
  dup2(savedStdout_, STDOUT_FILENO);
  // The reply buffer has its own duplicate, which it closes itself.
  close(savedStdout_);
}

}  // namespace rex
