// SPDX-License-Identifier: MIT
#pragma once

#include "core/Application.h"

// Configures the view and the director, runs the splash, and handles the lifecycle events.
class AppDelegate : public rex::ApplicationDelegate {
 public:
  static constexpr float kDesignWidth = 1136;
  static constexpr float kDesignHeight = 640;

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
