// SPDX-License-Identifier: MIT
#pragma once

#include "base/RefPtr.h"
#include "scene/Layer.h"
#include "scene/Scene.h"

// The splash: the launch picture for two seconds, then a fade to the title screen.
class Intro : public rex::Layer {
 public:
  static constexpr float kSplashSeconds = 2.0f;
  static constexpr float kFadeSeconds = 1.0f;

  static rex::RefPtr<Intro> create();
  static rex::RefPtr<rex::Scene> scene();

  bool init();
  void onEnter() override;
  void transitionScene();
  const char* className() const override { return "Intro"; }
};
