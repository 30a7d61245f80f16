// SPDX-License-Identifier: MIT
#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace rex {

// Repeat count for timers that run until unscheduled.
inline constexpr unsigned kRepeatForever = UINT_MAX - 1;

// Calls functions every frame or on timers, in virtual time: each update(dt) advances every
// running entry by dt * timeScale seconds. Per-frame entries run first, by priority (lower
// first; ties in the order scheduled), then timers in the order scheduled. An entry added while
// the scheduler runs starts with the next update. Timers catch up: a frame that spans several
// intervals fires that many times. A call-back may unschedule or reschedule itself or others.
// Targets are keys only (never dereferenced); entries of a paused target wait.
class Scheduler {
 public:
  using Callback = std::function<void(float dt)>;
  // Priority of the engine's own per-frame work (actions), ahead of every game update.
  static constexpr int kSystemPriority = INT_MIN;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // A timer under (target, key): fn is called every `interval` seconds (0: every frame), repeat
  // + 1 times in all (kRepeatForever: until unscheduled); the first call comes after `delay`
  // seconds when delay > 0, else after one interval. Scheduling a key that is already scheduled
  // only sets its interval; its function, count and progress stay.
  void schedule(Callback fn, const void* target, const std::string& key, float interval,
                unsigned repeat, float delay, bool paused);
  void unschedule(const std::string& key, const void* target);
  bool isScheduled(const std::string& key, const void* target) const;

  // fn(dt) every frame. A target has at most one such entry; scheduling again changes nothing.
  void scheduleUpdate(Callback fn, const void* target, int priority, bool paused);
  void unscheduleUpdate(const void* target);
  bool isUpdateScheduled(const void* target) const;

  void unscheduleAllForTarget(const void* target);
  // Drops every entry, the system ones included.
  void unscheduleAll();

  void pauseTarget(const void* target);
  void resumeTarget(const void* target);
  bool isTargetPaused(const void* target) const { return paused_.contains(target); }

  void setTimeScale(float scale) { timeScale_ = scale; }
  float timeScale() const { return timeScale_; }

  void update(float dt);

 private:
  struct Timer;
  struct Update;
  Timer* findTimer(const std::string& key, const void* target) const;
  void runTimer(Timer& timer, double dt);
  void collectGarbage();

  std::vector<std::shared_ptr<Timer>> timers_;
  std::vector<std::shared_ptr<Update>> updates_;  // sorted by priority, stable
  std::unordered_set<const void*> paused_;
  float timeScale_ = 1;
  int updating_ = 0;
  bool garbage_ = false;
};

}  // namespace rex
