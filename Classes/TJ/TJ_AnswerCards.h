// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/Geometry.h"

namespace rex {
class Node;
}  // namespace rex

// The answer cards of the check-up's measuring games: three numbers dealt under the picture, the
// right one once and two different others, dragged one at a time into the gap.
class TJ_AnswerCards {
 public:
  // imagePrefix + number + ".png" is a number's picture; card j carries the tag firstTag + j.
  TJ_AnswerCards(std::string imagePrefix, int firstTag)
      : imagePrefix_(std::move(imagePrefix)), firstTag_(firstTag) {}

  // The numbers of the three cards: `right` once and two different others from `choices`, in
  // random order (two shuffles, as the games have always drawn them).
  static std::vector<std::string> pick(std::vector<std::string> choices, const std::string& right);

  // A backing and a number per slot, both rising 100 points into the slot in 0.5 s; each number
  // carries its value.
  void deal(rex::Node* layer, const std::vector<rex::Vec2>& slots,
            const std::vector<std::string>& numbers);
  // The first card, in tag order, whose box holds p; a card still rising stops under the finger.
  rex::Node* cardAt(rex::Node* layer, rex::Vec2 p) const;
  // The card follows the finger. True when it is the right card over the gap: it then settles on
  // the gap with the back sound.
  bool drag(rex::Node* card, rex::Vec2 p, const rex::Node* gap, int right) const;
  // A card let go anywhere but on the gap jumps back to its slot with the back sound.
  void sendHome(rex::Node* card) const;

  static constexpr const char* kBackSound = "mp3/TJ/TJ_back_sound.mp3";

 private:
  std::string imagePrefix_;
  int firstTag_;
  std::vector<rex::Vec2> slots_;
};
