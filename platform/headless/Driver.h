// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

namespace rex {

class HeadlessHost;

// Starts the running mini-game playing itself (the driver's `selfplay`): from then on its coach's
// gestures go in through the real input path with the frames that pass, until it completes.
// False, with the reason, when no built game with a coach is running.
using SelfPlayStarter = std::function<bool(std::string& error)>;

// Runs the driver protocol on a host: one command per input line, one JSON reply per output line.
class Driver {
 public:
  explicit Driver(HeadlessHost& host, SelfPlayStarter selfPlay = nullptr)
      : host_(host), selfPlay_(std::move(selfPlay)) {}

  // The reply to one line; sets quitRequested() on "quit".
  nlohmann::json execute(const std::string& line);
  bool quitRequested() const { return quit_; }

  // Reads lines until "quit" or the end of input, answering each (flushed at once).
  void run(std::istream& in, std::ostream& out);

  // One reply as one line of JSON (text that is not UTF-8 is replaced, never thrown on).
  static std::string serialize(const nlohmann::json& reply);

 private:
  HeadlessHost& host_;
  SelfPlayStarter selfPlay_;
  bool quit_ = false;
};

}  // namespace rex
