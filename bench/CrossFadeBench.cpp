// SPDX-License-Identifier: MIT
// One frame of a cross-fade through the GLES2 renderer (Mesa's software renderer off-screen),
// GPU work included: the incoming screen, the outgoing one drawn off-screen and composited.
// The outgoing screen stands still, has one sprite moving or all of them, and covers the frame or
// only a corner of it; the renderer draws its section anew every frame over the whole frame (as
// it used to), clips it to its quads, or clips it and keeps it between frames (drawing again only
// what changed).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "render/DrawList.h"
#include "render/GLES2Renderer.h"
#include "render/OffscreenContext.h"
#include "render/Texture2D.h"

namespace rex {
namespace {

constexpr int kWidth = 1136, kHeight = 640;
const Rect kVisible(0, 0, float(kWidth), float(kHeight));

Quad quad(Rect r, uint8_t alpha) {
  auto v = [&](float x, float y, float u, float t) {
    return Vertex{x, y, u, t, 255, 255, 255, alpha};
  };
  return {v(r.minX(), r.minY(), 0, 1), v(r.maxX(), r.minY(), 1, 1), v(r.minX(), r.maxY(), 0, 0),
          v(r.maxX(), r.maxY(), 1, 0)};
}

RefPtr<Texture2D> picture(int w, int h, uint8_t alpha, const char* name) {
  std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = uint8_t(i * 7), px[i + 1] = uint8_t(i >> 9), px[i + 2] = uint8_t(i >> 3);
    px[i + 3] = alpha;
  }
  return Texture2D::createWithPixels(w, h, std::move(px), name);
}

// A screen: its background (full-screen, or a panel in a corner) and 12 see-through sprites.
void screen(DrawList& list, Texture2D* background, Texture2D* sprite, bool fullScreen, float shift,
            int moving) {
  list.addQuad(background, quad(fullScreen ? kVisible : Rect(40, 40, 300, 200), 255));
  for (int i = 0; i < 12; ++i) {
    float x = fullScreen ? float(i % 4) * 260 + 40 : float(i % 4) * 60 + 50;
    float y = fullScreen ? float(i / 4) * 190 + 40 : float(i / 4) * 50 + 50;
    list.addQuad(sprite, quad(Rect(i < moving ? x + shift : x, y, 120, 120), 255));
  }
}

// Arguments: sprites of the outgoing screen moving (0, 1 or all 12); the renderer draws sections
// over the whole frame (0), clipped (1), clipped and kept (2); the outgoing screen covers the
// frame (1) or a corner (0).
void BM_CrossFadeFrame(benchmark::State& state) {
  auto context = OffscreenContext::create(kWidth, kHeight);
  auto renderer = context ? GLES2Renderer::create() : nullptr;
  if (!renderer) {
    state.SkipWithError("no off-screen GLES2 context");
    return;
  }
  const int moving = int(state.range(0));
  const bool fullScreen = state.range(2) != 0;
  renderer->setClipSections(state.range(1) >= 1);
  renderer->setKeepSections(state.range(1) == 2);
  auto inBackground = picture(kWidth, kHeight, 255, "in");
  auto outBackground = picture(kWidth, kHeight, 255, "out");
  auto sprite = picture(128, 128, 180, "sprite");
  DrawList list;
  int frame = 0;
  for (auto _ : state) {
    list.clear();
    screen(list, inBackground.get(), sprite.get(), true, 0, 0);
    list.beginOffscreen();
    screen(list, outBackground.get(), sprite.get(), fullScreen, float(frame % 8), moving);
    list.endOffscreen(uint8_t(255 - frame % 200));
    renderer->beginFrame(kWidth, kHeight, kVisible);
    renderer->draw(list);
    renderer->endFrame();
    renderer->finish();
    ++frame;
  }
  // In the last frame.
  state.counters["kept"] = double(renderer->sectionsKept());
  state.counters["partly"] = double(renderer->sectionsPartlyDrawn());
  renderer.reset();  // before its context
}
BENCHMARK(BM_CrossFadeFrame)
    ->ArgNames({"moving", "sections", "full"})
    ->ArgsProduct({{0, 1, 12}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace rex
