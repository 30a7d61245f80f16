// SPDX-License-Identifier: MIT
#include "EventTrail.h"

#include "headless/HeadlessHost.h"

namespace gametest {

const std::vector<nlohmann::json>& EventTrail::all(rex::HeadlessHost& host) {
  for (nlohmann::json& e : host.events()) events_.push_back(std::move(e));
  return events_;
}

std::vector<std::string> EventTrail::effectsPlayed(rex::HeadlessHost& host, size_t since) {
  std::vector<std::string> out;
  const auto& events = all(host);
  for (size_t i = since; i < events.size(); ++i) {
    const nlohmann::json& e = events[i];
    if (e["kind"] == "effect" && e["op"] == "play") out.push_back(e["path"]);
  }
  return out;
}

int EventTrail::effects(rex::HeadlessHost& host, size_t since, const std::string& path) {
  int n = 0;
  for (const std::string& played : effectsPlayed(host, since)) n += played == path;
  return n;
}

std::vector<std::string> EventTrail::scenes(rex::HeadlessHost& host, size_t since) {
  std::vector<std::string> out;
  const auto& events = all(host);
  for (size_t i = since; i < events.size(); ++i)
    if (events[i]["kind"] == "scene") out.push_back(events[i]["to"]);
  return out;
}

bool EventTrail::logged(rex::HeadlessHost& host, size_t since, const std::string& text) {
  const auto& events = all(host);
  for (size_t i = since; i < events.size(); ++i)
    if (events[i]["kind"] == "log" &&
        events[i]["text"].get<std::string>().find(text) != std::string::npos)
      return true;
  return false;
}

}  // namespace gametest
