// SPDX-License-Identifier: MIT
#include "JZ/JZ_CleanWoundCoach.h"

using namespace rex;

namespace {
// Chooses the next gesture purely from the pictures in view, keeping no state between calls. The
// steps are tested from last to first: bandage outline, tube, then cotton ball. An empty result
// means there is nothing to do yet, for instance while a picture is still settling.
constexpr const char* kCotton = "JZ_Nose_cottonBall1.png";
constexpr const char* kTube = "JZ_clean_tubular.png";
constexpr const char* kOutline = "JZ_clean_bound0_hd.png";
constexpr const char* kBandages[] = {"JZ_clean_bound1_hd.png", "JZ_clean_bound2_hd.png"};
constexpr const char* kDirtyWounds[] = {"JZ_clean_wound1.png", "JZ_clean_wound2.png",
                                        "JZ_clean_wound3.png"};

// Rubbing: small circles over the wound, long enough for every stroke it needs.
constexpr float kRubRadius = 14.0f;
// The layer counts at most one stroke per touch move and needs 70; at 60 moves a second this time
// gives 150.
constexpr float kRubSeconds = 2.5f;
// Docking: the bandage trails the finger, so a little wiggle on the spot lets it catch up.
constexpr float kWiggleRadius = 6.0f;
constexpr float kWiggleSeconds = 1.0f;

// The clean picture, JZ_clean_wound4.png, is not in the list, so rubbing stops being suggested
// once the wound is clean.
std::optional<Thing> dirtyWound(const Sight& s) {
  for (const char* image : kDirtyWounds) {
    if (std::optional<Thing> wound = s.find(image)) return wound;
  }
  return std::nullopt;
}

std::optional<Thing> bandage(const Sight& s) {
  for (const char* image : kBandages) {
    if (std::optional<Thing> b = s.find(image)) return b;
  }
  return std::nullopt;
}
}  // namespace

std::optional<Gesture> JZ_CleanWoundCoach::next(const Sight& s) {
  if (std::optional<Thing> outline = s.find(kOutline); outline && outline->settled()) {
    std::optional<Thing> b = bandage(s);
    // A bandage with running actions is still fading in or already snapping on, so the hint waits.
    if (!b || b->actions > 0) return std::nullopt;
    return Gesture::scrub({b->centre(), outline->centre()}, kWiggleRadius, kWiggleSeconds);
  }
  if (std::optional<Thing> tube = s.find(kTube); tube && tube->settled())
    return Gesture::tap(tube->centre());
  std::optional<Thing> wound = dirtyWound(s);
  std::optional<Thing> cotton = s.find(kCotton);
  if (!wound || !cotton || !cotton->settled()) return std::nullopt;
  return Gesture::scrub({cotton->centre(), wound->centre()}, kRubRadius, kRubSeconds);
}
