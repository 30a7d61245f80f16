// SPDX-License-Identifier: MIT
#pragma once

#include "autoplay/GamePlayer.h"

namespace rex::autoplay {

// The height check-up: drags the dinosaur towards the stand until it hops on, lowers the
// head-piece until it rests on the head, reads which number is missing from the ruler and
// drags that card into the gap.
class TJ_HeightPlayer : public GamePlayer {
 public:
  Script play(Pilot& pilot) override;

 private:
  Script placeDinosaur(Pilot& pilot);
  Script lowerHeadPiece(Pilot& pilot);
  Script answer(Pilot& pilot);
};

}  // namespace rex::autoplay
