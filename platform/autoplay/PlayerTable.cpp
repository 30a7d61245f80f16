// SPDX-License-Identifier: MIT
#include "autoplay/PlayerTable.h"

#include "autoplay/players/NEK_MazePlayer.h"
#include "autoplay/players/TJ_HeightPlayer.h"
#include "autoplay/players/YK_FilingPlayer.h"

namespace rex::autoplay {

namespace {

struct PlayerEntry {
  const char* className;
  std::unique_ptr<GamePlayer> (*make)();
};

template <class P>
std::unique_ptr<GamePlayer> make() {
  return std::make_unique<P>();
}

// One row per mini-game that has a player: its layer class and the player that plays it.
const PlayerEntry kPlayers[] = {
    {"NEK_MazeLayer", make<NEK_MazePlayer>},
    {"TJ_HeightLayer", make<TJ_HeightPlayer>},
    {"YK_FilingLayer", make<YK_FilingPlayer>},
};

}  // namespace

std::unique_ptr<GamePlayer> makePlayer(const std::string& className) {
  for (const PlayerEntry& e : kPlayers) {
    if (className == e.className) return e.make();
  }
  return nullptr;
}

}  // namespace rex::autoplay
