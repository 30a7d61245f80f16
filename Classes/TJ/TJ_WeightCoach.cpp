// SPDX-License-Identifier: MIT
#include "TJ/TJ_WeightCoach.h"

#include <map>
#include <set>
#include <string>

#include "TJ/TJ_CheckupSight.h"

using namespace rex;

namespace {
constexpr const char* kScale = "TJ_weight_scales.png";
constexpr const char* kGap = "TJ_weight_blank.png";
constexpr const char* kCard = "TJ_blank.png";
constexpr const char* kNumberPrefix = "TJ_weight_";
constexpr int kDialNumbers = 8;  // 0..7 round the dial

std::optional<int> numberOf(const Thing& t) {
  return TJ_CheckupSight::figureOf(t, kNumberPrefix);
}

// The cards lie on their backings; every other number stands on the dial.
std::optional<Gesture> answer(const Sight& s, const Thing& gap) {
  std::vector<Thing> backings = s.all(kCard);
  auto onCard = [&](const Thing& t) {
    for (const Thing& b : backings) {
      if (b.box.containsPoint(t.centre())) return true;
    }
    return false;
  };
  std::set<int> dial;
  std::map<int, Vec2> cards;  // figure -> where its card is
  for (const Thing& t : s.all([](const Thing& t) { return numberOf(t).has_value(); })) {
    if (!t.settled()) return std::nullopt;
    if (onCard(t))
      cards[*numberOf(t)] = t.centre();
    else
      dial.insert(*numberOf(t));
  }
  for (int n = 0; n < kDialNumbers; ++n) {
    if (!dial.count(n) && cards.count(n)) return Gesture::drag({cards[n], gap.centre()});
  }
  return std::nullopt;
}
}  // namespace

std::optional<Gesture> TJ_WeightCoach::next(const Sight& s) {
  auto dinosaurs = s.all(TJ_CheckupSight::isDinosaur);
  std::optional<Thing> scale = s.find(kScale);
  if (dinosaurs.empty() || !scale) return std::nullopt;
  const Thing& dinosaur = dinosaurs.back();

  if (std::optional<Thing> gap = s.find(kGap)) {
    std::vector<Thing> backings = s.all(kCard);
    if (!gap->settled() || backings.size() != 3 || !TJ_CheckupSight::allSettled(backings))
      return std::nullopt;
    return answer(s, *gap);
  }
  // It waits beside the scale until it is taken across; on the scale it is weighed.
  if (!dinosaur.settled() || dinosaur.centre().x < scale->box.maxX()) return std::nullopt;
  return Gesture::drag({dinosaur.centre(), {scale->centre().x, dinosaur.centre().y}});
}
