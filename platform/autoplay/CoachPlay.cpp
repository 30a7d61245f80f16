// SPDX-License-Identifier: MIT
#include "autoplay/CoachPlay.h"

#include "GameRegistry.h"
#include "autoplay/Pilot.h"

namespace rex::autoplay {

// Sets a coach to play a mini-game through a Pilot of its own. A refused start gives its reason
// and leaves any current play running.
CoachPlay::CoachPlay() = default;
CoachPlay::~CoachPlay() = default;

bool CoachPlay::start(const std::string& className, std::string& error) {
  const GameEntry* row = GameRegistry::findClass(className.c_str());
  if (!row || !row->built() || !row->coach) {
    error = "no built mini-game with a coach is running (" + className + ")";
    return false;
  }
  pilot_.reset();  // the one playing before lets go first
  pilot_ = std::make_unique<Pilot>();
  // Replaced only once the old pilot is gone, because that pilot's script holds a reference to the
  // old coach.
  coach_ = row->coach();
  pilot_->start(pilot_->follow(*coach_));
  return true;
}

}  // namespace rex::autoplay
