// SPDX-License-Identifier: MIT
#include "autoplay/players/NEK_MazePlayer.h"

#include <optional>
#include <string>
#include <vector>

namespace rex::autoplay {

namespace {
constexpr const char* kMaze = "NEK_maze_bg.png";
constexpr const char* kBalls[] = {"NEK_maze_ball1.png", "NEK_maze_ball2.png", "NEK_maze_ball3.png"};
// What a child learns at a glance: the shelf that floors the chamber lies this far below the
// middle of the maze picture (points, its underside); a ball lower than that is on its way out.
constexpr float kShelfUnderside = -81;
constexpr float kBallRadius = 21;
// Readings in g: leaning right and down, and leaning left (and a little down, so the balls
// keep to the corridor's floor).
constexpr float kRightX = 0.7f, kRightY = -0.7f;
constexpr float kLeftX = -0.85f, kLeftY = -0.5f;
constexpr int kFramesPerReading = 3;  // an accelerometer reports many times a second

std::vector<Thing> ballsOf(const Sight& s) {
  std::vector<Thing> out;
  for (const char* image : kBalls) {
    if (std::optional<Thing> ball = s.find(image)) out.push_back(*ball);
  }
  return out;
}
}  // namespace

Script NEK_MazePlayer::play(Pilot& pilot) {
  co_await pilot.until([](const Sight& s) { return s.find(kMaze) && !ballsOf(s).empty(); }, 3,
                       "the maze with its balls");
  const float shelf = pilot.look().find(kMaze)->centre().y + kShelfUnderside;
  for (;;) {
    std::vector<Thing> balls = ballsOf(pilot.look());
    if (balls.empty()) break;
    bool upInTheChamber = false;
    for (const Thing& b : balls)
      upInTheChamber = upInTheChamber || b.centre().y > shelf - kBallRadius;
    if (upInTheChamber)
      pilot.accel(kRightX, kRightY, -0.1f);
    else
      pilot.accel(kLeftX, kLeftY, -0.1f);
    co_await pilot.frames(kFramesPerReading);
  }
}

}  // namespace rex::autoplay
