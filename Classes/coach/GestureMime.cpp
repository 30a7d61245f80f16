// SPDX-License-Identifier: MIT
#include "coach/GestureMime.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
constexpr float kFadeSeconds = 0.3f;
constexpr float kPressSeconds = 0.15f;
constexpr float kBetweenPresses = 0.3f;
constexpr float kPressPeriod = 2 * kPressSeconds + kBetweenPresses;
constexpr float kRippleSeconds = 0.5f;
constexpr float kComeInSeconds = 0.3f;
constexpr float kPressedScale = 0.85f;
constexpr float kHandSpeed = 260;  // points a second: slower than a child, so it can be followed
constexpr float kLongestRest = 0.8f;
constexpr float kSmallestCircle = 18;  // a scrub's circles, drawn large enough to be seen
constexpr int kCircles = 3, kStepsPerCircle = 8;
constexpr float kCircleStepSeconds = 0.06f;
const Vec2 kComeFrom(40, -40);  // a tapping hand comes in from below and to the right
constexpr float kLeanDegrees = 20;
constexpr float kLeanSeconds = 0.45f;
constexpr int kLeans = 2;
constexpr float kArrowAbove = 115;     // the arrow's middle above the tablet's
constexpr float kTippedHeight = 0.8f;  // a tablet tipped forward or back looks this much shorter
constexpr float kTipShift = 20;        // and its near edge drops this far
const Vec2 kRollArrowAt(185, 0);       // beside the tablet

using Steps = std::vector<RefPtr<FiniteTimeAction>>;

void run(Sprite* sprite, Steps steps) {
  if (!sprite) return;
  sprite->stopAllActions();
  sprite->setVisible(true);
  sprite->runAction(Sequence::create(std::move(steps)));
}

void hide(Sprite* sprite) {
  if (!sprite) return;
  sprite->stopAllActions();
  sprite->setVisible(false);
}

// A ring that swells from the fingertip and fades, as a press looks on glass.
Steps ripple(float delay) {
  return {DelayTime::create(delay), FadeTo::create(0, 255), ScaleTo::create(0, 0.3f),
          Spawn::create({ScaleTo::create(kRippleSeconds, 1.1f), FadeOut::create(kRippleSeconds)})};
}

void place(Sprite* sprite, Vec2 at) {
  if (!sprite) return;
  sprite->setPosition(at);
  sprite->setScale(1);
  sprite->setRotation(0);
  sprite->setOpacity(0);
}
}  // namespace

float GestureMime::play(const Gesture& g, const Pictures& p, const Rect& visible) {
  stop(p);
  if (g.kind == Gesture::Kind::Tilt) {
    Vec2 centre(visible.midX(), visible.midY());
    return std::fabs(g.tilt.x) >= std::fabs(g.tilt.y) ? lean(g, p, centre) : tip(g, p, centre);
  }
  if (g.path.empty()) return 0;
  bool down = pointsDown(g, p, visible);
  float seconds = g.kind == Gesture::Kind::Tap ? tap(g.start(), p, down) : trace(g, p);
  if (p.hand) p.hand->setRotation(down ? 180 : 0);
  return seconds;
}

bool GestureMime::pointsDown(const Gesture& g, const Pictures& p, const Rect& visible) {
  if (!p.hand) return false;
  float lowest = visible.maxY();
  for (Vec2 q : g.path) lowest = std::min(lowest, q.y);
  return lowest - visible.minY() < p.hand->contentSize().height;
}

void GestureMime::stop(const Pictures& p) {
  for (Sprite* s : {p.hand, p.ring, p.tablet, p.arrow, p.rollArrow}) hide(s);
}

float GestureMime::tap(Vec2 at, const Pictures& p, bool fromAbove) {
  constexpr int kPresses = 2;
  place(p.hand, at + (fromAbove ? -kComeFrom : kComeFrom));
  place(p.ring, at);
  Steps hand{FadeIn::create(kFadeSeconds), EaseOut::create(MoveTo::create(kComeInSeconds, at), 2)};
  Steps ring;
  for (int press = 0; press < kPresses; ++press) {
    hand.push_back(ScaleTo::create(kPressSeconds, kPressedScale));
    hand.push_back(ScaleTo::create(kPressSeconds, 1));
    hand.push_back(DelayTime::create(kBetweenPresses));
    // Each ring starts as the finger is fully down.
    float wait =
        press == 0 ? kFadeSeconds + kComeInSeconds + kPressSeconds : kPressPeriod - kRippleSeconds;
    Steps r = ripple(wait);
    ring.insert(ring.end(), r.begin(), r.end());
  }
  hand.push_back(FadeOut::create(kFadeSeconds));
  run(p.hand, std::move(hand));
  run(p.ring, std::move(ring));
  return kFadeSeconds + kComeInSeconds + kPresses * kPressPeriod + kFadeSeconds;
}

