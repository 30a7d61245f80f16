// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "base/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Missing files and thousands of frames log a great deal; the tests read the lines they need
  // from the host's events.
  rex::setLogToStderr(false);
  return RUN_ALL_TESTS();
}
