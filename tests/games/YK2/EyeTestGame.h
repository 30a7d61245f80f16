// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "GameRegistry.h"
#include "GameTest.h"
#include "coach/Coach.h"
#include "coach/Sight.h"

// What the sight test's and the colour-vision test's scenarios share: both are answered by
// taps, with a "right" sound drawn from three and one "wrong" sound.
class EyeTestGame : public gametest::GameTest {
 protected:
  static constexpr const char* kWrongSound = "mp3/YK2/YK2_wrong_sound.mp3";
  static constexpr const char* kApplause = "mp3/sound_guzhang.mp3";

  void bootGame(int gameNumber, uint64_t seed) {
    Boot options;
    options.seed = seed;
    GameTest::boot(*GameRegistry::find(6, gameNumber), options);
  }

  int rightSounds(size_t since) {
    int n = 0;
    for (const std::string& p : effectsPlayed(since)) n += p.rfind("mp3/YK2/YK2_right", 0) == 0;
    return n;
  }

  // Taps what the coach answers, frame by frame, until the completion overlay or 20 s.
  void playByCoach(Coach& coach) {
    for (int frame = 0; frame < 60 * 20 && overlays().empty(); ++frame) {
      std::optional<Gesture> g = coach.next(Sight::ofRunningScene());
      if (!g) {
        frames(1);
        continue;
      }
      ASSERT_EQ(g->kind, Gesture::Kind::Tap);
      down(g->start());
      up(g->start());
    }
  }
};
