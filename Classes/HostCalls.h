// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

// Calls into the host activity, with the log lines the host team reads in device logs.
class HostCalls {
 public:
  // Asks the host for its activity and calls the void instance method on it (with one int when
  // given). A missing activity or method is skipped.
  static void callActivity(const std::string& method, const std::string& signature,
                           std::optional<int> arg);

  static void exitGame() { callActivity("exitGame1", "()V", std::nullopt); }
  static void openUrl(int link) { callActivity("openUrl", "(I)V", link); }
};
