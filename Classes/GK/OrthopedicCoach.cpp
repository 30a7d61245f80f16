// SPDX-License-Identifier: MIT
#include "GK/OrthopedicCoach.h"

#include <string>

#include "GK/OrthopedicPlaces.h"

using namespace rex;
using namespace gk_fracture;

namespace {
// The viewer's middle comes to rest this far above a bone, so that its screen covers the break.
const Vec2 kOverTheBone(0, 20);
constexpr float kRestSeconds = 0.6f;  // long enough to hear the beep
const Vec2 kPush(12, 6);              // a small push moves the loose piece home

std::optional<Thing> loosePiece(const Sight& s) {
  for (const char* image : kLoosePieces) {
    if (std::optional<Thing> piece = s.find(image)) return piece;
  }
  return std::nullopt;
}

// The sign blinks while the viewer lies over the break, and goes on blinking once the finger
// has let go; a blink hides it now and then, so a blinking sign counts hidden or not.
std::optional<Thing> blinkingSign(const Sight& s) {
  for (const Thing& t : s.things()) {
    if (t.image == kSignImage && t.actions > 0) return t;
  }
  return std::nullopt;
}

// The bone after the last one the viewer's screen covers now (the first when it covers none):
// from the first bone on, every bone comes under it in turn.
int nextBone(const Thing& cover) {
  int last = -1;
  for (int i = 0; i < kBoneCount; ++i) {
    if (cover.box.containsPoint(kFracturePoints[i])) last = i;
  }
  return (last + 1) % kBoneCount;
}
}  // namespace

std::optional<Gesture> OrthopedicCoach::next(const Sight& s) {
  if (std::optional<Thing> piece = loosePiece(s)) {
    if (!piece->settled()) return std::nullopt;
    return Gesture::drag({piece->centre(), piece->centre() + kPush});
  }
  if (std::optional<Thing> sign = blinkingSign(s)) return Gesture::tap(sign->centre());
  std::optional<Thing> viewer = s.find(kViewerImage);
  std::optional<Thing> cover = s.find(kCoverImage);
  if (!viewer || !cover || !viewer->settled()) return std::nullopt;
  Vec2 to = kFracturePoints[nextBone(*cover)] + kOverTheBone;
  return Gesture::drag({cover->centre(), to}, kRestSeconds);
}
