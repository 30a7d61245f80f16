// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameRegistry.h"
#include "autoplay/Pilot.h"
#include "autoplay/Script.h"

namespace rex::autoplay {

struct GameResult {
  std::string className;
  bool completed = false;
  double seconds = 0;   // from the game showing to its completion overlay
  std::string failure;  // why it did not complete
};

struct TourOptions {
  double gameTimeLimit = 120;  // seconds a game may take to complete
  // Told of each game as soon as it is over.
  std::function<void(const GameResult&)> report;
};

// A child's round of the whole hospital: from the title through the corridor into every
// department that has a built mini-game, every built mini-game played to its completion (or to
// its time limit, then left with the back key), back out to the corridor and the title, and
// finally the back key on the title, which asks the host to leave.
class Tour {
 public:
  Tour(Pilot& pilot, TourOptions options);

  Script run();
  // One game only, which the host has started straight away: played, and left to its
  // department.
  Script runGame(std::string className);
  const std::vector<GameResult>& results() const { return results_; }
  bool allCompleted() const;

 private:
  Script enterDepartment(int department);
  Script playGame(int department, int gameNumber);
  // From the game coming up to its department screen after it.
  Script playShowingGame(const GameEntry& row);
  Script tapImage(std::string image, std::string what);
  Script waitForButtons(int department);
  void record(GameResult result);

  Pilot& pilot_;
  TourOptions options_;
  std::vector<GameResult> results_;
};

}  // namespace rex::autoplay
