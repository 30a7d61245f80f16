// SPDX-License-Identifier: MIT
#include "io/SettingsWriter.h"

namespace rex {

SettingsWriter::SettingsWriter(WriteFile writeFile)
    : writeFile_(std::move(writeFile)), thread_([this] { run(); }) {}

SettingsWriter::~SettingsWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void SettingsWriter::post(std::string path, std::string data) {
  {
    std::lock_guard lock(mutex_);
    pending_ = Job{std::move(path), std::move(data)};
  }
  changed_.notify_all();
}

bool SettingsWriter::wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !pending_ && !writing_; });
  return lastOk_;
}

std::string SettingsWriter::takeError() {
  std::lock_guard lock(mutex_);
  return std::exchange(error_, {});
}

bool SettingsWriter::lastSucceeded() {
  std::lock_guard lock(mutex_);
  return lastOk_;
}

void SettingsWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return pending_ || stopping_; });
    // Stopping still writes the job that waits: the last value must land before exit.
    if (!pending_) return;
    Job job = std::move(*pending_);
    pending_.reset();
    writing_ = true;
    lock.unlock();
    std::string error;
    bool ok = writeFile_(job.path, job.data, error);
    lock.lock();
    writing_ = false;
    lastOk_ = ok;
    error_ = ok ? std::string() : job.path + ": " + error;
    changed_.notify_all();
  }
}

}  // namespace rex
