// SPDX-License-Identifier: MIT
// The self-play round with every frame rendered off-screen and measured: prints the frame
// profile (per screen and per scene change) and reports its worst frame and texture peak.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "autoplay/Round.h"
#include "headless/HeadlessHost.h"

namespace rex {
namespace {

void BM_SelfPlayRoundProfiled(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessOptions options;
    options.seed = 1;
    options.profile = true;
    HeadlessHost host(options);
    autoplay::RoundOutcome round = autoplay::playRound(host);
    const FrameProfiler* profile = host.profiler();
    if (!round.finished || !profile || profile->frameCount() == 0) {
      state.SkipWithError("the round did not finish, or no frame could be rendered");
      return;
    }
    std::fprintf(stderr, "%s", profile->table().c_str());
    state.counters["frames"] = double(profile->frameCount());
    state.counters["worst_frame_ms"] = profile->worstFrameMs();
    state.counters["texture_MB_peak"] = double(profile->textureBytesPeak()) / double(1 << 20);
  }
}
BENCHMARK(BM_SelfPlayRoundProfiled)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace rex
