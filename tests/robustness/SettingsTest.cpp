// SPDX-License-Identifier: MIT
// The one settings file: a writer killed at any moment leaves the old value or the new one in a
// file that reads back, and a file cut anywhere gives every value or none (with a log line).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "Program.h"
#include "base/Log.h"
#include "io/FileUtils.h"
#include "io/UserDefault.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;

class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = makeTempFolder("rex-settings");
    previous_ = rex::FileUtils::instance().writablePath();
    rex::FileUtils::instance().setWritablePath(folder_);
    rex::setLogSink([this](const std::string& line) { logs_.push_back(line); });
    store().reload();
  }
  void TearDown() override {
    rex::setLogSink(nullptr);
    rex::FileUtils::instance().setWritablePath(previous_);
    store().reload();
    removeFolder(folder_);
  }
  static rex::UserDefault& store() { return rex::UserDefault::instance(); }
  fs::path file() const { return fs::path(folder_) / rex::UserDefault::kFileName; }

  std::string folder_, previous_;
  std::vector<std::string> logs_;
};

// The child counts `progress` up from what the file holds, one write at a time, and reports
// each value on the pipe once flush has put it on disk. It never ends by itself before the
// parent kills it (the bound only stops a child whose parent is gone).
[[noreturn]] void countUp(int report) {
  rex::UserDefault& store = rex::UserDefault::instance();
  store.reload();
  for (int v = store.getIntegerForKey("progress", 0) + 1; v < 10'000'000; ++v) {
    store.setIntegerForKey("progress", v);
    if (!store.flush()) break;
    if (::write(report, &v, sizeof v) != sizeof v) break;
  }
  ::_exit(0);
}

TEST_F(Settings, AWriterKilledAtAnyMomentLeavesTheOldValueOrTheNew) {
  store().setBoolForKey("blackGround", true);
  store().setIntegerForKey("progress", 0);
  std::mt19937 moments(7);
  std::uniform_int_distribution<int> microseconds(0, 20'000);
  for (int round = 0; round < 100; ++round) {
    store().reload();
    int acknowledged = store().getIntegerForKey("progress", 0);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      ::close(pipeEnds[0]);
      countUp(pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    ::usleep(useconds_t(microseconds(moments)));
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    for (int v; ::read(pipeEnds[0], &v, sizeof v) == sizeof v;) acknowledged = v;
    ::close(pipeEnds[0]);

    logs_.clear();
    store().reload();
    const int stored = store().getIntegerForKey("progress", -1);
    EXPECT_TRUE(stored == acknowledged || stored == acknowledged + 1)
        << "round " << round << ": the file holds " << stored << ", the writer had written "
        << acknowledged;
    EXPECT_TRUE(store().getBoolForKey("blackGround", false)) << "round " << round;
    EXPECT_EQ(logs_, std::vector<std::string>{}) << "round " << round;
    EXPECT_FALSE(fs::exists(file().string() + ".tmp"));  // the reader clears a left-over
  }
}

TEST_F(Settings, AFileCutAnywhereGivesEveryValueOrNoneWithOneLogLine) {
  store().setBoolForKey("blackGround", true);
  store().setIntegerForKey("progress", 42);
  store().setStringForKey("name", "Rex & <friends>");
  ASSERT_TRUE(store().flush());
  std::ifstream in(file(), std::ios::binary);
  std::ostringstream whole;
  whole << in.rdbuf();
  const std::string good = whole.str();
  ASSERT_GT(good.size(), 50u);
  for (size_t length = 0; length < good.size(); ++length) {
    std::ofstream(file(), std::ios::binary | std::ios::trunc)
        .write(good.data(), std::streamsize(length));
    logs_.clear();
    store().reload();
    const bool flag = store().getBoolForKey("blackGround", false);
    const int progress = store().getIntegerForKey("progress", -1);
    const std::string name = store().getStringForKey("name", "");
    const bool every = flag && progress == 42 && name == "Rex & <friends>";
    const bool none = !flag && progress == -1 && name.empty();
    ASSERT_TRUE(every || none) << "cut at " << length << " of " << good.size();
    ASSERT_EQ(logs_.size(), none ? 1u : 0u) << "cut at " << length;
  }
}

}  // namespace
}  // namespace robustness
