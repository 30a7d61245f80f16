// SPDX-License-Identifier: MIT
#pragma once

#include "core/Application.h"
#include "core/GLView.h"

// Configures the view and the director, runs the splash, and handles the lifecycle events.
class AppDelegate : public rex::ApplicationDelegate {
 public:
  static constexpr float kDesignWidth = 1136;
  static constexpr float kDesignHeight = 640;
  // The whole design area is always on screen; wider or taller screens see more around it, so
  // nothing a child touches is ever cut off and every full-screen picture carries bleed.
  static constexpr rex::ResolutionPolicy kScreenPolicy = rex::ResolutionPolicy::Expand;

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
