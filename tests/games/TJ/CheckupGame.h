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

  bool overlayShown() const { return !overlays().empty(); }

  int frameWidth_ = 1136, frameHeight_ = 640;  // pixels

 private:
  int game_;
  int dinosaurTag_;
};
