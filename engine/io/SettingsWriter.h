// SPDX-License-Identifier: MIT
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace rex {

// Writes the settings file on a thread of its own, so that no frame waits for the disk. Each
// job is the whole file; a job still waiting when a newer one comes is dropped, since the
// newer one holds all it had.
class SettingsWriter {
 public:
  // Writes `data` to `path`; on failure returns false and says why in `error`.
  using WriteFile =
      std::function<bool(const std::string& path, const std::string& data, std::string& error)>;

  explicit SettingsWriter(WriteFile writeFile);
  // Writes what still waits, then stops the thread.
  ~SettingsWriter();
  SettingsWriter(const SettingsWriter&) = delete;
  SettingsWriter& operator=(const SettingsWriter&) = delete;

  void post(std::string path, std::string data);
  // Blocks until every job posted is on disk or has failed; true when the last one succeeded.
  bool wait();
  // The reason the last job failed, once; empty when it succeeded or was already told.
  std::string takeError();
  // Whether the last job written succeeded (true before the first); does not wait.
  bool lastSucceeded();
  // For a handler of a signal that ends the run (async-signal-safe): no write begins after it,
  // and it returns once the write under way has ended (or after two seconds), so the handler
  // can clear files away without a write putting them back.
  static void haltForSignal();

 private:
  struct Job {
    std::string path, data;
  };
  void run();

  WriteFile writeFile_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Job> pending_;
  bool writing_ = false;
  bool stopping_ = false;
  bool lastOk_ = true;
  std::string error_;
  std::thread thread_;  // last: starts once everything it uses exists
};

}  // namespace rex
