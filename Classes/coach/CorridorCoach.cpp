// SPDX-License-Identifier: MIT
#include "coach/CorridorCoach.h"

#include <string>
#include <vector>

#include "GameRegistry.h"

// Gathers the settled doors that lead to a built game and picks by a running count: with three
// doors, four askings give the first, second, third and first again.
std::optional<Gesture> CorridorCoach::next(const Sight& s) {
  std::vector<Thing> doors;
  for (int department = 1; department <= GameRegistry::kDepartmentCount; ++department) {
    std::optional<Thing> door = s.find("RoomChoose_room" + std::to_string(department) + ".png");
    if (door && door->settled() && GameRegistry::hasBuiltGame(department)) doors.push_back(*door);
  }
  if (doors.empty()) return std::nullopt;
  return Gesture::tap(doors[asked_++ % doors.size()].centre());
}
