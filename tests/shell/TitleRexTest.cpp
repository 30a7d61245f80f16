// SPDX-License-Identifier: MIT
// Rex on the title screen, with the built pictures: watched over a long while, he breathes with
// his feet still, blinks briefly now and then and swings his waving arm, calmly, and none of it
// reaches what the title does.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "EventTrail.h"
#include "TitleRex.h"
#include "coach/Sight.h"
#include "headless/HeadlessHost.h"
#include "scene/Node.h"

using namespace rex;

namespace {

// What one long look at him saw.
struct Watched {
  // Each range starts inverted, so the first frame watched sets both of its ends. A range that
  // never got a value keeps a difference of -2e9, which fails the lower limits checked below.
  float lowestBottom = 1e9, highestBottom = -1e9;  // his feet
  float lowestTop = 1e9, highestTop = -1e9;        // his crest
  float leastTurn = 1e9, mostTurn = -1e9;          // the waving arm
  int blinks = 0;
  double longestClosed = 0, closedSeconds = 0;
  double seconds = 0;
};

// The fixture has the same name as the class it tests and hides it inside this namespace, so the
// class's constants have to be reached as ::TitleRex.
class TitleRex : public ::testing::Test {
 protected:
  void boot(int width, int height) {
    HeadlessOptions options;
    options.resourceRoots = {REX_RESOURCE_DIR};
    options.frameWidth = width;
    options.frameHeight = height;
    // The old host goes before the new one is built; assigning over it would leave two hosts alive
    // during construction.
    host_.reset();
    host_ = std::make_unique<HeadlessHost>(options);
    host_->wait(3.5);  // the splash, then the fade to the title
    ASSERT_EQ(host_->runningLayerClass(), "HelloWorld");
  }
  void TearDown() override { host_.reset(); }

  // Rex as the screen shows him, open-eyed or blinking.
  std::optional<Thing> rex() const {
    Sight sight = Sight::ofRunningScene();
    if (auto open = sight.find(::TitleRex::kImage)) return open;
    return sight.find(::TitleRex::kBlinkImage);
  }

  // Steps the host one frame at a time, since a single long wait would show only the last pose and
  // miss the blinks between. 30 seconds make 1800 looks.
  Watched watch(double seconds) {
    Watched w;
    bool closed = false;
    double closedFor = 0;
    for (int frame = 0; frame < seconds * 60; ++frame) {
      host_->frames(1);
      std::optional<Thing> him = rex();
      if (!him) {
        ADD_FAILURE() << "Rex is gone at " << frame;
        return w;
      }
      w.lowestBottom = std::min(w.lowestBottom, him->box.minY());
      w.highestBottom = std::max(w.highestBottom, him->box.minY());
      w.lowestTop = std::min(w.lowestTop, him->box.maxY());
      w.highestTop = std::max(w.highestTop, him->box.maxY());
      auto arms = host_->findNodes([](Node& n) { return n.tag() == ::TitleRex::kArmTag; });
      // A frame without exactly one arm adds nothing to the swing. If no frame had one, the swing
      // stays at -2e9 and the test for at least 10 fails.
      if (arms.size() == 1) {
        w.leastTurn = std::min(w.leastTurn, arms.front()->rotation());
        w.mostTurn = std::max(w.mostTurn, arms.front()->rotation());
      }
      bool nowClosed = him->image == ::TitleRex::kBlinkImage;
      // A blink is counted where open turns to closed, not on each closed frame, and its own clock
      // restarts there while closedSeconds goes on adding up over the whole watch.
      if (nowClosed && !closed) ++w.blinks, closedFor = 0;
      if (nowClosed) {
        closedFor += HeadlessHost::kFrameSeconds;
        w.closedSeconds += HeadlessHost::kFrameSeconds;
        w.longestClosed = std::max(w.longestClosed, closedFor);
      }
      closed = nowClosed;
    }
    w.seconds = seconds;
    return w;
  }

  std::unique_ptr<HeadlessHost> host_;
};

TEST_F(TitleRex, BreathesWithHisFeetStillBlinksNowAndThenAndWavesCalmlyOnEveryScreen) {
  struct Screen {
    int width, height;
  };
  for (Screen s : {Screen{1024, 768}, Screen{1136, 640}, Screen{2400, 1080}}) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    boot(s.width, s.height);
    Watched w = watch(30);
    EXPECT_NEAR(w.lowestBottom, w.highestBottom, 0.5) << "his feet stay on the ground";
    EXPECT_GE(w.highestTop - w.lowestTop, 2) << "he breathes";
    EXPECT_LE(w.highestTop - w.lowestTop, 10) << "gently";
    EXPECT_GE(w.mostTurn - w.leastTurn, 10) << "his arm swings";
    EXPECT_LE(w.mostTurn - w.leastTurn, 25) << "slowly and not wildly";
    EXPECT_GE(w.blinks, 3) << "he blinks now and then";
    EXPECT_LE(w.longestClosed, 0.25) << "each blink is brief";
    // For the 30 seconds watched this allows 3 seconds closed in all; three blinks of the longest
    // length allowed take 0.75.
    EXPECT_LE(w.closedSeconds, 0.1 * w.seconds) << "his eyes are open nearly all the time";
  }
}

TEST_F(TitleRex, TakesNoTouchesAndMakesNoSound) {
  boot(1136, 640);
  gametest::EventTrail trail;
  // Taking the size through all() first draws in the events of the boot, so the mark lies behind
  // them and the title's own arrival is not counted.
  size_t since = trail.all(*host_).size();
  std::optional<Thing> him = rex();
  ASSERT_TRUE(him);
  for (int k = 0; k < 3; ++k) {
    host_->tap(him->centre());
    host_->wait(1.0);
  }
  // The extra seconds let a delayed sound or scene change show up before the trail is read.
  host_->wait(5);
  EXPECT_TRUE(trail.effectsPlayed(*host_, since).empty());
  // The trail would also show a change away and back, which the class of the running layer at the
  // end cannot.
  EXPECT_TRUE(trail.scenes(*host_, since).empty());
  EXPECT_EQ(host_->runningLayerClass(), "HelloWorld");
}

}  // namespace
