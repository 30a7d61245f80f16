// SPDX-License-Identifier: MIT
#include "JZ/JZ_NoseCoach.h"

#include <algorithm>
#include <vector>

#include "layout/JZ_nose.h"

namespace {
using layout::JZ_nose::kNostrils;
constexpr const char* kBall = "JZ_Nose_cottonBall1.png";
constexpr const char* kDrop = "JZ_Nose_blood2.png";
const float kBetweenNostrils = (kNostrils[0].x + kNostrils[1].x) / 2;
constexpr float kRestSeconds = 0.3f;  // the finger waits on the nostril for the snap
}  // namespace

std::optional<Gesture> JZ_NoseCoach::next(const Sight& s) {
  std::vector<Thing> drops = s.all(kDrop);
  std::vector<Thing> balls = s.all(kBall);
  if (drops.empty() || balls.empty()) return std::nullopt;
  // A ball that sits in a nostril (or snaps into one) is done with.
  std::erase_if(balls, [](const Thing& b) {
    return b.actions > 0 || std::any_of(std::begin(kNostrils), std::end(kNostrils),
                                        [&](rex::Vec2 n) { return b.box.containsPoint(n); });
  });
  if (balls.empty()) return std::nullopt;
  std::sort(balls.begin(), balls.end(),
            [](const Thing& a, const Thing& b) { return a.centre().x < b.centre().x; });
  if (static_cast<int>(drops.size()) == drops_) ++turn_;
  drops_ = static_cast<int>(drops.size());
  const Thing& ball = balls[turn_ % balls.size()];
  const Thing& drop = drops[turn_ % drops.size()];
  rex::Vec2 nostril = kNostrils[drop.centre().x < kBetweenNostrils ? 0 : 1];
  return Gesture::drag({ball.centre(), nostril}, kRestSeconds);
}
