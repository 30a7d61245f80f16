// SPDX-License-Identifier: MIT
#include "io/SettingsWriter.h"

#include <atomic>
#include <ctime>

#include "core/WorkerSignals.h"

namespace rex {

namespace {

// Writes under way in the low bits, the halt in the high one; lock-free, so a signal handler
// may touch it.
constexpr int kHalted = 1 << 30;
std::atomic<int> g_disk{0};
static_assert(std::atomic<int>::is_always_lock_free);

bool beginDiskWrite() {
  // A failed exchange reloads `now`, so the halt bit is tested again before each new try; a halt
  // landing between load and exchange makes the exchange fail.
  int now = g_disk.load();
  do {
    if (now & kHalted) return false;
  } while (!g_disk.compare_exchange_weak(now, now + 1));
  return true;
}

void endDiskWrite() {
  g_disk.fetch_sub(1);
}

}  // namespace

void SettingsWriter::haltForSignal() {
  // The halt goes in before the count is read: a write that got in earlier shows in the count, and
  // a later one is refused. With one write under way the value is 2^30 + 1, and masking the high
  // bit leaves 1.
  g_disk.fetch_or(kHalted);
  timespec millisecond{0, 1000000};
  for (int waited = 0; (g_disk.load() & ~kHalted) != 0 && waited < 2000; ++waited)
    nanosleep(&millisecond, nullptr);
}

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
  // The worker and callers of wait() sleep on this one condition with different tests, so waking a
  // single thread could wake the wrong one.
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
  leaveSignalsToTheFrameThread();
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return pending_ || stopping_; });
    // Stopping still writes the job that waits: the last value must land before exit.
    if (!pending_) return;
    Job job = std::move(*pending_);
    pending_.reset();
    // Set before the lock is let go: the slot is already empty, so wait() would otherwise return
    // while this job is still being written. A post() made meanwhile fills the slot for the next
    // turn.
    writing_ = true;
    lock.unlock();
    std::string error;
    bool ok = false;
    if (beginDiskWrite()) {
      ok = writeFile_(job.path, job.data, error);
      endDiskWrite();
    } else {
      error = "the run is ending";
    }
    lock.lock();
    writing_ = false;
    lastOk_ = ok;
    error_ = ok ? std::string() : job.path + ": " + error;
    changed_.notify_all();
  }
}

}  // namespace rex
