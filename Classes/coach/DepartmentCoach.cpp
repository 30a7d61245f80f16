// SPDX-License-Identifier: MIT
#include "coach/DepartmentCoach.h"

#include <string>
#include <vector>

#include "GameManager.h"
#include "GameRegistry.h"

// Gathers the buttons of built games and picks by a running count: with two, three askings give
// the first, second and first again. One such button still moving holds back the whole answer, and
// the count then stays where it was.
std::optional<Gesture> DepartmentCoach::next(const Sight& s) {
  GameManager* registry = GameManager::shareGameManger();
  const int department = registry->gameIndex();
  const std::string prefix = "Se_" + registry->getGameScene() + "_";
  std::vector<Thing> buttons;
  for (int n = 1; n <= registry->getGameItemCount(); ++n) {
    std::optional<Thing> button = s.find(prefix + char('A' + n - 1) + "2.png");
    const GameEntry* game = GameRegistry::find(department, n);
    if (!button || !game || !game->built()) continue;
    if (!button->settled()) return std::nullopt;  // still rising
    buttons.push_back(*button);
  }
  if (buttons.empty()) return std::nullopt;
  return Gesture::tap(buttons[asked_++ % buttons.size()].centre());
}
