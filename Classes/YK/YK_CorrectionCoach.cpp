// SPDX-License-Identifier: MIT
#include "YK/YK_CorrectionCoach.h"

#include <cmath>
#include <numbers>
#include <string>

#include "layout/YK_correction.h"

using namespace rex;
namespace L = layout::YK_correction;

namespace {
constexpr float kSweepRadius = 18;  // well inside a tooth, upright or leaning
constexpr float kStepDegrees = 6;
constexpr float kPastUpright = 4;  // sweep a little further than the lean: the snap comes first

bool isFrontTooth(const Thing& t) {
  for (int n = 1; n <= 7; ++n)
    if (t.image == "YK_correct_tooth" + std::to_string(n) + ".png") return true;
  return false;
}

// A finger going round the tooth's middle: counter-clockwise turns a tooth that leans clockwise
// (positive) back up, and the other way round.
Gesture sweep(const Thing& tooth) {
  float lean = tooth.rotation;
  float total = std::fabs(lean) + kPastUpright;
  float direction = lean > 0 ? 1.0f : -1.0f;
  Vec2 c = tooth.centre();
  std::vector<Vec2> path;
  for (float done = 0; done <= total; done += kStepDegrees) {
    float a = (-90 + direction * done) * std::numbers::pi_v<float> / 180;
    path.push_back(c + Vec2(std::cos(a), std::sin(a)) * kSweepRadius);
  }
  return Gesture::drag(std::move(path));
}

std::optional<Gesture> carry(const Thing& brace, Vec2 dock) {
  if (!brace.settled() || brace.centre().distance(dock) < 1) return std::nullopt;
  return Gesture::drag({brace.centre(), dock});
}
}  // namespace

std::optional<Gesture> YK_CorrectionCoach::next(const Sight& s) {
  if (s.hasClass("CompletedLayer")) return std::nullopt;
  if (auto lower = s.find("YK_correct_ braces2.png")) return carry(*lower, L::kLowerDock);
  if (auto upper = s.find("YK_correct_ braces1.png")) return carry(*upper, L::kUpperDock);
  // The teeth themselves, not their faint guides.
  for (const Thing& t : s.all([](const Thing& t) { return isFrontTooth(t) && t.opacity == 255; }))
    if (t.rotation != 0) return sweep(t);
  return std::nullopt;
}
