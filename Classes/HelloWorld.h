// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "base/Geometry.h"
#include "base/RefPtr.h"
#include "scene/Layer.h"
#include "scene/Scene.h"

// The title screen: the pulsing begin button leads to the corridor, the parent button to the
// parent area (behind a grown-ups' question), and the back key asks the host to leave the game.
class HelloWorld : public rex::Layer {
 public:
  static constexpr const char* kMusic = "mp3/Begin_sound.mp3";
  static constexpr const char* kButtonSound = "mp3/pressbutton.mp3";

  static rex::RefPtr<HelloWorld> create();
  static rex::RefPtr<rex::Scene> scene();
  // The title image for a two-letter device language.
  static const char* titleImageFor(const std::string& language);

  bool init();
  void onExit() override;
  void keyBackClicked() override;
  const char* className() const override { return "HelloWorld"; }

  void menuCloseCallback();
  // The parent button: shows the grown-ups' question; the right answer calls goToParentArea.
  void openParent();
  void goToParentArea();

  static constexpr int kGateTag = 900;
  static constexpr int kGateZOrder = 1000;

 private:
  void addBeginButton();
  void addParentButton();
  static std::string titleLanguage();

  rex::Size visibleSize_;
  rex::Vec2 visibleOrigin_;
  // Set once a button has started a scene change, so a second press cannot start another.
  bool leaving_ = false;
};
