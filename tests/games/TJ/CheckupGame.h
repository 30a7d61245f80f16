// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "GameRegistry.h"
#include "GameTest.h"
#include "scene/Node.h"

// What the check-up's scenario tests share: the game booted by seed (and by the dinosaur a seed
// brings), the dinosaur's id, the answer cards of the measuring games.
class CheckupGame : public gametest::GameTest {
 protected:
  static constexpr const char* kCardBackSound = "mp3/TJ/TJ_back_sound.mp3";

  CheckupGame(int game, int dinosaurTag) : game_(game), dinosaurTag_(dinosaurTag) {}

  void boot(uint64_t seed, const std::string& firstRoot = "") {
    Boot options;
    options.seed = seed;
    options.frameWidth = frameWidth_;
    options.frameHeight = frameHeight_;
    if (!firstRoot.empty()) options.firstRoots.push_back(firstRoot);
    GameTest::boot(*GameRegistry::find(8, game_), options);
    frames(1);
  }

  // The first seed from 1 on that brings the dinosaur with that id.
  void bootWith(int dinosaur, const std::string& firstRoot = "") {
    for (uint64_t seed = 1; seed < 200; ++seed) {
      boot(seed, firstRoot);
      if (dinosaurId() == dinosaur) return;
    }
    FAIL() << "no seed brings dinosaur " << dinosaur;
  }

  rex::Vec2 at(int tag) const { return tagged(tag)->position(); }
  int dinosaurId() const {
    std::string image = tagged(dinosaurTag_)->imageName();
    return image[std::string("TJ_dinasour").size()] - '0';
  }

  // Answer cards by their number.
  std::map<int, rex::Node*> cards(int firstTag) const {
    std::map<int, rex::Node*> out;
    for (int j = 0; j < 3; ++j) {
      if (rex::Node* card = tagged(firstTag + j)) out[card->userInt()] = card;
    }
    return out;
  }

  // Each wrong card carried over the gap stays under the finger, and goes home with the back
  // sound once it is let go there.
  void wrongCardsGoHome(int firstTag, int right, rex::Vec2 gap) {
    for (auto [n, card] : cards(firstTag)) {
      if (n == right) continue;
      SCOPED_TRACE("wrong card " + std::to_string(n));
      rex::Vec2 home = card->position();
      size_t since = mark();
      down(home);
      for (int i = 1; i <= 10; ++i) move(home + (gap - home) * (i / 10.0f));
      EXPECT_EQ(card->position(), gap) << "it stays under the finger";
      EXPECT_EQ(effects(since, kCardBackSound), 0);
      up(gap);
      EXPECT_EQ(card->position(), home);
      EXPECT_EQ(effects(since, kCardBackSound), 1);
    }
  }

  bool overlayShown() const { return !overlays().empty(); }

  int frameWidth_ = 1136, frameHeight_ = 640;  // pixels

 private:
  int game_;
  int dinosaurTag_;
};
