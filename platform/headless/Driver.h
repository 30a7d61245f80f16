// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

namespace rex {

class HeadlessHost;

// Runs the driver protocol on a host: one command per input line, one JSON reply per output line.
class Driver {
 public:
  explicit Driver(HeadlessHost& host) : host_(host) {}

  // The reply to one line; sets quitRequested() on "quit".
  nlohmann::json execute(const std::string& line);
  bool quitRequested() const { return quit_; }

  // Reads lines until "quit" or the end of input, answering each (flushed at once).
  void run(std::istream& in, std::ostream& out);

  // One reply as one line of JSON (text that is not UTF-8 is replaced, never thrown on).
  static std::string serialize(const nlohmann::json& reply);

 private:
  HeadlessHost& host_;
  bool quit_ = false;
};

}  // namespace rex
