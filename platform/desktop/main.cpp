// SPDX-License-Identifier: MIT
// rexclinic: the game in a desktop window, or headless (--headless) for tests and automation.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "GameRegistry.h"
#include "autoplay/Autoplay.h"
#include "autoplay/CoachPlay.h"
#include "desktop/CommandLine.h"
#include "desktop/DesktopHost.h"
#include "headless/Driver.h"
#include "headless/HeadlessHost.h"
#include "headless/ReplyChannel.h"
#include "monkey/MonkeyMode.h"

namespace {

using rex::CommandLine;
using rex::HeadlessOptions;

// A headless mode gets the shared options and the arguments the shared parser did not know.
using HeadlessMode = int (*)(HeadlessOptions options, const std::vector<std::string>& args);

int rejectArguments(const std::vector<std::string>& args) {
  if (args.empty()) return 0;
  std::fprintf(stderr, "rexclinic: unknown option %s (see --help)\n", args.front().c_str());
  return 2;
}

// Reads driver commands on standard input and answers each with one line of JSON.
int runDrive(HeadlessOptions options, const std::vector<std::string>& args) {
  if (int bad = rejectArguments(args)) return bad;
  rex::ReplyChannel replies;
  rex::HeadlessHost host(std::move(options));
  rex::autoplay::CoachPlay selfPlay;
  rex::Driver driver(
      host, [&](std::string& error) { return selfPlay.start(host.runningLayerClass(), error); });
  driver.run(std::cin, replies.stream());
  return 0;
}

struct ModeEntry {
  const char* flag;
  HeadlessMode run;
  const char* help;
};

// The ways to run headless; a new mode is one more line here.
const ModeEntry kHeadlessModes[] = {
    {"--drive", runDrive,
     "read driver commands on standard input, answer in JSON on standard output"},
    {"--autoplay", rex::autoplay::runHeadless,
     "play every built mini-game to its completion, one line per game (--time-limit S)"},
    {"--monkey", rex::monkey::runMonkey,
     "N random events over every screen, a JSON report (see docs/robustness.md)"},
};

void printUsage(std::FILE* to) {
  std::fprintf(
      to,
      "usage: rexclinic [options]                  the game in a window\n"
      "       rexclinic --headless MODE [options]  without a window, in virtual time\n"
      "options:\n"
      "  --resources DIR  the resource folder (default: Resources next to the program,\n"
      "                   then ./Resources, then the build's)\n"
      "  --size WxH       frame size in pixels (default 1136x640)\n"
      "  --lang CODE      device language, two letters (default: the locale; headless en)\n"
      "  --seed N         seed for every random draw\n"
      "  --autoplay       the game plays itself, in the window too (see the headless mode)\n"
      "  --list-games     print the class of every mini-game in this build, one a line\n"
      "  --game CLASS     headless: start straight in that mini-game\n"
      "  --profile FILE   headless: render every frame, write what each cost to FILE (JSON)\n"
      "                   and print it as a table on standard error\n"
      "headless modes:\n");
  for (const ModeEntry& m : kHeadlessModes) std::fprintf(to, "  %-15s  %s\n", m.flag, m.help);
}

// The first resource folder that exists: beside the executable, in the working folder, the
// build's. Missing pieces inside it are the engine's business (one log line each).
std::string defaultResources() {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  std::vector<fs::path> candidates;
  if (!ec) candidates.push_back(exe.parent_path() / "Resources");
  candidates.push_back(fs::current_path(ec) / "Resources");
  candidates.push_back(REX_RESOURCE_DIR);
  for (const fs::path& p : candidates) {
    if (fs::is_directory(p, ec)) return p.string();
  }
  std::fprintf(stderr, "rexclinic: no resource folder found; tried %s and others (see --help)\n",
               candidates.front().c_str());
  return REX_RESOURCE_DIR;
}

// The folder asked for, or the default one. A folder that is not there is reported and used all
// the same: the engine then logs each missing file, and the game goes on.
std::string resourceFolder(const CommandLine& cl) {
  if (cl.resources.empty()) return defaultResources();
  std::error_code ec;
  if (!std::filesystem::is_directory(cl.resources, ec))
    std::fprintf(stderr,
                 "rexclinic: no resource folder %s; every image and sound will be missing\n",
                 cl.resources.c_str());
  return cl.resources;
}

// Takes "--game CLASS" out of the arguments. False, with a message, when its class is not a
// mini-game of this build.
bool takeStartGame(std::vector<std::string>& args, std::string& game) {
  auto it = std::find(args.begin(), args.end(), "--game");
  if (it == args.end()) return true;
  const GameEntry* row =
      it + 1 == args.end() ? nullptr : GameRegistry::findClass((it + 1)->c_str());
  if (!row || !row->built()) {
    std::fprintf(stderr, "rexclinic: --game needs the class of a built mini-game (--list-games)\n");
    return false;
  }
  game = row->className;
  args.erase(it, it + 2);
  return true;
}

// Takes "FLAG FILE" out of the arguments. False, with a message, when the file is missing.
bool takeOutputFile(std::vector<std::string>& args, const char* flag, std::string& path) {
  auto it = std::find(args.begin(), args.end(), flag);
  if (it == args.end()) return true;
  if (it + 1 == args.end() || (it + 1)->empty()) {
    std::fprintf(stderr, "rexclinic: %s needs the file to write to\n", flag);
    return false;
  }
  path = *(it + 1);
  args.erase(it, it + 2);
  return true;
}

int runHeadless(const CommandLine& cl) {
  std::vector<std::string> rest = cl.rest;
  std::string game, profile, drawnSizes;
  if (!takeStartGame(rest, game) || !takeOutputFile(rest, "--profile", profile) ||
      !takeOutputFile(rest, "--drawn-sizes", drawnSizes))
    return 2;
  for (const ModeEntry& m : kHeadlessModes) {
    auto it = std::find(rest.begin(), rest.end(), m.flag);
    if (it == rest.end()) continue;
    rest.erase(it);
    HeadlessOptions options;
    options.resourceRoots = {resourceFolder(cl)};
    options.frameWidth = cl.width;
    options.frameHeight = cl.height;
    if (!cl.language.empty()) options.language = cl.language;
    if (cl.seed) options.seed = *cl.seed;
    options.startGame = game;
    options.profilePath = profile;
    options.drawnSizesPath = drawnSizes;
    return m.run(std::move(options), rest);
  }
  std::fprintf(stderr, "rexclinic: --headless needs a mode (see --help)\n");
  return 2;
}

int runWindow(const CommandLine& cl) {
  std::vector<std::string> rest = cl.rest;
  auto autoplay = rex::autoplay::WindowAutoplay::fromArguments(rest, cl.seed);
  if (int bad = rejectArguments(rest)) return bad;
  rex::DesktopOptions options;
  options.resourceRoots = {resourceFolder(cl)};
  options.width = cl.width;
  options.height = cl.height;
  options.language = cl.language;
  options.seed = cl.seed;
  int status = rex::DesktopHost(std::move(options)).run();
  return autoplay ? autoplay->exitStatus(status) : status;
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = rex::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (auto* error = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "rexclinic: %s (see --help)\n", error->c_str());
    return 2;
  }
  const CommandLine& cl = std::get<CommandLine>(parsed);
  if (cl.help) {
    printUsage(stdout);
    return 0;
  }
  if (cl.listGames) {
    for (const GameEntry* game : GameRegistry::built()) std::printf("%s\n", game->className);
    return 0;
  }
  return cl.headless ? runHeadless(cl) : runWindow(cl);
}
