// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "GameRegistry.h"
#include "base/Geometry.h"
#include "base/RefPtr.h"
#include "scene/Scene.h"

// The process-wide registry of the eight departments and their mini-games: which department the
// player is in, which dinosaur the check-up shows, and the scene of each mini-game.
class GameManager {
 public:
  static constexpr int kDepartmentCount = GameRegistry::kDepartmentCount;

  // The one registry, made on first use and never destroyed.
  static GameManager* shareGameManger();

  void setGameIndex(int departmentIndex) { gameIndex_ = departmentIndex; }
  int gameIndex() const { return gameIndex_; }
  void setdinoID(int dinosaur) { dinoID_ = dinosaur; }
  int dinoID() const { return dinoID_; }

  // The current department's code ("YK2"), game count (its rows in the game registry),
  // animation name and animation point.
  std::string getGameScene() const;
  int getGameItemCount() const;
  std::string getAnimationName() const;
  rex::Vec2 getAniPoint() const;

  // A new scene of game number `gameNumber` (1-based) of the current department; null, with a
  // log line, when that mini-game is not in the game (yet) or the pair is out of range.
  rex::RefPtr<rex::Scene> getGameItemScene(int gameNumber) const;
  // Class name of the mini-game layer for (department, game number), or empty when out of range.
  static std::string gameClassName(int departmentIndex, int gameNumber);

 private:
  GameManager();
  int slot() const;

  int gameIndex_ = 0;
  int dinoID_ = 0;
  std::vector<std::string> gameSceneNames_;
  std::vector<std::string> animationNames_;
  std::vector<rex::Vec2> aniPoints_;
};
