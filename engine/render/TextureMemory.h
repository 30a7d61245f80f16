// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace rex {

// What the process holds in textures right now: RGBA bytes decoded in memory plus bytes copied to
// the GPU (a texture holding both counts twice: both are memory), and the time spent decoding
// images. Updated by every texture from any thread; read by profilers and tests.
class TextureMemory {
 public:
  struct Snapshot {
    size_t bytes = 0;     // decoded + GPU copies alive
    size_t textures = 0;  // textures holding pixels or a GPU copy
    int64_t frameThreadDecodeNs = 0;
    int64_t workerDecodeNs = 0;
    uint64_t decodes = 0;
  };

  static Snapshot snapshot();

  // Bookkeeping of Texture2D.
  static void addBytes(size_t bytes);
  static void removeBytes(size_t bytes);
  static void addTexture();
  static void removeTexture();
  static void addDecode(int64_t ns, bool onWorker);

 private:
  static std::atomic<size_t> bytes_;
  static std::atomic<size_t> textures_;
  static std::atomic<int64_t> frameThreadDecodeNs_;
  static std::atomic<int64_t> workerDecodeNs_;
  static std::atomic<uint64_t> decodes_;
};

}  // namespace rex