// Press at the start, follow the path, circle for a scrub, rest, lift.
float GestureMime::trace(const Gesture& g, const Pictures& p) {
  place(p.hand, g.start());
  place(p.ring, g.start());
  Steps hand{FadeIn::create(kFadeSeconds), ScaleTo::create(kPressSeconds, kPressedScale)};
  float t = kFadeSeconds + kPressSeconds;
  run(p.ring, ripple(t - kPressSeconds));
  for (size_t i = 1; i < g.path.size(); ++i) {
    float seconds = g.path[i].distance(g.path[i - 1]) / kHandSpeed;
    if (seconds <= 0) continue;
    hand.push_back(MoveTo::create(seconds, g.path[i]));
    t += seconds;
  }
  if (g.kind == Gesture::Kind::Scrub) {
    float r = std::max(g.radius, kSmallestCircle);
    for (int k = 1; k <= kCircles * kStepsPerCircle; ++k) {
      float a = 2 * static_cast<float>(M_PI) * static_cast<float>(k) / kStepsPerCircle;
      hand.push_back(
          MoveTo::create(kCircleStepSeconds, g.end() + Vec2(std::sin(a), std::cos(a)) * r));
    }
    t += kCircles * kStepsPerCircle * kCircleStepSeconds;
  } else {
    float rest = std::clamp(g.seconds, 0.3f, kLongestRest);
    hand.push_back(DelayTime::create(rest));
    t += rest;
  }
  hand.push_back(ScaleTo::create(kPressSeconds, 1));
  hand.push_back(FadeOut::create(kFadeSeconds));
  run(p.hand, std::move(hand));
  return t + kPressSeconds + kFadeSeconds;
}

// The tablet leans the way the reading says (x > 0: its right side down, a clockwise turn)
// and back, twice, under an arrow that turns the same way.
float GestureMime::lean(const Gesture& g, const Pictures& p, Vec2 centre) {
  float degrees = g.tilt.x >= 0 ? kLeanDegrees : -kLeanDegrees;
  place(p.tablet, centre);
  place(p.arrow, centre + Vec2(0, kArrowAbove));
  if (p.arrow) p.arrow->setFlippedX(degrees < 0);
  Steps tablet{FadeIn::create(kFadeSeconds)};
  for (int k = 0; k < kLeans; ++k) {
    tablet.push_back(EaseInOut::create(RotateTo::create(kLeanSeconds, degrees), 2));
    tablet.push_back(DelayTime::create(kLeanSeconds));
    tablet.push_back(EaseInOut::create(RotateTo::create(kLeanSeconds, 0), 2));
  }
  float t = kFadeSeconds + kLeans * 3 * kLeanSeconds;
  tablet.push_back(FadeOut::create(kFadeSeconds));
  run(p.tablet, std::move(tablet));
  run(p.arrow, {FadeIn::create(kFadeSeconds), DelayTime::create(t - kFadeSeconds),
                FadeOut::create(kFadeSeconds)});
  return t + kFadeSeconds;
}

// The tablet tips the way the reading says (y < 0: things roll down the screen) and back, twice,
// beside an arrow pointing where things roll.
float GestureMime::tip(const Gesture& g, const Pictures& p, Vec2 centre) {
  const float towards = g.tilt.y < 0 ? -1.0f : 1.0f;
  place(p.tablet, centre);
  place(p.rollArrow, centre + kRollArrowAt);
  if (p.rollArrow) p.rollArrow->setRotation(towards < 0 ? 90 : -90);
  const Vec2 shift(0, towards * kTipShift);
  Steps tablet{FadeIn::create(kFadeSeconds)};
  for (int k = 0; k < kLeans; ++k) {
    tablet.push_back(
        EaseInOut::create(Spawn::create({ScaleTo::create(kLeanSeconds, 1, kTippedHeight),
                                         MoveBy::create(kLeanSeconds, shift)}),
                          2));
    tablet.push_back(DelayTime::create(kLeanSeconds));
    tablet.push_back(EaseInOut::create(
        Spawn::create({ScaleTo::create(kLeanSeconds, 1, 1), MoveBy::create(kLeanSeconds, -shift)}),
        2));
  }
  float t = kFadeSeconds + kLeans * 3 * kLeanSeconds;
  tablet.push_back(FadeOut::create(kFadeSeconds));
  run(p.tablet, std::move(tablet));
  run(p.rollArrow, {FadeIn::create(kFadeSeconds), DelayTime::create(t - kFadeSeconds),
                    FadeOut::create(kFadeSeconds)});
  return t + kFadeSeconds;
}
