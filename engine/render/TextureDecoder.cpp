// SPDX-License-Identifier: MIT
#include "render/TextureDecoder.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <chrono>

#include "core/WorkerSignals.h"
#include "render/TextureMemory.h"

namespace rex {

// Decodes image files on one background thread and hands the pixels over through jobs. start()
// queues a job, work() moves it from Queued through Running to Done, and take() or cancel() ends
// it. The state, read and written under mutex_, settles who owns the pixels and who must release
// their bytes in TextureMemory. wake_ tells the worker of new jobs and done_ tells waiters that a
// decode ended.
class TextureDecoder::Job {
 public:
  // Cancelled: the texture went while a worker decoded it; the worker throws the pixels away.
  enum class State { Queued, Running, Cancelled, Done, Taken };
  Job(std::string p, int width, int height) : path(std::move(p)), w(width), h(height) {}

  const std::string path;
  const int w, h;
  // Guarded by the decoder's mutex.
  State state = State::Queued;
  DecodedImage result;
};

namespace {
size_t bytesOf(const DecodedImage& image) {
  return image.ok ? image.pixels.size() : 0;
}
}  // namespace

bool DecodedImage::allOpaque(const std::vector<uint8_t>& rgba) {
  // Byte 3 of each 4 is alpha, so 8 bytes check indexes 3 and 7; an empty buffer counts as not
  // opaque.
  for (size_t i = 3; i < rgba.size(); i += 4)
    if (rgba[i] != 255) return false;
  return !rgba.empty();
}

TextureDecoder& TextureDecoder::instance() {
  // Never destroyed: the worker may still be decoding when the process ends.
  static TextureDecoder* decoder = new TextureDecoder;
  return *decoder;
}

void TextureDecoder::ensureWorker() {
  // Runs under mutex_, so two first calls to start() cannot both create the thread.
  if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
}

std::shared_ptr<TextureDecoder::Job> TextureDecoder::start(std::string path, int w, int h) {
  auto job = std::make_shared<Job>(std::move(path), w, h);
  {
    std::lock_guard lock(mutex_);
    ensureWorker();
    queue_.push_back(job);
  }
  wake_.notify_one();
  return job;
}

void TextureDecoder::work() {
  leaveSignalsToTheFrameThread();
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return !queue_.empty(); });
    // This reference keeps the job alive should its texture let go during the decode.
    std::shared_ptr<Job> job = std::move(queue_.front());
    queue_.pop_front();
    job->state = Job::State::Running;
    ++running_;
    lock.unlock();
    // Decoding without the lock lets start(), isDone() and cancel() go on meanwhile; path, w and h
    // are const, so reading them needs no lock.
    DecodedImage image = decodeFile(job->path, job->w, job->h, true);
    lock.lock();
    --running_;
    if (job->state == Job::State::Running) {
      // Finished pixels are memory the process holds, before any texture takes them.
      TextureMemory::addBytes(bytesOf(image));
      job->result = std::move(image);
      job->state = Job::State::Done;
    }
    done_.notify_all();
  }
}

bool TextureDecoder::isDone(const Job& job) {
  std::lock_guard lock(mutex_);
  return job.state == Job::State::Done;
}

// The caller must hold its own reference: for a queued job the queue's is erased here.
DecodedImage TextureDecoder::take(Job& job) {
  std::unique_lock lock(mutex_);
  if (job.state == Job::State::Queued) {
    // Nobody has started it: decode it here rather than wait behind the queue.
    std::erase_if(queue_, [&](const auto& queued) { return queued.get() == &job; });
    job.state = Job::State::Taken;
    lock.unlock();
    return decodeFile(job.path, job.w, job.h, false);
  }
  done_.wait(lock, [&] { return job.state != Job::State::Running; });
  // A job cancelled or taken before has no pixels left, so a second take() gets this failed image.
  if (job.state != Job::State::Done) return {false, {}, "cancelled"};
  job.state = Job::State::Taken;
  // Measured before the move below empties the pixels.
  TextureMemory::removeBytes(bytesOf(job.result));
  return std::move(job.result);
}

void TextureDecoder::cancel(Job& job) {
  std::lock_guard lock(mutex_);
  switch (job.state) {
    case Job::State::Queued:
      std::erase_if(queue_, [&](const auto& queued) { return queued.get() == &job; });
      job.state = Job::State::Taken;
      break;
    case Job::State::Running:  // never wait for it: the worker drops what it decodes
      job.state = Job::State::Cancelled;
      break;
    case Job::State::Done:
      TextureMemory::removeBytes(bytesOf(job.result));
      job.result = {};
      job.state = Job::State::Taken;
      break;
    case Job::State::Cancelled:
    case Job::State::Taken:
      break;
  }
}

void TextureDecoder::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: the worker pops a job before decoding it, and running_ covers
  // that time.
  done_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
}

bool TextureDecoder::waitUntilIdleFor(std::chrono::nanoseconds most) {
  std::unique_lock lock(mutex_);
  return done_.wait_for(lock, most, [this] { return queue_.empty() && running_ == 0; });
}

DecodedImage TextureDecoder::decodeFile(const std::string& path, int w, int h, bool onWorker) {
  auto start = std::chrono::steady_clock::now();
  int dw = 0, dh = 0, channels = 0;
  // Asks for 4 channels whatever the file has, so the size below is w*h*4; channels gets the
  // file's own count.
  stbi_uc* data = stbi_load(path.c_str(), &dw, &dh, &channels, 4);
  DecodedImage image;
  if (data && dw == w && dh == h) {
    image.ok = true;
    image.pixels.assign(data, data + size_t(w) * size_t(h) * 4);
    image.opaque = DecodedImage::allOpaque(image.pixels);
  } else {
    const char* reason = data ? "size changed" : stbi_failure_reason();
    image.why = reason ? reason : "unreadable";
  }
  stbi_image_free(data);
  auto ns =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
          .count();
  TextureMemory::addDecode(ns, onWorker);
  return image;
}

}  // namespace rex
