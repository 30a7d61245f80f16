// SPDX-License-Identifier: MIT
// The frame every built mini-game shares, for each game as its registry row describes it: the
// back button and back key, the completion overlay and the way back, the clean-up on leaving.
// A game's own test file tests only what that game does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRegistry.h"
#include "GameTest.h"
#include "MiniGameLayer.h"
#include "io/TextureCache.h"
#include "scene/Layer.h"
#include "scene/Node.h"

using namespace rex;

namespace {

constexpr const char* kButtonSound = "mp3/pressbutton.mp3";
constexpr const char* kApplause = "mp3/sound_guzhang.mp3";
const Vec2 kBackButton(60, 580);  // (ox + 60, h - 60) on the 1136 x 640 screen
// A picture of the corridor: neither a game nor the department screen shows it.
constexpr const char* kUnusedPicture = "RoomChoose_room1.png";
constexpr int kLeft = 1, kCompleted = 2;

class MiniGameFrame : public gametest::GameTest,
                      public ::testing::WithParamInterface<const GameEntry*> {
 protected:
  const GameEntry& game() const { return *GetParam(); }

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(boot(game()));
    // Some games open the play a moment after they come up; the frame waits for it.
    for (int f = 0; f < 10 * 60 && !layer()->isTouchEnabled(); ++f) frames(1);
  }

  MiniGameLayer* layer() const { return dynamic_cast<MiniGameLayer*>(host_->runningLayer()); }
  void tapBackButton() {
    down(kBackButton);
    up(kBackButton);
  }
};

TEST_P(MiniGameFrame, TheBackButtonPulsesAndLeavesOnceWithReasonOne) {
  Node* back = tagged(game().frame.backButtonTag);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->position(), kBackButton);
  EXPECT_EQ(back->localZOrder(), game().frame.backButtonZOrder);
  size_t since = mark();
  tapBackButton();
  // Pressed again while it pulses: touches are off.
  tapBackButton();
  EXPECT_EQ(effects(since, kButtonSound), 1);
  wait(0.3);
  EXPECT_TRUE(scenes(since).empty()) << "it leaves after its 0.4 s pulse";
  wait(0.8);
  EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
  EXPECT_EQ(leaveReason(), kLeft);
}

TEST_P(MiniGameFrame, TheBackKeyLeavesAtOnceWithReasonOne) {
  for (double after : {0.0, 1.5}) {
    SCOPED_TRACE("back key after " + std::to_string(after) + " s");
    boot(game());
    wait(after);
    size_t since = mark();
    back();
    EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
    EXPECT_EQ(effects(since, kButtonSound), 0);
    wait(0.6);
    EXPECT_EQ(leaveReason(), kLeft);
  }
}

TEST_P(MiniGameFrame, CompletionShowsTheOverlayAndLeavesWithReasonTwo) {
  size_t since = mark();
  layer()->gameCompleted();
  std::vector<Node*> shown = overlays();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->parent(), layer());
  EXPECT_EQ(shown[0]->localZOrder(), game().frame.overlayZOrder);
  EXPECT_EQ(effects(since, kApplause), game().frame.applauseOnCompletion ? 1 : 0);
  // Nothing is handled under the overlay.
  EXPECT_FALSE(layer()->isTouchEnabled());
  tapBackButton();
  EXPECT_EQ(effects(since, kButtonSound), 0);
  wait(2.4);
  EXPECT_TRUE(scenes(since).empty()) << "the overlay shows for 2.5 s";
  wait(0.2);
  EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
  wait(0.6);
  EXPECT_EQ(leaveReason(), kCompleted);
}

TEST_P(MiniGameFrame, TheBackKeyUnderTheOverlayLeavesWithReasonOneAndOnlyOnce) {
  layer()->gameCompleted();
  wait(1);
  size_t since = mark();
  back();
  wait(0.6);
  EXPECT_EQ(leaveReason(), kLeft);
  wait(3);
  EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
}

TEST_P(MiniGameFrame, LeavingDropsTheTexturesNoOneUses) {
  ASSERT_NE(TextureCache::instance().addImage(kUnusedPicture), nullptr);
  back();
  wait(0.6);
  ASSERT_EQ(host_->runningLayerClass(), "YK_MainLayer");
  EXPECT_EQ(TextureCache::instance().textureForName(kUnusedPicture), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltGame, MiniGameFrame, ::testing::ValuesIn(GameRegistry::built()),
                         [](const auto& info) { return std::string(info.param->className); });

}  // namespace
