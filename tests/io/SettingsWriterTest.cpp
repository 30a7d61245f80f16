// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>
#include <vector>

#include "io/SettingsWriter.h"

namespace rex {
namespace {

// A disk that records what lands on it and can be held shut until the test lets it go.
struct FakeDisk {
  std::mutex mutex;
  std::condition_variable opened;
  bool held = false;
  bool full = false;
  std::vector<std::string> landed;
  std::vector<std::thread::id> writers;

  SettingsWriter::WriteFile writeFile() {
    return [this](const std::string& path, const std::string& data, std::string& error) {
      std::unique_lock lock(mutex);
      opened.wait(lock, [this] { return !held; });
      writers.push_back(std::this_thread::get_id());
      if (full) {
        error = "No space left on device";
        return false;
      }
      landed.push_back(path + "=" + data);
      return true;
    };
  }
  void hold(bool on) {
    {
      std::lock_guard lock(mutex);
      held = on;
    }
    opened.notify_all();
  }
};

TEST(SettingsWriter, WritesOffTheCallersThreadAndTheNewestValueWinsAndLandsBeforeItStops) {
  FakeDisk disk;
  {
    SettingsWriter writer(disk.writeFile());
    writer.post("s.xml", "1");
    EXPECT_TRUE(writer.wait());
    disk.hold(true);
    writer.post("s.xml", "2");  // may be taken up at once and then wait on the disk
    writer.post("s.xml", "3");
    writer.post("s.xml", "4");
    disk.hold(false);
    EXPECT_TRUE(writer.wait());
    EXPECT_EQ(disk.landed.back(), "s.xml=4");
    EXPECT_LE(disk.landed.size(), 3u) << "2 and 3 were replaced by 4 before the disk opened";

    // What waits when the writer is destroyed (the game exiting) still lands.
    disk.hold(true);
    writer.post("s.xml", "5");
    writer.post("elsewhere.xml", "6");
    disk.hold(false);
  }
  EXPECT_EQ(disk.landed.back(), "elsewhere.xml=6");
  for (std::thread::id id : disk.writers) EXPECT_NE(id, std::this_thread::get_id());
}

TEST(SettingsWriter, AFailedWriteIsToldOnceAndClearedByTheNextSuccess) {
  FakeDisk disk;
  SettingsWriter writer(disk.writeFile());
  EXPECT_TRUE(writer.wait());  // nothing posted: nothing failed
  EXPECT_TRUE(writer.lastSucceeded());
  disk.full = true;
  writer.post("s.xml", "1");
  EXPECT_FALSE(writer.wait());
  EXPECT_FALSE(writer.lastSucceeded());
  EXPECT_EQ(writer.takeError(), "s.xml: No space left on device");
  EXPECT_EQ(writer.takeError(), "");
  disk.full = false;
  writer.post("s.xml", "2");
  EXPECT_TRUE(writer.wait());
  EXPECT_TRUE(writer.lastSucceeded());
  EXPECT_EQ(writer.takeError(), "");
  EXPECT_EQ(disk.landed, std::vector<std::string>{"s.xml=2"});
}

// An interrupt or a kill must reach the frame thread, whose handler ends the run the way the
// signal says; the writer's thread would let a normal exit overtake it.
TEST(SettingsWriter, ItsThreadLeavesSignalsToTheFrameThread) {
  std::vector<int> blocked;
  SettingsWriter writer([&](const std::string&, const std::string&, std::string&) {
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
      if (sigismember(&mask, signal)) blocked.push_back(signal);
    return true;
  });
  writer.post("s.xml", "1");
  ASSERT_TRUE(writer.wait());
  EXPECT_EQ(blocked, (std::vector<int>{SIGINT, SIGTERM, SIGHUP}));
}

// The handler of a fatal signal clears the run's folder: a write under way must end first and
// none may begin after, or a file would be put back into a folder being removed. The halt is
// for good, so it is tried in a child process.
// 0 when the halt waited for the write under way and refused the next.
int haltDuringAWrite() {
  std::atomic<bool> writing{false};
  std::atomic<bool> ended{false};
  std::atomic<int> writes{0};
  SettingsWriter writer([&](const std::string&, const std::string&, std::string&) {
    writing = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ++writes;
    ended = true;
    return true;
  });
  writer.post("s.xml", "1");
  while (!writing) std::this_thread::yield();
  SettingsWriter::haltForSignal();
  bool waited = ended;
  writer.post("s.xml", "2");
  bool refused = !writer.wait();
  return waited && refused && writes == 1 ? 0 : 1;
}

TEST(SettingsWriter, AHaltWaitsForTheWriteUnderWayAndLetsNoneBegin) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(haltDuringAWrite()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace rex
