// SPDX-License-Identifier: MIT
#include "GameManager.h"

#include "GameRegistry.h"
#include "base/Log.h"

using rex::RefPtr;
using rex::Scene;
using rex::Vec2;

namespace {

// Department tables, in department order (1 dentistry .. 8 check-up).
const char* const kCodes[] = {"YK", "NEK", "GK", "BF", "JZ", "YK2", "NK", "TJ"};
// Entry i of this table, of the codes and of the points belongs to department i + 1, so all three
// must grow together.
const char* const kAnimations[] = {"yake",   "erke",  "guke",  "bingfang",
                                   "jizhen", "yanke", "neike", "tijian"};
const Vec2 kAnimationPoints[] = {{690, 198}, {470, 183}, {705, 236}, {345, 329},
                                 {678, 313}, {570, 233}, {500, 202}, {588, 251}};

}  // namespace

// The static is set up once, on the first call, and is never deleted, so it can still be used
// while the program shuts down.
GameManager* GameManager::shareGameManger() {
  static GameManager* registry = new GameManager();
  return registry;
}

GameManager::GameManager() {
  // Each table needs at least kDepartmentCount entries, or this loop reads past its end.
  for (int i = 0; i < GameRegistry::kDepartmentCount; ++i) {
    gameSceneNames_.emplace_back(kCodes[i]);
    animationNames_.emplace_back(kAnimations[i]);
    aniPoints_.push_back(kAnimationPoints[i]);
  }
}

// Index into the tables; department 1 before any door was chosen, so that a stray read is safe.
int GameManager::slot() const {
  // Department 6 gives 5, which is "YK2"; both 0 and 9 give 0.
  return (gameIndex_ >= 1 && gameIndex_ <= GameRegistry::kDepartmentCount) ? gameIndex_ - 1 : 0;
}

std::string GameManager::getGameScene() const {
  return gameSceneNames_[slot()];
}

int GameManager::getGameItemCount() const {
  // slot() + 1 turns the checked index back into a department number, so 0 counts the games of
  // department 1.
  return GameRegistry::gameCount(slot() + 1);
}

std::string GameManager::getAnimationName() const {
  return animationNames_[slot()];
}

Vec2 GameManager::getAniPoint() const {
  return aniPoints_[slot()];
}

std::string GameManager::gameClassName(int departmentIndex, int gameNumber) {
  const GameEntry* entry = GameRegistry::find(departmentIndex, gameNumber);
  return entry ? entry->className : std::string();
}

RefPtr<Scene> GameManager::getGameItemScene(int gameNumber) const {
  rex::log("game item count ..%d", getGameItemCount());
  // This takes gameIndex_ as it is, not slot(): before a door is chosen the lookup fails and the
  // result is null, although the count logged above is that of department 1.
  const GameEntry* entry = GameRegistry::find(gameIndex_, gameNumber);
  if (!entry) {
    rex::log("GAME: no mini-game %d in department %d", gameNumber, gameIndex_);
    return nullptr;
  }
  if (!entry->scene) {
    rex::log("GAME: %s is not in the game yet", entry->className);
    return nullptr;
  }
  return entry->scene();
}
