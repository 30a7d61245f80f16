// SPDX-License-Identifier: MIT
#include "autoplay/Pilot.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "core/Director.h"

namespace rex::autoplay {

namespace {
// After the game's own per-frame work: the pilot sees the frame as it will be drawn.
constexpr int kPilotPriority = INT_MAX;
constexpr int kFinger = 0;
constexpr float kFingerStep = 6;      // points a finger moves in a frame: an unhurried drag
constexpr int kFramesPerCircle = 12;  // a scrubbing finger goes round five times a second
constexpr int kFramesPerReading = 3;  // an accelerometer reports many times a second

InputDispatcher& input() {
  return Director::instance().input();
}
}  // namespace

Pilot::Pilot() {
  // The callback captures this, which is also the key the destructor unschedules by; without that
  // the scheduler would call into a destroyed pilot.
  Director::instance().scheduler().scheduleUpdate([this](float) { tick(); }, this, kPilotPriority,
                                                  false);
}

Pilot::~Pilot() {
  Director::instance().scheduler().unscheduleUpdate(this);
}

// Only stores the script and its handle; the first step runs at the next tick. A script already in
// progress is replaced.
void Pilot::start(Script script) {
  script_ = std::move(script);
  next_ = script_.handle();
}

void Pilot::tick() {
  if (!next_ || script_.done()) return;
  std::coroutine_handle<> h = next_;
  // Cleared before resuming so that a wait for the next frame can store a fresh handle. If it is
  // still empty afterwards and the script is not done, nothing would ever wake the script, and it
  // is dropped.
  next_ = {};
  h.resume();
  if (!script_.done() && !next_) {
    // A script suspended on something that is not a frame: it would never be resumed.
    std::fprintf(stderr, "autoplay: a script stopped without waiting for a frame\n");
    script_ = Script();
  }
}

// The script keeps its exception, so rethrowing it here is how the message is read; an empty
// string means no error.
std::string Pilot::failure() const {
  try {
    script_.rethrowError();
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

double Pilot::now() const {
  return Director::instance().totalTime();
}

void Pilot::touchDown(Vec2 p) {
  input().queueTouchBeganGL(kFinger, p);
}
void Pilot::touchMove(Vec2 p) {
  input().queueTouchMovedGL(kFinger, p);
}
void Pilot::touchUp(Vec2 p) {
  input().queueTouchEndedGL(kFinger, p);
}
void Pilot::back() {
  input().queueBackKey();
}
void Pilot::accel(float x, float y, float z) {
  input().queueAcceleration(x, y, z);
}

Script Pilot::frames(int n) {
  for (int i = 0; i < n; ++i) co_await frame();
}

// Measured in the director's total time, not the wall clock, so waits also hold in virtual time.
Script Pilot::seconds(double s) {
  double end = now() + s;
  while (now() < end) co_await frame();
}

Script Pilot::until(Seen seen, double timeout, std::string what) {
  double end = now() + timeout;
  // The screen is tested before any waiting, so a condition that already holds costs no frame.
  // After that it is tested once per frame.
  while (!seen(look())) {
    if (now() > end) {
      char line[64];
      std::snprintf(line, sizeof line, " did not come within %.1f s", timeout);
      throw Failure(what + line);
    }
    co_await frame();
  }
}

// Down and up are queued in different frames, so the game runs a frame with the finger down.
Script Pilot::tap(Vec2 p) {
  touchDown(p);
  co_await frame();
  touchUp(p);
  co_await frame();
}

Script Pilot::drag(Vec2 from, Vec2 to, int moves) {
  touchDown(from);
  co_await frame();
  for (int i = 1; i <= moves; ++i) {
    // Four moves from (0, 0) to (100, 0) touch x = 25, 50, 75 and 100. With moves at 0 the loop is
    // skipped and the finger goes straight from down to up.
    touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    co_await frame();
  }
  touchUp(to);
  co_await frame();
}

Script Pilot::perform(Gesture g) {
  if (g.kind == Gesture::Kind::Tilt) {
    co_await lean(g.tilt, g.seconds);
    co_return;
  }
  if (g.path.empty()) co_return;
  Vec2 finger = g.start();
  touchDown(finger);
  co_await frame();
  // A tap uses only its start point. Other gestures slide through the remaining points, then
  // circle or hold still for the given seconds with the finger down.
  if (g.kind != Gesture::Kind::Tap) {
    for (size_t i = 1; i < g.path.size(); ++i) co_await slide(finger, g.path[i]);
    if (g.kind == Gesture::Kind::Scrub)
      co_await scrub(finger, g.radius, g.seconds);
    else
      co_await seconds(g.seconds);
  }
  // slide has moved finger to the last path point; scrub takes its centre by value, so a scrub
  // also lifts there and not on the circle.
  touchUp(finger);
  co_await frame();
}

// The coach gets a fresh look before each gesture and is not asked again until that gesture has
// finished. When it has none to offer, one frame passes so that the screen can change.
Script Pilot::follow(Coach& coach) {
  for (;;) {
    Sight sight = look();
    if (sight.hasClass("CompletedLayer")) co_return;
    if (std::optional<Gesture> gesture = coach.next(sight))
      co_await perform(std::move(*gesture));
    else
      co_await frame();
  }
}

Script Pilot::slide(Vec2& finger, Vec2 to) {
  while (finger.distance(to) > 0.01f) {
    Vec2 step = to - finger;
    float length = step.length();
    // A target 20 points away is reached in four frames, at 6, 12, 18 and 20 points; the last step
    // lands exactly on it, which ends the loop.
    finger = length <= kFingerStep ? to : finger + step * (kFingerStep / length);
    touchMove(finger);
    co_await frame();
  }
}

Script Pilot::scrub(Vec2 centre, float radius, double s) {
  double end = now() + s;
  for (int k = 1; now() < end; ++k) {
    // Each frame advances 30 degrees, so k = 3 is a quarter turn and k = 12 closes the circle.
    float angle = 2 * static_cast<float>(M_PI) * static_cast<float>(k) / kFramesPerCircle;
    touchMove(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    co_await frame();
  }
}

Script Pilot::lean(Gesture::Reading r, double s) {
  double end = now() + s;
  // The test comes last, so even a tilt of zero seconds sends one reading.
  do {
    accel(r.x, r.y, r.z);
    co_await frames(kFramesPerReading);
  } while (now() < end);
}

void Pilot::setDeadline(double seconds, std::string what) {
  deadline_ = now() + seconds;
  deadlineWhat_ = std::move(what);
}

void Pilot::checkDeadline() const {
  // No deadline applies until setDeadline is called. Unlike in until, the given text is the whole
  // failure message.
  if (deadline_ && now() > *deadline_) throw Failure(deadlineWhat_);
}

}  // namespace rex::autoplay
