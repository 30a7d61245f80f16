// SPDX-License-Identifier: MIT
// A thousand scene changes through every screen: each time the corridor is back, the texture
// cache and the engine's live objects are back where they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "Road.h"
#include "base/Ref.h"
#include "headless/HeadlessHost.h"
#include "io/TextureCache.h"

namespace robustness {
namespace {

constexpr int kSceneChanges = 1000;
constexpr int kDepartments = 8;

struct Count {
  size_t textures;
  int64_t objects;
  bool operator==(const Count&) const = default;
};

TEST(SceneChurn, AThousandSceneChangesLeaveTheCorridorAsTheyFoundIt) {
  rex::HeadlessOptions options;
  options.resourceRoots = {REX_RESOURCE_DIR};
  rex::HeadlessHost host(options);
  Road road(host, nullptr);
  ASSERT_TRUE(road.toTitle() && road.toCorridor());

  std::vector<Count> atCorridor;
  auto measure = [&] {
    road.frames(60);
    atCorridor.push_back({rex::TextureCache::instance().textureCount(), rex::Ref::liveCount()});
  };
  auto changes = [&] {
    return std::count_if(road.marks().begin(), road.marks().end(),
                         [](const Road::Mark& m) { return m.what.rfind("scene ", 0) == 0; });
  };
  size_t afterFirstRound = 0;
  while (changes() < kSceneChanges) {
    ASSERT_TRUE(road.backTo("HelloWorld") && road.toCorridor());
    measure();
    for (int d = 1; d <= kDepartments; ++d) {
      ASSERT_TRUE(road.toDepartment(d));
      for (int g : Road::builtGames(d)) {
        ASSERT_TRUE(road.toGame(g));
        road.frames(60);
        ASSERT_TRUE(road.backTo("YK_MainLayer") && road.untilButtons());
      }
      ASSERT_TRUE(road.backTo("SecondScene"));
      measure();
    }
    ASSERT_TRUE(road.backTo("HelloWorld") && road.toParentArea() && road.backTo("HelloWorld") &&
                road.toCorridor());
    measure();
    if (!afterFirstRound) afterFirstRound = atCorridor.size();
  }

  // The cache still holds the screen the corridor was reached from (a screen that leaves asks
  // for unused textures to go while its own sprites still hold them; they go at the next
  // change), so each return is held to the same return of the first round. The first round may
  // fill what lives for the whole process (fonts); after it, nothing grows.
  const size_t round = afterFirstRound;
  for (size_t i = round; i < atCorridor.size(); ++i)
    ASSERT_EQ(atCorridor[i], atCorridor[i % round])
        << "return " << i << " to the corridor: " << atCorridor[i].textures << " textures, "
        << atCorridor[i].objects << " objects; in the first round "
        << atCorridor[i % round].textures << " and " << atCorridor[i % round].objects;
  auto [fewestTextures, mostTextures] =
      std::minmax_element(atCorridor.begin(), atCorridor.end(),
                          [](const Count& a, const Count& b) { return a.textures < b.textures; });
  auto [fewestObjects, mostObjects] =
      std::minmax_element(atCorridor.begin(), atCorridor.end(),
                          [](const Count& a, const Count& b) { return a.objects < b.objects; });
  std::printf(
      "%ld scene changes, %zu returns to the corridor: %zu to %zu textures, %lld to %lld "
      "live objects, the same at every return of the same road\n",
      long(changes()), atCorridor.size(), fewestTextures->textures, mostTextures->textures,
      static_cast<long long>(fewestObjects->objects), static_cast<long long>(mostObjects->objects));
}

}  // namespace
}  // namespace robustness
