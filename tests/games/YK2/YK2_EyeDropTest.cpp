// SPDX-License-Identifier: MIT
// Eye drops played by touch on the headless host, with the built pictures and sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRegistry.h"
#include "GameTest.h"
#include "YK2/YK2_EyeDropLayer.h"
#include "headless/HeadlessHost.h"
#include "scene/Node.h"

using namespace rex;

namespace {

using Drops = YK2_EyeDropLayer;

const Vec2 kBottleHome(869, 117);
const Vec2 kOverRightEye(592, 421), kOverLeftEye(687, 421);
const Vec2 kRightDropTo(510, 323), kLeftDropTo(605, 320);
const Vec2 kAway(200, 300);  // on neither the bottle nor the back button

constexpr const char* kReminderSound = "mp3/YK2/YK2_least_sound.mp3";
constexpr const char* kSqueezeSound = "mp3/YK2/YK2_bottle_sound.mp3";
constexpr const char* kDropSound = "mp3/YK2/YK2_water_sound.mp3";
constexpr const char* kHappySound = "mp3/YK2/YK2_drop_happy_sound.mp3";
constexpr const char* kApplause = "mp3/sound_guzhang.mp3";

class EyeDropGame : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::boot(*GameRegistry::find(6, 3));
    frames(1);
  }

  Node* face() const { return tagged(Drops::kFaceTag); }
  Node* inFace(int tag) const { return face()->getChildByTag(tag); }
  Node* bottle() const { return tagged(Drops::kBottleTag); }
  Vec2 bottleAt() const { return bottle()->position(); }
  std::string eyeImage(int tag) const { return inFace(tag)->imageName(); }
  bool blinking() const { return !inFace(Drops::kRightEyeTag)->isVisible(); }
  // The drops in the layer: each stays, faded out, where it fell.
  std::vector<Node*> drops() const {
    return host_->findNodes([](Node& n) { return n.imageName() == "YK2_drops_drop.png"; });
  }
  Vec2 bottleMiddle() const {
    Rect box = bottle()->boundingBox();
    return {box.midX(), box.midY()};
  }
  void tapBottle() {
    down(bottleMiddle());
    up(bottleMiddle());
  }
  // The first tap and the bottle's flight over the right eye.
  void lift() {
    tapBottle();
    wait(0.6);
    ASSERT_EQ(bottleAt(), kOverRightEye);
  }
};

TEST_F(EyeDropGame, FourDropsEachFollowedByABlinkToTheEyesNextPictureThenTheWagCompletes) {
  size_t since = mark();
  lift();
  EXPECT_EQ(bottle()->rotation(), -120);
  EXPECT_EQ(inFace(Drops::kEyesTag), nullptr) << "the sore eyes give way to eyes open wide";
  const struct {
    int eyeTag;
    std::string picture;  // after its blink
    Vec2 dropTo;
  } kDrops[] = {{Drops::kRightEyeTag, "YK2_drops_Reye2.png", kRightDropTo},
                {Drops::kRightEyeTag, "YK2_drops_Reye3.png", kRightDropTo},
                {Drops::kLeftEyeTag, "YK2_drops_Leye2.png", kLeftDropTo},
                {Drops::kLeftEyeTag, "YK2_drops_Leye3.png", kLeftDropTo}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE("drop " + std::to_string(i + 1));
    const auto& d = kDrops[i];
    if (i == 2) {
      wait(2.0);  // the bottle moves over the other eye and gets ready there
      ASSERT_EQ(bottleAt(), kOverLeftEye);
    }
    tapBottle();
    ASSERT_EQ(drops().size(), i + 1);
    tapBottle();  // not ready until the eyes open again: nothing
    EXPECT_EQ(drops().size(), i + 1);
    wait(0.4);
    EXPECT_EQ(drops().back()->position(), d.dropTo);
    EXPECT_FALSE(blinking());
    wait(0.15);
    EXPECT_TRUE(blinking());
    EXPECT_EQ(eyeImage(d.eyeTag), d.picture);
    wait(0.5);
    EXPECT_FALSE(blinking());
  }
  EXPECT_EQ(effects(since, kDropSound), 4);
  EXPECT_EQ(effects(since, kHappySound), 0);
  tapBottle();  // touches stay off after the fourth blink
  EXPECT_EQ(drops().size(), 4u);
  wait(0.6);  // the bottle fades from 1.2 s after the last drop, then the head wags
  EXPECT_EQ(effects(since, kHappySound), 1);
  EXPECT_NE(face()->rotation(), 0);
  EXPECT_TRUE(overlays().empty());
  wait(1.1);
  EXPECT_EQ(overlays().size(), 1u);
  EXPECT_EQ(effects(since, kApplause), 1);
  wait(2.6);
  EXPECT_EQ(leaveReason(), 2);
}

