// SPDX-License-Identifier: MIT
#pragma once

#include "AppDelegate.h"
#include "GameRegistry.h"

namespace rex {

// Boots straight into one mini-game of the registry, as its department's game button starts it
// (the department chosen, no transition): for tests, and for runs that look at one game.
class StraightToGame : public AppDelegate {
 public:
  explicit StraightToGame(const GameEntry& game) : game_(game) {}
  bool applicationDidFinishLaunching() override;

 private:
  const GameEntry& game_;
};

}  // namespace rex
