// SPDX-License-Identifier: MIT
#include "headless/EventLog.h"

namespace rex {

void EventLog::flush() {
  // The batched source may itself add events while flushing; those must not flush again.
  if (!flush_ || flushing_) return;
  flushing_ = true;
  flush_();
  flushing_ = false;
}

void EventLog::add(nlohmann::json event) {
  flush();
  addFlushed(std::move(event));
}

void EventLog::addFlushed(nlohmann::json event) {
  event["t"] = now_();
  events_.push_back(std::move(event));
}

nlohmann::json EventLog::drain() {
  flush();
  nlohmann::json out = nlohmann::json::array();
  for (auto& e : events_) out.push_back(std::move(e));
  events_.clear();
  return out;
}

}  // namespace rex
