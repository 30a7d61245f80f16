// SPDX-License-Identifier: MIT
#include "BF/WardCoach.h"

#include <string>

#include "BF/WardLayer.h"
#include "layout/BF_ward.h"

using namespace rex;
using namespace layout::BF_ward;

namespace {
constexpr float kNear = 2;         // points: a thing this close to a place stands on it
constexpr float kHomeFromX = 700;  // a thermometer or cube right of this waits on the tray
const Vec2 kPush(-60, 0);          // the plunger goes in by more than its 46 points of travel

// Blinking things (targets, the injection site): hidden now and then, so counted either way.
std::vector<Thing> blinking(const Sight& s, const std::string& image) {
  std::vector<Thing> out;
  for (const Thing& t : s.things()) {
    if (t.image == image && t.actions > 0) out.push_back(t);
  }
  return out;
}

bool onIcePoint(const Thing& cube) {
  for (Vec2 p : kIcePoints) {
    if (cube.centre().distance(p) < kNear) return true;
  }
  return false;
}

std::optional<Gesture> thermometerStep(const Thing& thermometer) {
  if (!thermometer.settled() || thermometer.centre().x < kHomeFromX) return std::nullopt;
  return Gesture::drag({thermometer.centre(), kThermometerPlaced + Vec2(0, 10)});
}

std::optional<Gesture> iceStep(const Sight& s) {
  auto targets = blinking(s, "BF_mark1.png");
  if (targets.empty()) return std::nullopt;
  for (const Thing& cube : s.all(WardLayer::kIceImage)) {
    if (!onIcePoint(cube) && cube.settled())
      return Gesture::drag({cube.centre(), targets.front().centre()});
  }
  return std::nullopt;
}

std::optional<Gesture> injectionStep(const Sight& s, const Thing& rod) {
  if (!rod.settled()) return std::nullopt;
  if (!blinking(s, "BF_inject_inject0.png").empty())
    return Gesture::drag({rod.centre(), kInjectionSite});
  return Gesture::drag({rod.centre(), rod.centre() + kPush});
}

std::optional<Gesture> drinkStep(const Thing& cup) {
  if (!cup.settled()) return std::nullopt;
  if (cup.centre().distance(kCupAtMouth) < kNear) return Gesture::tap(cup.centre());
  return Gesture::drag({cup.centre(), kMouth});
}
}  // namespace

std::optional<Gesture> WardCoach::next(const Sight& s) {
  if (std::optional<Thing> thermometer = s.find(WardLayer::kThermometerImage))
    return thermometerStep(*thermometer);
  if (std::optional<Thing> cup = s.find("11.png")) return drinkStep(*cup);
  if (std::optional<Thing> rod = s.find("BF_inject_inject1.png")) return injectionStep(s, *rod);
  return iceStep(s);
}
