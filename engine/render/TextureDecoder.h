// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rex {

// An image file decoded to RGBA8 (top row first), or why it could not be.
struct DecodedImage {
  bool ok = false;
  std::vector<uint8_t> pixels;  // w*h*4 bytes when ok
  std::string why;
  bool opaque = false;  // every pixel has alpha 255

  // Whether every pixel of RGBA8 bytes has alpha 255.
  static bool allOpaque(const std::vector<uint8_t>& rgba);
};

// Decodes image files on one worker thread, so that the frame thread never waits for a PNG
// while a screen is being built. A job is only ever touched under the decoder's one mutex; the
// frame thread takes the result when it needs the pixels (waiting for it, or decoding it itself
// when no worker has started it yet). No GL call happens here.
class TextureDecoder {
 public:
  class Job;

  // Lives for the whole process (textures alive at exit may still cancel their jobs).
  static TextureDecoder& instance();

  // Queues the decoding of a file expected to be w x h.
  std::shared_ptr<Job> start(std::string path, int w, int h);
  bool isDone(const Job& job);
  // The result, now: waits for a job a worker is decoding; decodes a queued one on this thread.
  DecodedImage take(Job& job);
  // The texture is gone: a queued job is dropped, a finished one's pixels freed.
  void cancel(Job& job);
  // Waits until every job started so far has been decoded.
  void waitUntilIdle();
  // The same for at most that long; false when jobs are left.
  bool waitUntilIdleFor(std::chrono::nanoseconds most);

  // Decodes a file on the calling thread (what the worker runs), timing it for TextureMemory.
  static DecodedImage decodeFile(const std::string& path, int w, int h, bool onWorker);

 private:
  TextureDecoder() = default;
  ~TextureDecoder() = delete;
  void work();
  void ensureWorker();

  std::mutex mutex_;
  std::condition_variable wake_;  // a job was queued
  std::condition_variable done_;  // a job finished
  std::deque<std::shared_ptr<Job>> queue_;
  size_t running_ = 0;
  std::thread worker_;
};

}  // namespace rex
