// SPDX-License-Identifier: MIT
#include "JZ/JZ_VirusCoach.h"

#include <string>

using namespace rex;

namespace {
constexpr const char* kVirusPrefix = "JZ_Virus_virus";
constexpr const char* kCotton = "JZ_Nose_cottonBall1.png";
constexpr float kRubRadius = 8;      // the circles keep the virus well inside the ball
constexpr float kRubSeconds = 1.2f;  // past the twenty strokes a virus needs, at any frame rate

bool isVirus(const Thing& t) {
  return t.image.rfind(kVirusPrefix, 0) == 0 && t.seen();
}
// Shaking or fading: its removal has begun.
bool leaving(const Thing& t) {
  return t.rotation != 0 || t.opacity < 255;
}
}  // namespace

std::optional<Gesture> JZ_VirusCoach::next(const Sight& s) {
  if (s.hasClass("CompletedLayer")) return std::nullopt;
  std::optional<Thing> cotton = s.find(kCotton);
  if (!cotton || !cotton->seen()) return std::nullopt;
  auto viruses = s.all(isVirus);
  for (const Thing& v : viruses)
    if (leaving(v)) return std::nullopt;  // one at a time, as the child watches it go
  if (viruses.empty()) return std::nullopt;
  return Gesture::scrub({cotton->centre(), viruses.front().centre()}, kRubRadius, kRubSeconds);
}
