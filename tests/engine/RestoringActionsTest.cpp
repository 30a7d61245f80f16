// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "actions/Actions.h"
#include "scene/Animation.h"
#include "scene/Sprite.h"

namespace rex::test {
namespace {

// Checks that actions which change a node for a while put back what they found, both when they run
// out and when they are stopped midway. Blink is tried on visibility, and Animate on the displayed
// frame and the content size that comes with it. The tests step virtual time in binary fractions
// of a second, record what is shown after each step and compare the trace with one worked out by
// hand. Stopping goes through stopAllActions, which must trigger the same restoring as a natural
// end.
struct BlinkCase {
  bool visibleAtStart;
  int framesBeforeStop;  // -1: run to the end
};

class BlinkRestores : public EngineTest, public ::testing::WithParamInterface<BlinkCase> {};

TEST_P(BlinkRestores, TheVisibilityItFoundWhetherItEndsOrIsStopped) {
  const BlinkCase& c = GetParam();
  auto scene = runScene();
  auto node = Node::create();
  scene->addChild(node);
  node->setVisible(c.visibleAtStart);
  node->runAction(Blink::create(1, 4));
  // 1/16 s frames: each quarter second is hidden for its first half (ends included), shown for
  // its second.
  std::string trace;
  // The one-second blink ends on frame 16; frame 17 shows that the result stays.
  int n = c.framesBeforeStop < 0 ? 17 : c.framesBeforeStop;
  for (int i = 0; i < n; ++i) {
    frames(1, 1.0f / 16);
    trace += node->isVisible() ? '+' : '-';
  }
  // Both stops fall where the node is in the opposite state to its start: after 5 frames the trace
  // is "--+--", hidden, and the start was visible; after 7 it is "--+---+", shown, and the start
  // was hidden.
  if (c.framesBeforeStop >= 0) node->stopAllActions();
  EXPECT_EQ(node->isVisible(), c.visibleAtStart);
  // A run stopped early has a shorter trace, so only the part that exists is compared, at most
  // eight frames.
  const size_t shownPart = std::min<size_t>(trace.size(), 8);
  EXPECT_EQ(trace.substr(0, shownPart), std::string("--+---+-").substr(0, shownPart));
  EXPECT_EQ(node->numberOfRunningActions(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlinkRestores,
                         ::testing::Values(BlinkCase{true, -1}, BlinkCase{false, -1},
                                           BlinkCase{true, 5}, BlinkCase{false, 7}));

class AnimateTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene_ = runScene();
    sheet_ = texture(16, 4);
    for (int i = 0; i < 4; ++i)
      frames_.push_back(
          SpriteFrame::create(sheet_, Rect(float(i) * 4, 0, 4, 4), false, {}, {4, 4}));
    // Starts on frame 0, which threeFrames() leaves out, so seeing 0 later means the original was
    // restored.
    sprite_ = Sprite::createWithSpriteFrame(frames_[0]);
    scene_->addChild(sprite_);
  }
  // Which of the four frames the sprite shows.
  int shown() const {
    for (int i = 0; i < 4; ++i)
      if (sprite_->isFrameDisplayed(frames_[i].get())) return i;
    return -1;
  }
  RefPtr<Animation> threeFrames(unsigned loops = 1) {
    return Animation::create({frames_[1], frames_[2], frames_[3]}, 0.125f, loops);
  }
  RefPtr<Scene> scene_;
  RefPtr<Texture2D> sheet_;
  std::vector<RefPtr<SpriteFrame>> frames_;
  RefPtr<Sprite> sprite_;
};

TEST_F(AnimateTest, ShowsEachFrameForItsTimeThenRestoresTheOriginalOnRequest) {
  for (bool restore : {false, true}) {
    SCOPED_TRACE(restore ? "restoring" : "keeping the last frame");
    // The pass that does not restore leaves frame 3 showing, so the starting picture is set again.
    sprite_->setSpriteFrame(frames_[0]);
    sprite_->runAction(Animate::create(threeFrames(), restore));
    std::vector<int> trace;
    for (int i = 0; i < 7; ++i) {
      frames(1, 1.0f / 16);
      trace.push_back(shown());
    }
    // Each picture lasts two steps of 1/16 s, and a boundary belongs to the next picture: 1 at
    // 1/16, 2 at 2/16 and 3/16, 3 at 4/16 and 5/16. At 6/16 the animation is over.
    EXPECT_EQ(trace, (std::vector<int>{1, 2, 2, 3, 3, restore ? 0 : 3, restore ? 0 : 3}));
  }
}

TEST_F(AnimateTest, LoopsAndAStopMidwayStillRestore) {
  sprite_->runAction(Animate::create(threeFrames(2), true));
  std::vector<int> trace;
  for (int i = 0; i < 8; ++i) {
    frames(1, 0.125f);
    trace.push_back(shown());
  }
  // Steps as long as a picture land on the boundaries, so the first step already shows 2. The
  // second loop starts at 0.375 s, and the end at 0.75 s brings back frame 0.
  EXPECT_EQ(trace, (std::vector<int>{2, 3, 1, 2, 3, 0, 0, 0}));

  sprite_->runAction(RepeatForever::create(Animate::create(threeFrames(), true)));
  frames(4, 0.125f);
  // One round takes 0.375 s, so at 0.5 s the second round is 0.125 s in and shows its second
  // picture.
  EXPECT_EQ(shown(), 2);
  sprite_->stopAllActions();
  EXPECT_EQ(shown(), 0);
}

TEST_F(AnimateTest, TheContentSizeFollowsTheFrame) {
  // The last size is the frame's full size, larger than its 12 x 4 cut from the sheet; the content
  // size must follow the full size.
  auto wide = SpriteFrame::create(sheet_, Rect(0, 0, 12, 4), false, {}, {20, 8});
  sprite_->runAction(Animate::create(Animation::create({wide}, 0.25f), true));
  frames(1, 0.125f);
  EXPECT_EQ(sprite_->contentSize(), Size(20, 8));
  frames(1, 0.125f);
  EXPECT_EQ(sprite_->contentSize(), Size(4, 4));
}

}  // namespace
}  // namespace rex::test
