// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "base/HostServices.h"

namespace rex {

// The activity of a host with no phone around it (the desktop window, the browser page):
// "exitGame1" calls `exitGame`, "openUrl" only logs the link, since a children's game opens no
// page on its own. `where` ends the log line ("on the desktop").
class LocalActivity : public HostActivity {
 public:
  LocalActivity(const std::function<void()>& exitGame, std::string where)
      : exitGame_(exitGame), where_(std::move(where)) {}

  bool hasMethod(const std::string& name, const std::string& signature) override;
  void call(const std::string& name, const std::string& signature, std::optional<int> arg) override;

 private:
  const std::function<void()>& exitGame_;
  std::string where_;
};

}  // namespace rex
