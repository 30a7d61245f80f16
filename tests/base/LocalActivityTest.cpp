// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "base/LocalActivity.h"
#include "base/Log.h"

namespace rex {
namespace {

// Captures the log in memory and drives LocalActivity through its call interface: exitGame1 runs
// the exit callback, openUrl leaves only a log line, and an unknown name does neither.
TEST(LocalActivity, LeavesTheGameOnExitAndOnlyLogsALink) {
  int exits = 0;
  std::function<void()> exitGame = [&] { ++exits; };
  std::vector<std::string> lines;
  setLogToStderr(false);
  setLogSink([&](const std::string& line) { lines.push_back(line); });
  LocalActivity activity(exitGame, "in the test");

  // A method is known by name and signature together, so openUrl counts with (I)V but not with
  // ()V.
  struct Case {
    const char* name;
    const char* signature;
    bool has;
  } cases[] = {{"exitGame1", "()V", true},
               {"openUrl", "(I)V", true},
               {"openUrl", "()V", false},
               {"exitGame", "()V", false}};
  for (const Case& c : cases)
    EXPECT_EQ(activity.hasMethod(c.name, c.signature), c.has) << c.name << c.signature;

  activity.call("openUrl", "(I)V", 3);
  EXPECT_EQ(exits, 0);
  activity.call("exitGame1", "()V", std::nullopt);
  activity.call("somethingElse", "()V", std::nullopt);
  EXPECT_EQ(exits, 1);
  // The sink holds a reference to the local lines, so it has to go before they do.
  setLogSink(nullptr);
  setLogToStderr(true);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("link 3 (not opened in the test)"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace rex
