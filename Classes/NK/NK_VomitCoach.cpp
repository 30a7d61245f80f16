// SPDX-License-Identifier: MIT
#include "NK/NK_VomitCoach.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "layout/NK_vomit.h"

namespace {
namespace L = layout::NK_vomit;
constexpr const char* kHead = "NK_Vomit_close.png";
constexpr const char* kOpenHead = "NK_Vomit_open.png";
constexpr const char* kObjectPrefix = "NK_Vomit_Foreign";
// Leaning so that gravity pulls up the gullet: up and a little to the left (in g).
constexpr Gesture::Reading kUpTheGullet{-0.5f, 0.85f, -0.1f};
constexpr float kLeanSeconds = 0.1f;                  // then a look at where the things have got to
constexpr float kRestSeconds = 0.2f;                  // the finger waits in the mouth for the spit
constexpr float kOnTheWay = 1.5f * L::kObjectRadius;  // close enough to a point of the way

// The rest of the way up from p: the points after the one nearest to it, ending in the mouth.
std::vector<rex::Vec2> wayUpFrom(rex::Vec2 p) {
  const rex::Vec2* nearest =
      std::min_element(std::begin(L::kWay), std::end(L::kWay),
                       [p](rex::Vec2 a, rex::Vec2 b) { return a.distance(p) < b.distance(p); });
  if (nearest->distance(p) > kOnTheWay) return {std::begin(L::kWay), std::end(L::kWay)};
  return {nearest + 1 == std::end(L::kWay) ? nearest : nearest + 1, std::end(L::kWay)};
}
}  // namespace

std::optional<Gesture> NK_VomitCoach::next(const Sight& s) {
  if (!s.find(kHead) && !s.find(kOpenHead)) return std::nullopt;
  std::vector<Thing> objects =
      s.all([](const Thing& t) { return t.image.rfind(kObjectPrefix, 0) == 0 && t.seen(); });
  if (objects.empty()) return std::nullopt;
  // A thing on its way out of the mouth is done with; wait for it to go.
  if (std::any_of(objects.begin(), objects.end(), [](const Thing& t) { return t.actions > 0; }))
    return std::nullopt;
  if (way_ == Way::Unknown) way_ = objects.size() == 1 ? Way::Drag : Way::Tilt;
  if (way_ == Way::Tilt) return Gesture::tilted(kUpTheGullet, kLeanSeconds);
  rex::Vec2 at = objects.front().centre();
  std::vector<rex::Vec2> path = {at};
  for (rex::Vec2 p : wayUpFrom(at)) path.push_back(p);
  return Gesture::drag(path, kRestSeconds);
}
