// SPDX-License-Identifier: MIT
// The game with each group of its files removed or truncated in turn: the self-play and the
// monkey (drawing the screens it comes to) run on a damaged copy of the resource folder. Neither
// may crash or trip a sanitizer; the monkey finds no fault (every mini-game it enters still leaves
// with the back key, the settings survive), and a screen that came up without its files said so in
// the log. A mini-game's files are tried on that game alone, started straight away, so that the
// runs grow with the number of games and not with its square; the shell's files on the whole
// game.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "GameRegistry.h"
#include "Program.h"
#include "ResourceGroups.h"
#include "base/Log.h"
#include "desktop/SdlMixerAudioBackend.h"
#include "io/FileUtils.h"

namespace robustness {
namespace {

// Monkey events: the one whole-game run (the files every build ships), a shell screen's files
// (every shell screen comes up within them; the self-play's round brings the overlay), and a
// mini-game's, started in the game, which the monkey soon leaves.
constexpr const char* kWholeGameEvents = "3000";
constexpr const char* kShellEvents = "1000";
constexpr const char* kGameEvents = "600";
// The shell's screens (the first layer of a scene), which the monkey must have come to.
const std::set<std::string> kShellScreens = {"HelloWorld", "ParentScene", "SecondScene",
                                             "YK_MainLayer"};

class MissingResources : public ::testing::TestWithParam<ResourceGroup> {
 protected:
  void TearDown() override { removeFolder(copy_); }
  std::string copy_;
};

bool namesAny(const std::string& log, const std::vector<std::string>& files) {
  for (const std::string& f : files)
    if (log.find(f) != std::string::npos) return true;
  return false;
}

TEST_P(MissingResources, TheGameLogsAndGoesOnAndEveryGameStillLeaves) {
  const ResourceGroup& group = GetParam();
  const std::vector<std::string> files = group.files(REX_RESOURCE_DIR);
  if (files.empty()) GTEST_SKIP() << "the built resources hold none of these files";
  copy_ = makeTempFolder("rex-damaged");
  damagedCopy(REX_RESOURCE_DIR, group, files, copy_);

  const GameEntry* game = GameRegistry::findClass(group.className.c_str());
  const bool oneGame = game && game->built();
  std::vector<std::string> start;
  if (oneGame) start = {"--game", group.className};
  auto args = [&](std::vector<std::string> mode) {
    std::vector<std::string> all = {"--headless"};
    all.insert(all.end(), mode.begin(), mode.end());
    all.insert(all.end(), start.begin(), start.end());
    all.insert(all.end(), {"--resources", copy_});
    return all;
  };

  const Ending play = runGame(args({"--autoplay", "--seed", "1", "--time-limit", "30"}));
  // 1: a game could not be completed without its files; anything else is a crash.
  EXPECT_TRUE(play.exited && (play.status == 0 || play.status == 1)) << play.describe();

  const char* events = oneGame                  ? kGameEvents
                       : group.className == "*" ? kWholeGameEvents
                                                : kShellEvents;
  const Ending monkey =
      runGame(args({"--monkey", events, "--seed", "11", "--allow-asserts", "--render", "--log"}));
  ASSERT_TRUE(monkey.exited && monkey.status == 0) << monkey.describe();
  const nlohmann::json report = nlohmann::json::parse(monkey.out);
  EXPECT_GT(report["rendered"], 0) << "no frame was drawn: pictures were never decoded";
  const nlohmann::json& screens = report["screens"];
  if (oneGame || kShellScreens.count(group.className)) {
    EXPECT_TRUE(screens.contains(group.className)) << "the monkey never came to it";
  }
  // The monkey draws the frames a screen arrives with. A mini-game's sheet may first show later
  // in play (the ward's eye frames at the first blink), and a truncated picture says so only
  // when it is drawn: that case is the game's own test.
  const bool shownLater =
      oneGame && group.kind == "sheet textures" && group.damage == Damage::Truncated;
  if (screens.contains(group.className) && !shownLater) {
    EXPECT_TRUE(namesAny(monkey.err, files))
        << group.className << " came up " << screens[group.className]
        << " times and never logged a missing or broken " << group.kind;
  }
  // The mini-game of the group is played without its files, and left.
  const nlohmann::json& built = report["gamesBuilt"];
  if (std::find(built.begin(), built.end(), group.className) != built.end()) {
    const nlohmann::json& visited = report["gamesVisited"];
    EXPECT_NE(std::find(visited.begin(), visited.end(), group.className), visited.end());
  }
}

INSTANTIATE_TEST_SUITE_P(EachGroup, MissingResources, ::testing::ValuesIn(resourceGroups()),
                         [](const auto& info) { return info.param.name(); });

TEST(MissingResources, AnEmptyResourceFolderStillRunsEveryScreenItCanReach) {
  const std::string empty = makeTempFolder("rex-empty");
  const Ending play = runGame(
      {"--headless", "--autoplay", "--seed", "1", "--time-limit", "10", "--resources", empty});
  EXPECT_TRUE(play.exited && play.status == 1) << play.describe();
  const Ending monkey = runGame({"--headless", "--monkey", "1000", "--seed", "2", "--allow-asserts",
                                 "--render", "--resources", empty});
  EXPECT_TRUE(monkey.exited && monkey.status == 0) << monkey.describe();
  removeFolder(empty);
}

// The headless host never decodes a sound; the desktop's mixer does. Every shipped sound cut
// short is played (what is left of it) or refused with a log line, and never crashes the mixer.
TEST(BrokenSounds, EverySoundCutShortPlaysWhatIsLeftOrIsRefused) {
  namespace fs = std::filesystem;
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::vector<std::string> logs;
  rex::setLogSink([&](const std::string& line) { logs.push_back(line); });
  const std::string root = makeTempFolder("rex-sounds");
  rex::FileUtils::instance().setResourceRoots({root});
  {
    auto mixer = rex::SdlMixerAudioBackend::open();
    ASSERT_NE(mixer, nullptr);
    unsigned id = 0;
    int sounds = 0;
    for (const auto& entry : fs::recursive_directory_iterator(REX_RESOURCE_DIR)) {
      if (entry.path().extension() != ".mp3") continue;
      ++sounds;
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream whole;
      whole << in.rdbuf();
      const std::string data = whole.str();
      const std::string stem = fs::relative(entry.path(), REX_RESOURCE_DIR).generic_string();
      for (size_t length : {size_t(0), size_t(10), data.size() * 2 / 5}) {
        const std::string name = std::to_string(length) + "/" + stem;
        fs::create_directories((fs::path(root) / name).parent_path());
        std::ofstream(fs::path(root) / name, std::ios::binary)
            .write(data.data(), std::streamsize(length));
        logs.clear();
        mixer->playEffect(++id, name, false);
        if (length < 100) {
          EXPECT_EQ(logs.size(), 1u) << name;
        }
        // Music decodes on the mixer's own thread, while it plays.
        mixer->playMusic(name, false);
        SDL_Delay(5);
        mixer->stopMusic();
      }
    }
    EXPECT_GT(sounds, 0);
  }
  rex::setLogSink(nullptr);
  rex::FileUtils::instance().setResourceRoots({REX_RESOURCE_DIR});
  removeFolder(root);
}

}  // namespace
}  // namespace robustness
