// SPDX-License-Identifier: MIT
#include "JZ/JZ_InjectCoach.h"

#include "layout/JZ_inject.h"

using namespace rex;

namespace {
namespace place = layout::JZ_inject;

constexpr const char* kCotton = "JZ_Nose_cottonBall1.png";
constexpr const char* kPlunger = "JZ_inject_inject1.png";
constexpr const char* kCarriedBarrel = "JZ_inject_inject2.1.png";
constexpr const char* kBandageOutline = "JZ_clean_bound0_hd.png";
constexpr const char* kBandages[] = {"JZ_clean_bound1_hd.png", "JZ_clean_bound2_hd.png"};

// Rubbing: small circles over the mark, long enough for every stroke it needs.
constexpr float kRubRadius = 14.0f;
constexpr float kRubSeconds = 2.5f;
// Pushing: further than the plunger's travel, in one go.
const Vec2 kPush(-130, 0);
// The bandage trails the finger: the finger waits on the mark for it to catch up.
constexpr float kBandageRest = 0.5f;

std::optional<Thing> bandage(const Sight& s) {
  for (const char* image : kBandages) {
    if (std::optional<Thing> b = s.find(image)) return b;
  }
  return std::nullopt;
}

std::optional<Gesture> injectionStep(const Sight& s, const Thing& plunger) {
  if (!plunger.settled()) return std::nullopt;  // fading in, or out once the dose is given
  // Carried by the plunger: the finger takes the syringe to where the plunger docks.
  if (s.find(kCarriedBarrel)) return Gesture::drag({plunger.centre(), place::kDockedPlungerAt});
  return Gesture::drag({plunger.centre(), plunger.centre() + kPush});
}
}  // namespace

std::optional<Gesture> JZ_InjectCoach::next(const Sight& s) {
  if (std::optional<Thing> outline = s.find(kBandageOutline)) {
    std::optional<Thing> b = bandage(s);
    if (!outline->settled() || !b || b->actions > 0) return std::nullopt;
    return Gesture::drag({b->centre(), place::kMarkAt}, kBandageRest);
  }
  if (std::optional<Thing> plunger = s.find(kPlunger)) return injectionStep(s, *plunger);
  std::optional<Thing> cotton = s.find(kCotton);
  if (!cotton || !cotton->settled()) return std::nullopt;
  return Gesture::scrub({cotton->centre(), place::kMarkAt}, kRubRadius, kRubSeconds);
}
