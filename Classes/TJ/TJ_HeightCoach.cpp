// SPDX-License-Identifier: MIT
#include "TJ/TJ_HeightCoach.h"

#include <cmath>
#include <map>
#include <string>

#include "TJ/TJ_CheckupSight.h"

using namespace rex;

namespace {
constexpr const char* kStand = "TJ_height_tool.png";
constexpr const char* kHeadPiece = "TJ_height_arrow.png";
constexpr const char* kGap = "TJ_height_blank.png";
constexpr const char* kCard = "TJ_blank.png";
constexpr const char* kNumberPrefix = "TJ_height_";
constexpr float kColumnWidth = 20;  // numbers this close to the gap's x stand on the ruler
// The head-piece is pulled this far below the top of the dinosaur's picture: past the head of
// every dinosaur (their heads sit up to 53 points under the picture's top).
constexpr float kBelowPictureTop = 60;

std::optional<int> numberOf(const Thing& t) {
  return TJ_CheckupSight::figureOf(t, kNumberPrefix);
}

// The card whose number the ruler lacks, dragged into the gap: the gap is one more than the
// number under it (or one less than the number over it).
std::optional<Gesture> answer(const Sight& s, const Thing& gap) {
  std::map<float, int> ruler;  // y -> figure
  std::map<int, Vec2> cards;   // figure -> where its card is
  for (const Thing& t : s.all([](const Thing& t) { return numberOf(t).has_value(); })) {
    if (std::fabs(t.centre().x - gap.centre().x) < kColumnWidth)
      ruler[t.centre().y] = *numberOf(t);
    else
      cards[*numberOf(t)] = t.centre();
  }
  std::optional<int> missing;
  auto above = ruler.upper_bound(gap.centre().y);
  if (above != ruler.begin())
    missing = std::prev(above)->second + 1;
  else if (above != ruler.end())
    missing = above->second - 1;
  if (!missing || !cards.count(*missing)) return std::nullopt;
  return Gesture::drag({cards[*missing], gap.centre()});
}
}  // namespace

std::optional<Gesture> TJ_HeightCoach::next(const Sight& s) {
  auto dinosaurs = s.all(TJ_CheckupSight::isDinosaur);
  std::optional<Thing> stand = s.find(kStand);
  if (dinosaurs.empty() || !stand) return std::nullopt;
  const Thing& dinosaur = dinosaurs.back();

  if (std::optional<Thing> gap = s.find(kGap)) {
    if (!gap->settled() || !TJ_CheckupSight::allSettled(s.all(kCard))) return std::nullopt;
    return answer(s, *gap);
  }
  if (std::optional<Thing> piece = s.find(kHeadPiece)) {
    if (!piece->settled()) return std::nullopt;
    Vec2 grip = piece->centre();
    return Gesture::drag({grip, {grip.x, dinosaur.box.maxY() - kBelowPictureTop}});
  }
  // Until it is on the stand the dinosaur waits to its left; it hops on as it gets there.
  if (!dinosaur.settled() || dinosaur.centre().x > stand->box.minX()) return std::nullopt;
  return Gesture::drag({dinosaur.centre(), {stand->centre().x, dinosaur.centre().y}});
}
