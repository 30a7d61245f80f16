// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rex {
class HeadlessHost;
}

namespace gametest {

// Every event of a run, kept from boot on, so that a test counts what happened since a mark.
class EventTrail {
 public:
  void clear() { events_.clear(); }

  // Every event so far, the host's new ones taken in first.
  const std::vector<nlohmann::json>& all(rex::HeadlessHost& host);
  // The events of one kind since a mark, in order.
  std::vector<nlohmann::json> since(rex::HeadlessHost& host, size_t mark, const std::string& kind);
  // Paths of the effects started since a mark, in order.
  std::vector<std::string> effectsPlayed(rex::HeadlessHost& host, size_t since);
  int effects(rex::HeadlessHost& host, size_t since, const std::string& path);
  // The ids of the effects of that path started since a mark, each with whether it has been
  // stopped since (by its id, or with every effect).
  std::map<int, bool> plays(rex::HeadlessHost& host, size_t since, const std::string& path);
  // The layer classes the director changed to since a mark.
  std::vector<std::string> scenes(rex::HeadlessHost& host, size_t since);
  // Whether a log line since a mark holds `text`.
  bool logged(rex::HeadlessHost& host, size_t since, const std::string& text);

 private:
  std::vector<nlohmann::json> events_;
};

}  // namespace gametest
