// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "base/HostServices.h"

namespace rex {

// The desktop's answers to the game's host calls: "exitGame1" closes the window, "openUrl" only
// logs the link (a children's game starts no browser on its own).
class DesktopHostServices : public HostServices {
 public:
  DesktopHostServices(std::string language, std::function<void()> exitGame)
      : language_(std::move(language)), exitGame_(std::move(exitGame)) {}

  std::unique_ptr<HostActivity> activity() override;
  std::string deviceLanguage() override { return language_; }

  // The language of the user's locale (LC_ALL, LC_MESSAGES, LANG), "en" when none says.
  static std::string environmentLanguage();

 private:
  std::string language_;
  std::function<void()> exitGame_;
};

}  // namespace rex
