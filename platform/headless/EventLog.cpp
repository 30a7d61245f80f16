// SPDX-License-Identifier: MIT
#include "headless/EventLog.h"

namespace rex {

void EventLog::add(nlohmann::json event) {
  // A flush may log a line (a missing sound file); that line comes after the flushed calls.
  if (flush_ && !flushing_) {
    flushing_ = true;
    flush_();
    flushing_ = false;
  }
  addFlushed(std::move(event));
}

void EventLog::addFlushed(nlohmann::json event) {
  event["t"] = now_();
  events_.push_back(std::move(event));
}

nlohmann::json EventLog::drain() {
  if (flush_ && !flushing_) {
    flushing_ = true;
    flush_();
    flushing_ = false;
  }
  nlohmann::json out = nlohmann::json::array();
  for (auto& e : events_) out.push_back(std::move(e));
  events_.clear();
  return out;
}

}  // namespace rex
