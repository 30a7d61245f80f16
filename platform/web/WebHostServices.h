// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "base/HostServices.h"

namespace rex {

// The page's answers to the game's host calls: "exitGame1" ends the game on the page,
// "openUrl" only logs the link (a children's game opens no page on its own); the language is
// the browser's.
class WebHostServices : public HostServices {
 public:
  explicit WebHostServices(std::function<void()> exitGame) : exitGame_(std::move(exitGame)) {}

  std::unique_ptr<HostActivity> activity() override;
  std::string deviceLanguage() override;

 private:
  std::function<void()> exitGame_;
};

}  // namespace rex
