// SPDX-License-Identifier: MIT
#include "NEK/NEK_MazeCoach.h"

#include <vector>

#include "layout/NEK_maze.h"

namespace {
constexpr const char* kMaze = "NEK_maze_bg.png";
constexpr const char* kBalls[] = {"NEK_maze_ball1.png", "NEK_maze_ball2.png", "NEK_maze_ball3.png"};
// What a child learns at a glance: the shelf that floors the chamber lies this far below the
// middle of the maze picture (points, its underside); a ball lower than that is on its way out.
constexpr float kShelfUnderside = layout::NEK_maze::kShelfY - layout::NEK_maze::kWall / 2;
constexpr float kBallRadius = layout::NEK_maze::kBallRadius;
// Readings in g: leaning right and down, and leaning left (and a little down, so the balls
// keep to the corridor's floor).
constexpr Gesture::Reading kRight{0.7f, -0.7f, -0.1f};
constexpr Gesture::Reading kLeft{-0.85f, -0.5f, -0.1f};
constexpr float kLeanSeconds = 0.05f;  // then a look at where the balls have got to
}  // namespace

std::optional<Gesture> NEK_MazeCoach::next(const Sight& s) {
  std::optional<Thing> maze = s.find(kMaze);
  if (!maze) return std::nullopt;
  const float shelf = maze->centre().y + kShelfUnderside;
  bool anyBall = false, upInTheChamber = false;
  for (const char* image : kBalls) {
    std::optional<Thing> ball = s.find(image);
    if (!ball) continue;
    anyBall = true;
    upInTheChamber = upInTheChamber || ball->centre().y > shelf - kBallRadius;
  }
  if (!anyBall) return std::nullopt;
  return Gesture::tilted(upInTheChamber ? kRight : kLeft, kLeanSeconds);
}
