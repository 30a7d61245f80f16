// SPDX-License-Identifier: MIT
#pragma once

#include "HeldBackKey.h"
#include "base/Geometry.h"
#include "base/RefPtr.h"
#include "scene/Layer.h"
#include "scene/Scene.h"

namespace rex {
class Touch;
}

// The parent area: three tiles and two social buttons whose links the host opens, and the way
// back to the title through a fade to white.
class ParentScene : public rex::Layer {
 public:
  static constexpr const char* kButtonSound = "mp3/pressbutton.mp3";
  static constexpr int kBackgroundTag = 889;
  static constexpr int kCancelTag = 989;
  static constexpr int kFirstSocialTag = 880;
  static constexpr int kSecondSocialTag = 881;
  static constexpr int kTileTagBase = 920;  // tile k (0-based) has tag 921 + k and link k + 1
  static constexpr int kTileCount = 3;
  static constexpr int kFirstSocialLink = 10;
  static constexpr int kSecondSocialLink = 11;

  static rex::RefPtr<ParentScene> create();
  static rex::RefPtr<rex::Scene> scene();

  bool init();
  void onExit() override;
  bool onTouchBegan(rex::Touch* touch) override;
  void onEnterTransitionDidFinish() override;
  void keyBackClicked() override;
  const char* className() const override { return "ParentScene"; }

  // The cancel button: back to the title. True when it held the point.
  bool touchCancel(rex::Vec2 p);
  // The tiles and social buttons: asks the host to open the link. True when one held the point.
  bool touchGameTag(rex::Vec2 p);

 private:
  void addCancelButton();
  void addSocialButtons(rex::Node* background);
  void addTiles(rex::Node* background);
  void goBack();

  // Set by the first scene change, so that a second touch or key cannot start another.
  bool leaving_ = false;
  HeldBackKey back_;  // a press while this screen fades in
};
