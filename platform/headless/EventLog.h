// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

namespace rex {

// What the game did, in order, stamped with the virtual time: the driver's "events".
class EventLog {
 public:
  // `now` gives the virtual time in seconds for the stamp "t".
  explicit EventLog(std::function<double()> now) : now_(std::move(now)) {}

  // Sources that batch their records (the audio recorder) flush through this hook before any
  // other event is added, so that the log keeps the order in which things happened.
  void setFlushHook(std::function<void()> hook) { flush_ = std::move(hook); }

  // Appends {"t": now, ...event}; `event` must be an object with at least "kind".
  void add(nlohmann::json event);
  // Appends without running the flush hook (for the batched source itself).
  void addFlushed(nlohmann::json event);
  // Every event since the last drain, oldest first, as a JSON array.
  nlohmann::json drain();

 private:
  void flush();

  std::function<double()> now_;
  std::function<void()> flush_;
  std::vector<nlohmann::json> events_;
  bool flushing_ = false;
};

}  // namespace rex
