// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rex {
class HeadlessHost;
}

namespace rex::monkey {

class Dice;
class Hand;

// The moves that lead on from each screen, played when the monkey has stayed on one long
// enough, so that random input reaches every screen and every built mini-game: the begin
// button (or the parent button and the grown-ups' answer) on the title, a door whose department
// has built games in the corridor, a built game's button in a department, the back key
// elsewhere; doors and buttons to the games played least come first. Every move goes through input
// only.
class Steering {
 public:
  Steering(HeadlessHost& host, Hand& hand, Dice& dice);

  // Plays the move for the running screen; returns the name of the move played (empty when
  // the screen is not ready for one). `fault` is set when the screen disobeyed a move it must
  // always obey: a mini-game that the back key does not leave.
  std::string leadOn(std::optional<std::string>& fault);

  // Class names of the mini-games that are in this build.
  const std::set<std::string>& builtGames() const { return builtGames_; }
  bool isMiniGame(const std::string& screen) const { return builtGames_.count(screen) != 0; }
  // Random events played so far, by screen: the doors and buttons to the games played least come
  // first. The map must outlive the steering.
  void balanceBy(const std::map<std::string, int64_t>& eventsOn) { eventsOn_ = &eventsOn; }

 private:
  std::string fromTitle();
  std::string fromCorridor();
  std::string fromDepartment();
  std::string fromGame(const std::string& game, std::optional<std::string>& fault);
  std::string toParentArea();
  bool answerGate();
  int64_t playedOn(const std::string& game) const;

  HeadlessHost& host_;
  Hand& hand_;
  Dice& dice_;
  std::set<std::string> builtGames_;
  std::vector<int> departmentsWithGames_;  // 1..8
  const std::map<std::string, int64_t>* eventsOn_ = nullptr;
};

}  // namespace rex::monkey
