// SPDX-License-Identifier: MIT
// The driver and the hosts fed what no friendly tool sends: huge lines, NUL bytes, a full disk,
// a run killed in the middle, a settings folder that is not ours.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "DriverProcess.h"
#include "TestResources.h"
#include "desktop/PrivateFolder.h"
#include "render/PngWriter.h"

namespace rex::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<std::string> driveArgs(const std::string& resources) {
  return {"--headless", "--drive", "--resources", resources, "--seed", "1"};
}

TEST(HostileInput, AHugeLineCostsAShortErrorAndTheRunGoesOn) {
  TestResources res;
  DriverProcess p(driveArgs(res.path()));
  std::string huge = "tap " + std::string(4 << 20, '7');
  json reply = p.send(huge);
  EXPECT_EQ(reply["ok"], false);
  ASSERT_TRUE(reply["error"].is_string());
  EXPECT_LT(reply.dump().size(), 200u) << "the reply echoes at most a short prefix";
  // A long unknown word inside the limit is not echoed whole either.
  reply = p.send(std::string(8000, 'x'));
  EXPECT_EQ(reply["ok"], false);
  EXPECT_LT(reply.dump().size(), 200u);
  EXPECT_EQ(p.send("frames 1")["ok"], true);
  EXPECT_EQ(p.finish(), 0);
}

TEST(HostileInput, AScreenshotThatCannotBeWrittenIsReportedAndLeavesNothingBehind) {
  TestResources res;
  res.addImage("Default-Landscape.png", 64, 64, 0xffffffff);
  std::string folder = makeTempFolder();
  fs::create_directory(folder + "/taken.png");
  DriverProcess p(driveArgs(res.path()));
  const std::pair<const char*, std::string> cases[] = {
      {"a full device", "/dev/full"},
      {"a missing folder", folder + "/missing/x.png"},
      {"a folder in the way", folder + "/taken.png"},
      {"a NUL byte", folder + "/a" + std::string(1, '\0') + "b.png"},
  };
  for (auto& [what, path] : cases) {
    SCOPED_TRACE(what);
    json reply = p.send("screenshot " + path);
    EXPECT_EQ(reply["ok"], false);
    EXPECT_TRUE(reply.contains("error"));
  }
  EXPECT_FALSE(fs::exists(folder + "/a")) << "a NUL byte must not shorten the path";
  std::vector<std::string> left;
  for (auto& e : fs::directory_iterator(folder)) left.push_back(e.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"taken.png"}) << "no temporary file stays";
  json ok = p.send("screenshot " + folder + "/fine.png");
  EXPECT_EQ(ok["ok"], true) << ok.dump();
  EXPECT_EQ(p.finish(), 0);
  fs::remove_all(folder);
}

TEST(HostileInput, AWriteThatFailsIsNeverReportedAsWritten) {
  std::vector<uint8_t> px(4 * 4 * 4, 200);
  std::string why;
  EXPECT_FALSE(writePng("/dev/full", px, 4, 4, &why));
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(writePng(std::string("/tmp/rex\0x.png", 14), px, 4, 4, &why));
  EXPECT_NE(why.find("NUL"), std::string::npos);
}

// The temporary folder of a headless run goes with it, however the run ends.
TEST(HostileInput, ARunEndedByASignalLeavesNoTemporaryFolder) {
  TestResources res;
  for (int signal : {SIGABRT, SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    std::string temp = makeTempFolder();
    DriverProcess p(driveArgs(res.path()), {"TMPDIR=" + temp});
    ASSERT_EQ(p.send("wait 3")["ok"], true);  // the title has written the settings by now
    ASSERT_FALSE(fs::is_empty(temp));
    ::kill(p.pid(), signal);
    EXPECT_EQ(p.finish(), -1);
    EXPECT_TRUE(fs::is_empty(temp)) << fs::begin(fs::directory_iterator(temp))->path();
    fs::remove_all(temp);
  }
}

// Under nohup a hangup is ignored: the run goes on, and so must its folder.
TEST(HostileInput, ASignalTheCallerIgnoresLeavesTheRunAndItsFolder) {
  TestResources res;
  std::string temp = makeTempFolder();
  auto previous = std::signal(SIGHUP, SIG_IGN);  // inherited by the run, as nohup does
  DriverProcess p(driveArgs(res.path()), {"TMPDIR=" + temp});
  std::signal(SIGHUP, previous);
  ASSERT_EQ(p.send("wait 3")["ok"], true);
  ::kill(p.pid(), SIGHUP);
  EXPECT_EQ(p.send("wait 1")["ok"], true);
  EXPECT_FALSE(fs::is_empty(temp)) << "the folder was taken from a run still going";
  EXPECT_EQ(p.finish(), 0);
  EXPECT_TRUE(fs::is_empty(temp)) << "a normal end still removes it";
  fs::remove_all(temp);
}

TEST(HostileInput, TheSettingsFallbackUsesOnlyAPrivateFolderOfOurs) {
  std::string base = makeTempFolder();
  std::string why;
  std::string made = privateFolder(base, "fresh", why);
  ASSERT_EQ(made, base + "/fresh") << why;
  EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(privateFolder(base, "fresh", why), made) << "the next launch finds it again";

  fs::create_directory(base + "/open");
  fs::permissions(base + "/open",
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::others_exec);
  fs::create_directory_symlink(made, base + "/link");
  std::ofstream(base + "/file") << "x";
  for (const char* name : {"open", "link", "file"}) {
    SCOPED_TRACE(name);
    why.clear();
    EXPECT_EQ(privateFolder(base, name, why), "");
    EXPECT_FALSE(why.empty());
  }
  fs::remove_all(base);
}

}  // namespace
}  // namespace rex::test
