// SPDX-License-Identifier: MIT
#pragma once

#include "AppDelegate.h"
#include "GameRegistry.h"

namespace gametest {

// Boots straight into one mini-game of the registry, as its department's game button starts it
// (the department chosen, no transition).
class StraightToGame : public AppDelegate {
 public:
  explicit StraightToGame(const GameEntry& game) : game_(game) {}
  bool applicationDidFinishLaunching() override;

 private:
  const GameEntry& game_;
};

}  // namespace gametest
