// SPDX-License-Identifier: MIT
#include "YK2/YK2_GlassesCoach.h"

#include <string>

using namespace rex;

namespace {
constexpr const char* kViewPrefix = "YK2_glasses_obj";
constexpr const char* kBoxLensPrefix = "YK2_glasses_L";
constexpr int kLenses = 3;

bool startsWith(const std::string& s, const std::string& prefix) {
  return s.rfind(prefix, 0) == 0;
}

bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool isView(const Thing& t) {
  return startsWith(t.image, kViewPrefix);
}

// The lens number a lens picture shows ("YK2_glasses_heart2.png" -> 2): in the box, or out of
// it (in the hand or in a hole).
std::optional<int> lensNumber(const Thing& t, bool inBox) {
  const std::string& s = t.image;
  if (!startsWith(s, "YK2_glasses_") || isView(t) || startsWith(s, kBoxLensPrefix) != inBox)
    return std::nullopt;
  if (s.find("circul") == std::string::npos && s.find("heart") == std::string::npos)
    return std::nullopt;
  char c = s[s.size() - 5];
  if (c < '1' || c > '0' + kLenses) return std::nullopt;
  return c - '0';
}

// The lens to try next in the hole under the view: the one after the lens sitting there.
int nextLens(const Sight& s, const Thing& view) {
  for (const Thing& t : s.all([](const Thing& t) { return lensNumber(t, false).has_value(); })) {
    if (t.box.containsPoint(view.centre())) return *lensNumber(t, false) % kLenses + 1;
  }
  return 1;
}
}  // namespace

std::optional<Gesture> YK2_GlassesCoach::next(const Sight& s) {
  auto views = s.all(isView);
  if (views.size() != 2) return std::nullopt;
  for (const Thing& view : views) {
    // A picture fading in or wobbling shows what the lens did; wait for it.
    if (!view.settled()) return std::nullopt;
  }
  for (const Thing& view : views) {
    if (endsWith(view.image, ".1.png")) continue;
    int lens = nextLens(s, view);
    for (const Thing& t : s.all([](const Thing& t) { return lensNumber(t, true).has_value(); })) {
      if (*lensNumber(t, true) == lens) return Gesture::drag({t.centre(), view.centre()});
    }
    return std::nullopt;
  }
  return std::nullopt;
}
