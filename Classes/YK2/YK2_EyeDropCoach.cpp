// SPDX-License-Identifier: MIT
#include "YK2/YK2_EyeDropCoach.h"

#include <string>

using namespace rex;

namespace {
constexpr const char* kBottle = "YK2_drops_bottle.png";
constexpr const char* kSqueezed = "YK2_drops_bottle2.png";
constexpr const char* kClosedEyes = "YK2_drops_close.png";
constexpr const char* kSoreEyes = "YK2_drops_eye.png";
constexpr float kMiddleX = 640;  // between the two places the bottle pours from

bool startsWith(const std::string& s, const std::string& prefix) {
  return s.rfind(prefix, 0) == 0;
}
}  // namespace

std::optional<Gesture> YK2_EyeDropCoach::next(const Sight& s) {
  std::optional<Thing> bottle = s.find(kBottle);
  if (!bottle) bottle = s.find(kSqueezed);
  if (!bottle || !bottle->settled() || s.find(kClosedEyes)) return std::nullopt;
  // Before the first tap the bottle stands on the right, the sore eyes in one picture.
  if (s.find(kSoreEyes)) return Gesture::tap(bottle->centre());
  // Over an eye: the one on its side of the face, until it shows its third (well) picture.
  const char* eye = bottle->centre().x < kMiddleX ? "YK2_drops_Reye" : "YK2_drops_Leye";
  auto eyes = s.all([eye](const Thing& t) { return startsWith(t.image, eye); });
  if (eyes.empty() || eyes.front().image == std::string(eye) + "3.png") return std::nullopt;
  return Gesture::tap(bottle->centre());
}
