// SPDX-License-Identifier: MIT
#include "NK/NK_GutCoach.h"

#include <algorithm>
#include <vector>

#include "NK/NK_GutGameLayer.h"
#include "layout/NK_gut.h"

using rex::Vec2;
namespace gut = layout::NK_gut;

namespace {
constexpr const char* kIntestine = "NK_gutGame_gut.png";
constexpr const char* kBean = "NK_gutGame_bean.png";
// The finger leads a piece this far down the way out: past where it passes on every screen (a
// tablet's bottom edge is at -106), and still between the way out's walls.
constexpr float kBelowEveryScreen = -150;
constexpr float kRestSeconds = 0.2f;
constexpr float kLeanSeconds = 0.1f;  // then a look at where the food has got to
constexpr int kOut = gut::kLoops;     // "loop" of a piece in the way out

float loopTop(int k) {
  return gut::kLumenTop - k * (gut::kLumen + gut::kWall);
}
float loopFloor(int k) {
  return loopTop(k) - gut::kLumen;
}
float loopMiddle(int k) {
  return loopTop(k) - gut::kLumen / 2;
}
bool runsRight(int k) {
  return k % 2 == 0;
}
// The middle of the gap at loop k's turning end, where the food drops on.
float dropX(int k) {
  return runsRight(k) ? gut::kLumenRight - gut::kLumen / 2 : gut::kLumenLeft + gut::kLumen / 2;
}

// The loop a piece at height y is in; one that has dropped below a loop's floor is on its way
// into the next.
int loopOf(float y) {
  for (int k = 0; k < gut::kLoops; ++k)
    if (y >= loopFloor(k)) return k;
  return kOut;
}

// How far a piece has still to go, in loops and along its loop: the smallest goes first.
float remaining(Vec2 p) {
  int k = loopOf(p.y);
  if (k == kOut) return p.y;
  return (kOut - k) * 10000.0f + std::abs(dropX(k) - p.x);
}

// The middle of the intestine from p on, out past the bottom (layer points).
std::vector<Vec2> wayOn(Vec2 p) {
  std::vector<Vec2> way = {p};
  int k = loopOf(p.y);
  if (k < kOut) way.emplace_back(p.x, loopMiddle(k));
  for (; k < kOut; ++k) {
    way.emplace_back(dropX(k), loopMiddle(k));
    if (k + 1 < kOut) way.emplace_back(dropX(k), loopMiddle(k + 1));
  }
  way.emplace_back(dropX(gut::kLoops - 1), kBelowEveryScreen);
  return way;
}

// The device leans the way the piece must go along its loop, and down, so the food keeps to the
// loop's floor and falls on at its end.
Gesture::Reading leanFor(Vec2 p) {
  int k = loopOf(p.y);
  if (k == kOut) return {0.0f, -1.0f, -0.1f};
  float side = runsRight(k) ? 1.0f : -1.0f;
  bool atTheTurn = std::abs(p.x - dropX(k)) < gut::kLumen / 4;
  return atTheTurn ? Gesture::Reading{0.3f * side, -0.95f, -0.1f}
                   : Gesture::Reading{0.75f * side, -0.65f, -0.1f};
}
}  // namespace

std::optional<Gesture> NK_GutCoach::next(const Sight& s) {
  std::optional<Thing> intestine = s.find(kIntestine);
  if (!intestine) return std::nullopt;
  // Everything is read relative to the intestine, wherever the screen shows it.
  const Vec2 shift = intestine->centre() - gut::kGutAt;
  std::vector<Vec2> food;
  for (const char* image : NK_GutGameLayer::kFoodImages)
    for (const Thing& piece : s.all(image)) food.push_back(piece.centre() - shift);
  if (food.empty()) return std::nullopt;
  if (!byTilt_) byTilt_ = s.find(kBean).has_value();
  Vec2 lead = *std::min_element(food.begin(), food.end(),
                                [](Vec2 a, Vec2 b) { return remaining(a) < remaining(b); });
  if (*byTilt_) return Gesture::tilted(leanFor(lead), kLeanSeconds);
  std::vector<Vec2> way = wayOn(lead);
  for (Vec2& p : way) p = p + shift;
  return Gesture::drag(way, kRestSeconds);
}
