// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "render/Texture2D.h"

namespace {

// A full-screen background as the game ships them: 1136x640 RGBA with smooth gradients and
// some detail, so that the PNG compresses the way real art does.
const std::string& backgroundPng() {
  static const std::string path = [] {
    const int w = 1136, h = 640;
    std::vector<uint8_t> px(size_t(w) * h * 4);
    uint32_t noise = 12345;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        noise = noise * 1664525u + 1013904223u;
        uint8_t* p = &px[(size_t(y) * w + x) * 4];
        p[0] = uint8_t(x * 255 / w);
        p[1] = uint8_t(y * 255 / h);
        p[2] = uint8_t(((x / 40 + y / 40) % 2) * 120 + (noise >> 28));
        p[3] = 255;
      }
    auto file = std::filesystem::temp_directory_path() / "rex_bench_background.png";
    stbi_write_png(file.c_str(), w, h, 4, px.data(), w * 4);
    return file.string();
  }();
  return path;
}

// Creating a texture reads only the header.
void BM_TextureHeader(benchmark::State& state) {
  const std::string& path = backgroundPng();
  for (auto _ : state) {
    auto tex = rex::Texture2D::createFromFile(path);
    benchmark::DoNotOptimize(tex.get());
  }
}
BENCHMARK(BM_TextureHeader);

// What the first draw of a background costs before upload: reading and decoding the PNG.
void BM_TextureDecode1136x640(benchmark::State& state) {
  const std::string& path = backgroundPng();
  for (auto _ : state) {
    auto tex = rex::Texture2D::createFromFile(path);
    benchmark::DoNotOptimize(tex->pixels().data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * 1136 * 640 * 4);
}
BENCHMARK(BM_TextureDecode1136x640)->Unit(benchmark::kMillisecond);

}  // namespace
