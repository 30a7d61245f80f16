// SPDX-License-Identifier: MIT
#include "autoplay/Pilot.h"

#include <climits>
#include <cstdio>

#include "core/Director.h"

namespace rex::autoplay {

namespace {
// After the game's own per-frame work: the pilot sees the frame as it will be drawn.
constexpr int kPilotPriority = INT_MAX;
constexpr int kFinger = 0;

InputDispatcher& input() {
  return Director::instance().input();
}
}  // namespace

Pilot::Pilot() {
  Director::instance().scheduler().scheduleUpdate([this](float) { tick(); }, this, kPilotPriority,
                                                  false);
}

Pilot::~Pilot() {
  Director::instance().scheduler().unscheduleUpdate(this);
}

void Pilot::start(Script script) {
  script_ = std::move(script);
  next_ = script_.handle();
}

void Pilot::tick() {
  if (!next_ || script_.done()) return;
  std::coroutine_handle<> h = next_;
  next_ = {};
  h.resume();
  if (!script_.done() && !next_) {
    // A script suspended on something that is not a frame: it would never be resumed.
    std::fprintf(stderr, "autoplay: a script stopped without waiting for a frame\n");
    script_ = Script();
  }
}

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

Script Pilot::seconds(double s) {
  double end = now() + s;
  while (now() < end) co_await frame();
}

Script Pilot::until(Seen seen, double timeout, std::string what) {
  double end = now() + timeout;
  while (!seen(look())) {
    if (now() > end) {
      char line[64];
      std::snprintf(line, sizeof line, " did not come within %.1f s", timeout);
      throw Failure(what + line);
    }
    co_await frame();
  }
}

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
    touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    co_await frame();
  }
  touchUp(to);
  co_await frame();
}

void Pilot::setDeadline(double seconds, std::string what) {
  deadline_ = now() + seconds;
  deadlineWhat_ = std::move(what);
}

void Pilot::checkDeadline() const {
  if (deadline_ && now() > *deadline_) throw Failure(deadlineWhat_);
}

}  // namespace rex::autoplay
