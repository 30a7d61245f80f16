// SPDX-License-Identifier: MIT
#include "NEK/NEK_InflamCoach.h"

#include <string>

namespace {
// A virus still in the canal; one sucked up has shrunk to nothing.
bool isVirus(const Thing& t) {
  return t.image.rfind("NEK_inflam_virus", 0) == 0 && t.box.size.width > 1;
}
}  // namespace

std::optional<Gesture> NEK_InflamCoach::next(const Sight& s) {
  if (s.hasClass("CompletedLayer")) return std::nullopt;
  if (auto bottle = s.find("NEK_inflam_drug1.png")) {
    // One drop at a time: the next tap when no drop is falling (a landed one stays, shrunk to
    // nothing and still) and a swelling is still there.
    auto falling =
        s.all([](const Thing& t) { return t.image == "NEK_inflam_water.png" && t.actions > 0; });
    if (!bottle->settled() || !falling.empty()) return std::nullopt;
    auto sore =
        s.all([](const Thing& t) { return t.image == "NEK_inflam_swell.png" && t.settled(); });
    if (sore.empty()) return std::nullopt;
    return Gesture::tap(bottle->centre());
  }
  auto straw = s.find("NEK_inflam_straw1.png");
  if (!straw || straw->actions > 0) return std::nullopt;
  // A virus on its way up the straw turns as it shrinks: wait until it is gone.
  auto viruses = s.all(isVirus);
  for (const Thing& v : viruses)
    if (v.rotation != 0) return std::nullopt;
  if (straw->rotation == 0 || !viruses.empty()) return Gesture::tap(straw->centre());
  return std::nullopt;
}
