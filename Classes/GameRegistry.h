// SPDX-License-Identifier: MIT
#pragma once

#include "base/RefPtr.h"
#include "coach/Coach.h"
#include "scene/Scene.h"

// One row per mini-game: its layer class, the static that builds its scene (null until the
// game is built) and its coach (the hint hand and self-play ask it). Adding a mini-game is one
// class and its coach plus one row in GameRegistry.cpp.
struct GameEntry {
  int department;  // 1..8
  int game;        // 1-based within the department; 0 = any game number
  const char* className;
  rex::RefPtr<rex::Scene> (*scene)();
  CoachFactory coach = nullptr;
};

class GameRegistry {
 public:
  // The row for (department, game number), or null when there is none.
  static const GameEntry* find(int department, int gameNumber);
  // The row of the mini-game with that layer class, or null.
  static const GameEntry* findClass(const char* className);
};