TEST_F(EyeDropGame, BottlePulsesEveryEightSecondsUntilItIsFirstTapped) {
  size_t since = mark();
  down(kAway);
  up(kAway);
  wait(7.9);
  EXPECT_EQ(effects(since, kReminderSound), 0);
  wait(0.2);
  EXPECT_EQ(effects(since, kReminderSound), 1);
  EXPECT_GT(bottle()->numberOfRunningActions(), 0) << "the bottle pulses";
  wait(8.0);
  EXPECT_EQ(effects(since, kReminderSound), 2);
  EXPECT_EQ(bottleAt(), kBottleHome) << "a tap away from the bottle does nothing";
  lift();
  EXPECT_EQ(bottle()->scale(), 1.0f) << "a pulse cut short by the first tap ends at rest";
  wait(20);
  EXPECT_EQ(effects(since, kReminderSound), 2);
}

TEST_F(EyeDropGame, TapsWhileTheBottleIsMovingGiveNoDrop) {
  // A quick second tap during the first flight would drip into the left eye out of turn.
  tapBottle();
  frames(10);
  tapBottle();
  wait(0.6);
  EXPECT_TRUE(drops().empty());
  EXPECT_EQ(eyeImage(Drops::kLeftEyeTag), "YK2_drops_Leye1.png");
  // Two drops in the right eye; a tap while the bottle flies to the left eye gives nothing.
  for (int i = 0; i < 2; ++i) {
    tapBottle();
    wait(1.05);
  }
  ASSERT_EQ(drops().size(), 2u);
  size_t since = mark();
  tapBottle();  // eyes open, the bottle still over the right eye: a squeeze only
  EXPECT_EQ(effects(since, kSqueezeSound), 1);
  EXPECT_EQ(drops().size(), 2u);
  wait(0.15);
  ASSERT_NE(bottleAt(), kOverRightEye);
  ASSERT_NE(bottleAt(), kOverLeftEye);
  tapBottle();
  EXPECT_EQ(drops().size(), 2u) << "a drop from the bottle on its way";
  wait(1.2);
  tapBottle();
  EXPECT_EQ(drops().size(), 3u);
  wait(0.4);
  EXPECT_EQ(drops().back()->position(), kLeftDropTo);
}

TEST_F(EyeDropGame, PupilsFollowTheFingerAndGoHomeWhenItLifts) {
  const struct {
    bool afterFirstTap;
    Vec2 rightHome, leftHome;
    float radius;
  } kCases[] = {{false, {125, 427}, {220, 434}, 10}, {true, {122, 440}, {236, 444}, 12}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.afterFirstTap ? "eyes wide" : "sore eyes");
    if (c.afterFirstTap) {
      down(bottleMiddle());
      EXPECT_EQ(inFace(Drops::kRightPupilTag)->position(), Vec2(123, 441));
      EXPECT_EQ(inFace(Drops::kLeftPupilTag)->position(), Vec2(223, 445));
      up(bottleMiddle());
      wait(0.6);
    }
    down(kAway);
    move({1000, 600});
    for (auto [tag, home] : {std::pair{Drops::kRightPupilTag, c.rightHome},
                             std::pair{Drops::kLeftPupilTag, c.leftHome}}) {
      Vec2 at = inFace(tag)->position();
      EXPECT_NEAR(at.distance(home), c.radius, 1e-3);
      EXPECT_GT(at.x, home.x) << "towards the finger, up and right";
      EXPECT_GT(at.y, home.y);
    }
    up({1000, 600});
    EXPECT_EQ(inFace(Drops::kRightPupilTag)->position(), c.rightHome);
    EXPECT_EQ(inFace(Drops::kLeftPupilTag)->position(), c.leftHome);
  }
}

TEST_F(EyeDropGame, TheSqueezedBottleComesBackWhenTheFingerLifts) {
  lift();
  for (int i = 0; i < 2; ++i) {
    tapBottle();
    wait(1.05);
  }
  // The right eye has had its two drops and the bottle has not left it yet: a tap only squeezes,
  // and touches stay on.
  Vec2 at = bottleMiddle();
  down(at);
  EXPECT_EQ(bottle()->imageName(), "YK2_drops_bottle2.png");
  up(at);
  EXPECT_EQ(bottle()->imageName(), "YK2_drops_bottle.png");
}

}  // namespace
