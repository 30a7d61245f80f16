// SPDX-License-Identifier: MIT
#include "monkey/MonkeyReport.h"

namespace rex::monkey {

// Gathers the results of a run into one JSON object, where maps become nested objects and sets
// become arrays, and derives the virtual time from the frame count, so 5400 frames give 90
// seconds.
nlohmann::json MonkeyReport::toJson() const {
  return {
      {"seed", seed},
      {"events", events},
      {"kinds", kinds},
      {"moves", moves},
      {"frames", frames},
      {"virtualSeconds", double(frames) / 60},
      {"rendered", rendered},
      {"sceneChanges", sceneChanges},
      {"screens", screens},
      {"eventsOn", eventsOn},
      {"gamesBuilt", gamesBuilt},
      {"gamesVisited", gamesVisited},
      {"completions", completions},
      {"logLines", logLines},
      {"peakLiveObjects", peakLiveObjects},
      {"peakTextures", peakTextures},
      {"faults", faults},
  };
}

}  // namespace rex::monkey
