// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <vector>

#include "base/RefPtr.h"
#include "coach/Coach.h"
#include "scene/Scene.h"

// What sets one mini-game's frame apart from the others.
struct MiniGameFrame {
  int backButtonTag = -1;
  int overlayZOrder = 100;
  // Most games applaud when they complete; a few applaud themselves at their moment of success.
  bool applauseOnCompletion = true;
  // Whether the touch that hit the back button still goes on to the game's other tests.
  bool touchGoesOnAfterBack = false;
  int backButtonZOrder = 0;
};

// The one place a mini-game is declared: where it sits, its class, how its scene is built, its
// coach (the hint hand and self-play ask it), its frame and whether it plays on the physics
// stage. Everything else (the department's game count, the tour, the monkey, the resource
// checks) is read from these rows.
struct GameEntry {
  using SceneFactory = rex::RefPtr<rex::Scene> (*)();

  int department = 0;  // 1..8
  int game = 0;        // 1-based within the department; 0 = any game number
  const char* className = "";
  SceneFactory scene = nullptr;  // the class's static `scene`; null until the game is built
  CoachFactory coach = nullptr;
  MiniGameFrame frame;
  bool physics = false;  // plays on the physics stage (Classes/physics)

  bool built() const { return scene != nullptr; }
};

class GameRegistry {
 public:
  static constexpr int kDepartmentCount = 8;

  // Every row, built or not, in department order.
  static std::span<const GameEntry> all();
  // The rows whose game is in this build, in department order.
  static std::vector<const GameEntry*> built();
  // The row for (department, game number), or null when there is none.
  static const GameEntry* find(int department, int gameNumber);
  // The row of the mini-game with that layer class, or null.
  static const GameEntry* findClass(const char* className);
  // The row whose scene is built by `scene`, or null.
  static const GameEntry* findByScene(GameEntry::SceneFactory scene);
  // How many games a department has (its buttons on the department screen); 0 out of range.
  static int gameCount(int department);
  // Whether at least one game of the department is in this build.
  static bool hasBuiltGame(int department);
};
