// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rex::monkey {

// What a monkey run did and found.
struct MonkeyReport {
  uint64_t seed = 0;
  int64_t events = 0;                    // random events played
  std::map<std::string, int64_t> kinds;  // events by kind ("tap", "drag", ...)
  std::map<std::string, int64_t> moves;  // steering moves by name ("door", "back", ...)
  int64_t frames = 0;                    // frames of 1/60 s run
  int64_t rendered = 0;                  // frames drawn off-screen
  int64_t sceneChanges = 0;
  std::map<std::string, int64_t> eventsOn;  // random events by the screen they were played on
  std::map<std::string, int64_t> screens;   // times each screen class came up
  std::set<std::string> gamesBuilt;         // mini-games in this build
  std::set<std::string> gamesVisited;
  int64_t completions = 0;  // completion overlays shown
  int64_t logLines = 0;
  int64_t peakLiveObjects = 0;  // engine objects alive at once (Ref::liveCount)
  int64_t peakTextures = 0;     // textures in the cache at once
  std::vector<std::string> faults;

  nlohmann::json toJson() const;
};

}  // namespace rex::monkey
