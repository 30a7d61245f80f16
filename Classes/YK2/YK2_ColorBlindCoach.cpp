// SPDX-License-Identifier: MIT
#include "YK2/YK2_ColorBlindCoach.h"

#include <string>

using namespace rex;

namespace {
constexpr const char* kPlatePrefix = "YK2_blind_Q";  // "YK2_blind_Q<set>.<number>.png"
constexpr const char* kHead = "tou.png";             // Rex at rest; frames show while he moves

bool startsWith(const std::string& s, const std::string& prefix) {
  return s.rfind(prefix, 0) == 0;
}
}  // namespace

std::optional<Gesture> YK2_ColorBlindCoach::next(const Sight& s) {
  if (s.hasClass("CompletedLayer") || !s.find(kHead)) return std::nullopt;
  auto plates = s.all([](const Thing& t) { return startsWith(t.image, kPlatePrefix); });
  if (plates.empty() || !plates.back().settled()) return std::nullopt;
  // "YK2_blind_Q2.3.png": set 2, the number 3; its card is "YK2_blind_A2.3.1.png".
  std::string plate = plates.back().image.substr(std::string(kPlatePrefix).size());
  std::string card = "YK2_blind_A" + plate.substr(0, plate.rfind(".png")) + ".1.png";
  std::optional<Thing> target = s.find(card);
  if (!target || !target->settled()) return std::nullopt;
  return Gesture::tap(target->centre());
}
