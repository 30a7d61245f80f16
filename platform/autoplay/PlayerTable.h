// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "autoplay/GamePlayer.h"

namespace rex::autoplay {

// A new player for the mini-game layer of that class, or null when no player knows it.
std::unique_ptr<GamePlayer> makePlayer(const std::string& className);

}  // namespace rex::autoplay
