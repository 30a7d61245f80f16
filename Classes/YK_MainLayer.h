// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "EntryReason.h"
#include "HeldBackKey.h"
#include "base/BoxedInt.h"
#include "base/Geometry.h"
#include "base/RefPtr.h"
#include "scene/Layer.h"
#include "scene/Scene.h"

namespace rex {
class Touch;
}

// The department screen: the dinosaur patient of the current department and, after a pause,
// one button per mini-game sliding up on a tray. Every department-specific name and number
// comes from the registry.
class YK_MainLayer : public rex::Layer {
 public:
  static constexpr const char* kButtonSound = "mp3/pressbutton.mp3";
  static constexpr const char* kPositionsFile = "gameItempos.plist";
  static constexpr int kBackTag = 99;
  static constexpr int kDinosaurTag = 100;
  static constexpr int kFirstButtonTag = 102;  // game i (0-based) has tag 102 + i

  static rex::RefPtr<YK_MainLayer> create();
  // The department scene for an entry reason, with the opening door leaves on top.
  static rex::RefPtr<rex::Scene> sceneWithID(int entryReason);

  bool init();
  void onEnter() override;
  void onExit() override;
  void onTouchesBegan(const std::vector<rex::Touch*>& touches) override;
  void onEnterTransitionDidFinish() override;
  void keyBackClicked() override;
  const char* className() const override { return "YK_MainLayer"; }
  // What the screen was built for (an EntryReason's value).
  int entryReason() const { return entryReason_; }

  void dinosaurAnimation();
  void showChoices();
  // Starts game number i + 1; a game that is not in the build yet leaves the screen as it is.
  void goNext(rex::RefPtr<rex::BoxedInt> i);
  void goBack();

 private:
  void addScenery();
  void addTray();
  void addGameButtons();
  // The scale pulse of a touched button, then `then`.
  static void pulse(rex::Node* button, std::function<void()> then);

  rex::Size visibleSize_;
  rex::Vec2 visibleOrigin_;
  int entryReason_ = static_cast<int>(EntryReason::FromCorridor);
  // The animation sheet loaded on entering, forgotten on leaving.
  std::string sheet_;
  bool leaving_ = false;
  HeldBackKey back_;  // a press while this screen fades in
};
