// SPDX-License-Identifier: MIT
// Wound cleaning, played on the headless host with the built pictures (their boxes are the
// reach of the cotton ball, the tube's hit area and the bandage's docking test).
#include <gtest/gtest.h>

#include "GameRegistry.h"
#include "GameTest.h"
#include "JZ/JZ_CleanWoundLayer.h"
#include "scene/Node.h"

using namespace rex;
using L = JZ_CleanWoundLayer;

namespace {
const Vec2 kWounds[] = {{525, 303}, {612, 262}};

class CleanWound : public gametest::GameTest {
 protected:
  void start(uint64_t seed) {
    boot(*GameRegistry::find(5, 2), Boot{.seed = seed});
    side = tagged(L::kWoundTag)->position() == kWounds[1] ? 1 : 0;
  }
  int side = 0;
};
}  // namespace

TEST_F(CleanWound, BothSidesComeUpAndTheWoundSitsOnOneOfItsPlaces) {
  bool seen[2] = {false, false};
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    start(seed);
    seen[side] = true;
    EXPECT_EQ(tagged(L::kWoundTag)->position(), kWounds[side]);
  }
  EXPECT_TRUE(seen[0] && seen[1]);
}
