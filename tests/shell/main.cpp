// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "ShellResources.h"
#include "base/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The fixture has no sounds: every effect logs a missing file. The events keep the lines.
  rex::setLogToStderr(false);
  int result = RUN_ALL_TESTS();
  shell_fixture::removeAll();
  return result;
}
