// SPDX-License-Identifier: MIT
// What the hint hand and self-play pay each time they ask a coach: reading the whole screen
// (Sight) and the coach's answer, in every built mini-game a second after it has started.
#include <benchmark/benchmark.h>

#include <memory>

#include "GameRegistry.h"
#include "coach/Sight.h"
#include "headless/HeadlessHost.h"

namespace rex {
namespace {

void BM_LookAndAsk(benchmark::State& state) {
  auto built = GameRegistry::built();
  const GameEntry* game = built.at(static_cast<size_t>(state.range(0)));
  HeadlessOptions options;
  options.startGame = game->className;
  HeadlessHost host(options);
  host.wait(1);
  std::unique_ptr<Coach> coach = game->coach();
  size_t things = 0;
  for (auto _ : state) {
    Sight sight = Sight::ofRunningScene();
    things = sight.things().size();
    benchmark::DoNotOptimize(coach->next(sight));
  }
  state.SetLabel(std::string(game->className) + ", " + std::to_string(things) + " nodes");
}
BENCHMARK(BM_LookAndAsk)->DenseRange(0, static_cast<int>(GameRegistry::built().size()) - 1);

}  // namespace
}  // namespace rex
