// SPDX-License-Identifier: MIT
#include "NK/NK_StomachTreatCoach.h"

#include <string>

#include "layout/NK_stomach.h"

using namespace rex;

namespace {
namespace ns = layout::NK_stomach;
constexpr const char* kPill = "NK_ST_pics_02.png";
constexpr const char* kTiltGerm = "NK_ST_pics_07.png";
constexpr const char* kOtherGerm = "NK_ST_pics_08.png";
constexpr const char* kOutlet = "NK_ST_pics_01.png";
constexpr const char* kFoodPrefix = "NK_feeding_food";
// Down into the pit under the open outlet, deeper than where food counts as gone.
constexpr Vec2 kIntoTheOutlet{ns::kOutletAt.x, ns::kPassY - 30};
// The gullet's mouth: a pill or food still above it is led out through it first.
constexpr float kGulletRight = 420;
constexpr float kLeanSeconds = 0.05f;  // then a look at where it has got to
constexpr float kLeanG = 1.0f;         // how far the device leans, in g
constexpr float kRestSeconds = 0.3f;   // a finger rests at the end before it lifts

bool isGerm(const Thing& t) {
  return t.image == kTiltGerm || t.image == kOtherGerm;
}

bool isFood(const Thing& t) {
  return t.image.rfind(kFoodPrefix, 0) == 0;
}

// The first thing that matches and is no longer fading or shrinking away.
std::optional<Thing> firstAtRest(const Sight& s, bool (*match)(const Thing&)) {
  for (const Thing& t : s.all([match](const Thing& t) { return match(t); }))
    if (t.actions == 0) return t;
  return std::nullopt;
}
}  // namespace

std::optional<Gesture> NK_StomachTreatCoach::next(const Sight& s) {
  if (steering_ == Steering::ByFirstGerm) {
    if (std::optional<Thing> germ = firstAtRest(s, isGerm))
      steering_ = germ->image == kTiltGerm ? Steering::Tilt : Steering::Drag;
  }
  if (std::optional<Thing> pill = s.find(kPill); pill && pill->actions == 0) {
    std::optional<Thing> germ = firstAtRest(s, isGerm);
    if (germ) return steer(pill->centre(), germ->centre());
    return std::nullopt;
  }
  std::optional<Thing> outlet = s.find(kOutlet);
  std::optional<Thing> food = firstAtRest(s, isFood);
  if (!outlet || !food) return std::nullopt;  // the outlet opens before any food comes
  return steer(food->centre(), kIntoTheOutlet);
}

Gesture NK_StomachTreatCoach::steer(Vec2 from, Vec2 to) {
  if (steering_ == Steering::Tilt) {
    Vec2 lean = to - from;
    float d = lean.length();
    if (d < 1) return Gesture::tilted({0, 0, -1}, kLeanSeconds);
    lean = lean * (kLeanG / d);
    return Gesture::tilted({lean.x, lean.y, -0.3f}, kLeanSeconds);
  }
  std::vector<Vec2> path{from};
  if (from.x < kGulletRight && from.y > ns::kGulletMouth.y) path.push_back(ns::kGulletMouth);
  path.push_back(to);
  return Gesture::drag(std::move(path), kRestSeconds);
}
