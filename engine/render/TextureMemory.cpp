// SPDX-License-Identifier: MIT
#include "render/TextureMemory.h"

namespace rex {

// Keeps process-wide atomic counters of texture bytes, textures and decode time, which any thread
// may change without a lock.
std::atomic<size_t> TextureMemory::bytes_{0};
std::atomic<size_t> TextureMemory::textures_{0};
std::atomic<int64_t> TextureMemory::frameThreadDecodeNs_{0};
std::atomic<int64_t> TextureMemory::workerDecodeNs_{0};
std::atomic<uint64_t> TextureMemory::decodes_{0};

TextureMemory::Snapshot TextureMemory::snapshot() {
  // Each counter is loaded on its own, so a snapshot taken during updates can mix older and newer
  // values.
  return {bytes_.load(), textures_.load(), frameThreadDecodeNs_.load(), workerDecodeNs_.load(),
          decodes_.load()};
}

void TextureMemory::addBytes(size_t bytes) {
  bytes_ += bytes;
}

void TextureMemory::removeBytes(size_t bytes) {
  // The count is unsigned: removing more than was added would wrap it to a huge number.
  bytes_ -= bytes;
}

void TextureMemory::addTexture() {
  ++textures_;
}

void TextureMemory::removeTexture() {
  --textures_;
}

void TextureMemory::addDecode(int64_t ns, bool onWorker) {
  (onWorker ? workerDecodeNs_ : frameThreadDecodeNs_) += ns;
  ++decodes_;
}

}  // namespace rex
