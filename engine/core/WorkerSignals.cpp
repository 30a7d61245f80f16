// SPDX-License-Identifier: MIT
#include "core/WorkerSignals.h"

#include <pthread.h>

#include <csignal>

namespace rex {

void leaveSignalsToTheFrameThread() {
  // Faults (a bad address, abort()) still reach the thread that caused them: the kernel
  // delivers those whatever the mask says.
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
}

}  // namespace rex
