// SPDX-License-Identifier: MIT
#include "core/Scheduler.h"

#include <algorithm>

namespace rex {

namespace {
// A timer fires when its time is reached up to float rounding of the frame times.
constexpr double kEpsilon = 1e-6;
}  // namespace

struct Scheduler::Timer {
  const void* target;
  std::string key;
  Callback fn;
  double interval;
  double delay;
  unsigned repeat;
  unsigned fired = 0;
  double elapsed = 0;
  bool waitingForDelay;
  bool dead = false;
  bool fresh;  // added during an update: starts with the next one
};

struct Scheduler::Update {
  const void* target;
  int priority;
  Callback fn;
  bool dead = false;
  bool fresh;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const {
  for (auto& t : timers_)
    if (!t->dead && t->target == target && t->key == key) return t.get();
  return nullptr;
}

void Scheduler::schedule(Callback fn, const void* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused) {
  if (Timer* existing = findTimer(key, target)) {
    existing->interval = std::max(0.0f, interval);
    return;
  }
  auto t = std::make_shared<Timer>();
  t->target = target;
  t->key = key;
  t->fn = std::move(fn);
  t->interval = std::max(0.0f, interval);
  t->delay = std::max(0.0f, delay);
  t->repeat = repeat;
  t->waitingForDelay = delay > 0;
  t->fresh = updating_ > 0;
  timers_.push_back(std::move(t));
  if (paused) pauseTarget(target);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
  if (Timer* t = findTimer(key, target)) {
    t->dead = true;
    garbage_ = true;
    collectGarbage();
  }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
  return findTimer(key, target) != nullptr;
}

void Scheduler::scheduleUpdate(Callback fn, const void* target, int priority, bool paused) {
  if (isUpdateScheduled(target)) return;
  auto u = std::make_shared<Update>();
  u->target = target;
  u->priority = priority;
  u->fn = std::move(fn);
  u->fresh = updating_ > 0;
  auto pos =
      std::upper_bound(updates_.begin(), updates_.end(), priority,
                       [](int p, const std::shared_ptr<Update>& e) { return p < e->priority; });
  updates_.insert(pos, std::move(u));
  if (paused) pauseTarget(target);
}

void Scheduler::unscheduleUpdate(const void* target) {
  for (auto& u : updates_)
    if (u->target == target) u->dead = garbage_ = true;
  collectGarbage();
}

bool Scheduler::isUpdateScheduled(const void* target) const {
  return std::any_of(updates_.begin(), updates_.end(),
                     [&](auto& u) { return !u->dead && u->target == target; });
}

void Scheduler::unscheduleAllForTarget(const void* target) {
  for (auto& t : timers_)
    if (t->target == target) t->dead = garbage_ = true;
  for (auto& u : updates_)
    if (u->target == target) u->dead = garbage_ = true;
  paused_.erase(target);
  collectGarbage();
}

void Scheduler::unscheduleAll() {
  for (auto& t : timers_) t->dead = true;
  for (auto& u : updates_) u->dead = true;
  garbage_ = true;
  paused_.clear();
  collectGarbage();
}

void Scheduler::pauseTarget(const void* target) {
  paused_.insert(target);
}

void Scheduler::resumeTarget(const void* target) {
  paused_.erase(target);
}

void Scheduler::collectGarbage() {
  if (updating_ > 0 || !garbage_) return;
  garbage_ = false;
  // Dead entries are destroyed only once both lists are whole again: a call-back may hold the
  // last reference to a node, whose destructor unschedules (and collects) in turn.
  std::vector<std::shared_ptr<Timer>> deadTimers;
  std::vector<std::shared_ptr<Update>> deadUpdates;
  std::erase_if(timers_, [&](const auto& t) {
    if (t->dead) deadTimers.push_back(t);
    return t->dead;
  });
  std::erase_if(updates_, [&](const auto& u) {
    if (u->dead) deadUpdates.push_back(u);
    return u->dead;
  });
}

void Scheduler::update(float dt) {
  const double scaled = double(dt) * timeScale_;
  ++updating_;
  // Entries are held by shared_ptr while they run: a call-back may unschedule itself. The walk
  // goes over a copy, as an entry scheduled meanwhile may sort in ahead of the running one.
  const std::vector<std::shared_ptr<Update>> updates = updates_;
  for (const std::shared_ptr<Update>& u : updates) {
    if (u->dead || u->fresh || isTargetPaused(u->target)) continue;
    u->fn(float(scaled));
  }
  for (size_t i = 0; i < timers_.size(); ++i) {
    std::shared_ptr<Timer> t = timers_[i];
    if (t->dead || t->fresh || isTargetPaused(t->target)) continue;
    runTimer(*t, scaled);
  }
  --updating_;
  for (auto& u : updates_) u->fresh = false;
  for (auto& t : timers_) t->fresh = false;
  collectGarbage();
}

void Scheduler::runTimer(Timer& t, double dt) {
  auto finished = [&] { return t.repeat != kRepeatForever && t.fired > t.repeat; };
  auto fire = [&](double delta) {
    ++t.fired;
    t.fn(float(delta));
    if (finished()) {
      t.dead = true;
      garbage_ = true;
    }
  };
  t.elapsed += dt;
  if (t.waitingForDelay) {
    if (t.elapsed < t.delay - kEpsilon) return;
    t.waitingForDelay = false;
    t.elapsed = t.interval > 0 ? std::max(0.0, t.elapsed - t.delay) : 0;
    fire(t.delay);
    if (t.interval <= 0) return;
  }
  // The interval is read again after each call: the call-back may have rescheduled it.
  while (!t.dead && !isTargetPaused(t.target)) {
    if (t.interval <= 0) {
      // Every frame: once, with the frame's time.
      double delta = t.elapsed;
      t.elapsed = 0;
      fire(delta);
      break;
    }
    if (t.elapsed < t.interval - kEpsilon) break;
    t.elapsed = std::max(0.0, t.elapsed - t.interval);
    fire(t.interval);
  }
}

}  // namespace rex
