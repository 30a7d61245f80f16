// SPDX-License-Identifier: MIT
// The whole self-play round with every frame rendered, as a device renders it (pictures decoded
// ahead on the worker): the texture memory alive never goes past the game's cap. Frames are
// small, since the memory does not depend on them and the round stays cheap.
#include <gtest/gtest.h>

#include "autoplay/Round.h"
#include "headless/HeadlessHost.h"
#include "render/OffscreenContext.h"

namespace rex::autoplay {
namespace {

constexpr size_t kTextureMemoryCap = size_t(48) << 20;

TEST(TextureMemory, TheSelfPlayRoundStaysUnderTheCapWithEveryFrameRendered) {
  if (!OffscreenContext::create(16, 16)) GTEST_SKIP() << "no off-screen GLES2 here";
  HeadlessOptions options;
  options.seed = 3;
  options.profile = true;
  options.frameWidth = 284;
  options.frameHeight = 160;
  HeadlessHost host(options);
  RoundOutcome round = playRound(host);
  ASSERT_TRUE(round.finished) << round.failure;
  ASSERT_NE(host.profiler(), nullptr);
  const FrameProfiler& profile = *host.profiler();
  EXPECT_EQ(profile.frameCount(), size_t(host.frameCount())) << "every frame was rendered";
  EXPECT_GT(profile.textureBytesPeak(), size_t(0));
  EXPECT_LE(profile.textureBytesPeak(), kTextureMemoryCap) << profile.table();
}

}  // namespace
}  // namespace rex::autoplay
