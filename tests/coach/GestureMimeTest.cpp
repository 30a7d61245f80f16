// SPDX-License-Identifier: MIT
// How the hint acts a tilt out: the tablet rocks left or right, or tips forward or back, by
// whichever way the reading leans more, under the arrow that says so.
#include <gtest/gtest.h>

#include "coach/GestureMime.h"
#include "core/Director.h"
#include "headless/HeadlessHost.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {

TEST(GestureMime, ATiltRocksOrTipsTheTabletTheWayTheReadingLeans) {
  struct Case {
    const char* what;
    Gesture::Reading reading;
    float rotation;      // of the tablet at the height of the lean
    bool tipped;         // drawn shorter and shifted instead
    float arrowTurn;     // the straight arrow's rotation, when it shows
    bool curvedFlipped;  // the curved arrow, when it shows
  };
  const Case cases[] = {
      {"right and a little down", {0.7f, -0.3f, -0.5f}, 20, false, 0, false},
      {"left", {-0.8f, 0.2f, -0.5f}, -20, false, 0, true},
      {"towards the bottom", {0.1f, -0.8f, -0.5f}, 0, true, 90, false},
      {"towards the top", {0, 0.8f, -0.5f}, 0, true, -90, false},
  };
  HeadlessHost host;
  host.frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto holder = Node::create();
    Director::instance().runningScene()->addChild(holder);
    GestureMime::Pictures p;
    auto tablet = Sprite::create(), arrow = Sprite::create(), roll = Sprite::create();
    for (const RefPtr<Sprite>& s : {tablet, arrow, roll}) holder->addChild(s);
    p.tablet = tablet.get();
    p.arrow = arrow.get();
    p.rollArrow = roll.get();
    const Rect visible(0, 0, 1136, 640);
    float seconds = GestureMime::play(Gesture::tilted(c.reading, 0.1f), p, visible);
    EXPECT_GT(seconds, 1);
    host.wait(0.3 + 0.45 + 0.2);  // faded in, leant, resting there
    EXPECT_NEAR(tablet->rotation(), c.rotation, 0.5);
    EXPECT_EQ(tablet->scaleY() < 0.9f, c.tipped);
    EXPECT_EQ(roll->isVisible(), c.tipped);
    EXPECT_EQ(arrow->isVisible(), !c.tipped);
    if (c.tipped) {
      EXPECT_EQ(roll->rotation(), c.arrowTurn);
      EXPECT_EQ(tablet->position().y < 320, c.reading.y < 0);
    } else {
      EXPECT_EQ(arrow->isFlippedX(), c.curvedFlipped);
    }
    host.wait(seconds);
    holder->removeFromParent();
  }
}

}  // namespace
