// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rex {

// The options every way of running the game shares. What the common options do not know is
// left in `rest`, in order, for the chosen mode to read (a headless mode and its own options).
struct CommandLine {
  bool headless = false;
  std::string resources;  // empty: the default folder
  int width = 1136;       // frame size in pixels
  int height = 640;
  std::string language;  // empty: the host's own (the environment on the desktop, "en" headless)
  std::optional<uint64_t> seed;
  bool help = false;
  bool listGames = false;  // print the built mini-games' classes and stop
  std::vector<std::string> rest;
};

// The options, or a message saying what is wrong with them.
std::variant<CommandLine, std::string> parseCommandLine(const std::vector<std::string>& args);

// The two-letter language of a locale name ("fr_FR.UTF-8" -> "fr"); empty when it has none.
std::string languageOfLocale(const std::string& locale);

// "WxH" with both positive, at most 16384.
bool parseFrameSize(const std::string& text, int& width, int& height);

}  // namespace rex
