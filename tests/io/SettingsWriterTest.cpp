// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <condition_variable>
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

}  // namespace
}  // namespace rex
