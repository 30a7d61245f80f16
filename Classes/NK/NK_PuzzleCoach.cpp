// SPDX-License-Identifier: MIT
#include "NK/NK_PuzzleCoach.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "NK/NK_PuzzleLayer.h"
#include "layout/NK_puzzle.h"

namespace {
using layout::NK_puzzle::kTargets;
constexpr float kInPlace = 1.5f;      // points: a piece this near its place lies in it
constexpr float kRestSeconds = 0.4f;  // the piece trails the finger a little; it snaps then

struct Loose {
  Thing piece;
  rex::Vec2 target;
};

// The organs still to be placed; none while one glides into place (the screen is busy).
std::optional<std::vector<Loose>> loosePieces(const Sight& s) {
  std::vector<Loose> loose;
  for (int k = 0; k < static_cast<int>(std::size(kTargets)); ++k) {
    std::optional<Thing> piece = s.find(NK_PuzzleLayer::pieceImage(k));
    if (!piece) continue;
    if (piece->actions > 0) return std::nullopt;
    if (piece->centre().distance(kTargets[k]) > kInPlace) loose.push_back({*piece, kTargets[k]});
  }
  return loose;
}

bool coveredByAnother(const std::vector<Loose>& loose, const Loose& self) {
  return std::any_of(loose.begin(), loose.end(), [&](const Loose& other) {
    return &other != &self && other.piece.box.containsPoint(self.piece.centre());
  });
}
}  // namespace

std::optional<Gesture> NK_PuzzleCoach::next(const Sight& s) {
  std::optional<std::vector<Loose>> loose = loosePieces(s);
  if (!loose || loose->empty()) return std::nullopt;
  // A finger where two organs overlap may take the other one: take one lying free, or else the
  // one on top of the pile.
  auto pick = std::find_if(loose->begin(), loose->end(),
                           [&](const Loose& l) { return !coveredByAnother(*loose, l); });
  if (pick == loose->end())
    pick = std::max_element(loose->begin(), loose->end(), [](const Loose& a, const Loose& b) {
      return a.piece.centre().y < b.piece.centre().y;
    });
  return Gesture::drag({pick->piece.centre(), pick->target}, kRestSeconds);
}
