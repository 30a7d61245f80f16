// SPDX-License-Identifier: MIT
#include "EventTrail.h"

#include "headless/HeadlessHost.h"

namespace gametest {

// New events go on the end, so an index taken as a mark keeps its meaning until clear(). The
// returned reference sees later events too, but a further call may move the elements themselves.
const std::vector<nlohmann::json>& EventTrail::all(rex::HeadlessHost& host) {
  for (nlohmann::json& e : host.events()) events_.push_back(std::move(e));
  return events_;
}

// The mark counts events of every kind, not just the wanted one. A mark at or past the end gives
// an empty list.
std::vector<nlohmann::json> EventTrail::since(rex::HeadlessHost& host, size_t mark,
                                              const std::string& kind) {
  std::vector<nlohmann::json> out;
  const auto& events = all(host);
  for (size_t i = mark; i < events.size(); ++i)
    if (events[i]["kind"] == kind) out.push_back(events[i]);
  return out;
}

std::vector<std::string> EventTrail::effectsPlayed(rex::HeadlessHost& host, size_t mark) {
  std::vector<std::string> out;
  for (const nlohmann::json& e : since(host, mark, "effect"))
    if (e["op"] == "play") out.push_back(e["path"]);
  return out;
}

// Each start counts, so a path played twice gives 2.
int EventTrail::effects(rex::HeadlessHost& host, size_t since, const std::string& path) {
  int n = 0;
  for (const std::string& played : effectsPlayed(host, since)) n += played == path;
  return n;
}

// Reads the events in order, as a stop only matters after its play: play 4, play 5, stop 4 gives 4
// true and 5 false, and a stopAll then turns 5 true.
std::map<int, bool> EventTrail::plays(rex::HeadlessHost& host, size_t mark,
                                      const std::string& path) {
  std::map<int, bool> out;
  for (const nlohmann::json& e : since(host, mark, "effect")) {
    if (e["op"] == "play" && e["path"] == path) out[e["id"]] = false;
    // The count check keeps out ids of other paths or from before the mark, which indexing the map
    // would otherwise add.
    if (e["op"] == "stop" && out.count(e["id"])) out[e["id"]] = true;
    if (e["op"] == "stopAll")
      for (auto& [id, stopped] : out) stopped = true;
  }
  return out;
}

std::vector<std::string> EventTrail::scenes(rex::HeadlessHost& host, size_t mark) {
  std::vector<std::string> out;
  for (const nlohmann::json& e : since(host, mark, "scene")) out.push_back(e["to"]);
  return out;
}

bool EventTrail::logged(rex::HeadlessHost& host, size_t mark, const std::string& text) {
  for (const nlohmann::json& e : since(host, mark, "log"))
    if (e["text"].get<std::string>().find(text) != std::string::npos) return true;
  return false;
}

}  // namespace gametest
