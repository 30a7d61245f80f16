// SPDX-License-Identifier: MIT
// Per-frame cost of the scene graph without a GPU: the director's logic frame (input, scheduler,
// actions) and the building of the frame's draw list, for a scene of sprites that each run an
// action.
#include <benchmark/benchmark.h>

#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "core/Director.h"
#include "render/DrawList.h"
#include "render/Texture2D.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace rex {
namespace {

constexpr float kFrame = 1.0f / 60;

// A running scene of n 64 x 64 sprites spread over the design area, sharing one texture, each
// bobbing, turning and pulsing forever.
RefPtr<Scene> makeScene(int n) {
  Director::instance().reset();
  auto texture =
      Texture2D::createWithPixels(64, 64, std::vector<uint8_t>(64 * 64 * 4, 200), "bench");
  auto scene = Scene::create();
  for (int i = 0; i < n; ++i) {
    auto sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(float(i % 25) * 45 + 20, float(i / 25) * 30 + 20);
    scene->addChild(sprite, i % 3);
    float period = 0.5f + float(i % 7) * 0.1f;
    sprite->runAction(RepeatForever::create(Sequence::create(
        {Spawn::create({MoveBy::create(period, {12, 6}), RotateBy::create(period, 30),
                        ScaleTo::create(period, 1.2f)}),
         Spawn::create({MoveBy::create(period, {-12, -6}), FadeTo::create(period, 120),
                        ScaleTo::create(period, 1.0f)}),
         FadeTo::create(0.1f, 255)})));
  }
  Director::instance().runWithScene(scene);
  return scene;
}

void BM_LogicFrame(benchmark::State& state) {
  auto scene = makeScene(int(state.range(0)));
  for (auto _ : state) Director::instance().mainLoop(kFrame);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  Director::instance().reset();
}
BENCHMARK(BM_LogicFrame)->Arg(100)->Arg(500)->Arg(2000);

void BM_DrawListBuild(benchmark::State& state) {
  auto scene = makeScene(int(state.range(0)));
  Director::instance().mainLoop(kFrame);
  DrawList list;
  for (auto _ : state) {
    list.clear();
    Director::instance().buildDrawList(list);
    benchmark::DoNotOptimize(list.quadCount());
  }
  state.counters["quads"] = double(list.quadCount());
  state.counters["draw_calls"] = double(list.drawCallCount());
  state.SetItemsProcessed(state.iterations() * state.range(0));
  Director::instance().reset();
}
BENCHMARK(BM_DrawListBuild)->Arg(100)->Arg(500)->Arg(2000);

// What a frame costs the CPU before the renderer: update and draw list together.
void BM_UpdateAndDrawList(benchmark::State& state) {
  auto scene = makeScene(int(state.range(0)));
  DrawList list;
  for (auto _ : state) {
    Director::instance().mainLoop(kFrame);
    list.clear();
    Director::instance().buildDrawList(list);
    benchmark::DoNotOptimize(list.quadCount());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  Director::instance().reset();
}
BENCHMARK(BM_UpdateAndDrawList)->Arg(100)->Arg(500)->Arg(2000);

}  // namespace
}  // namespace rex
