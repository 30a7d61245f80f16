// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/Touch.h"
#include "core/TransitionCrossFade.h"
#include "scene/ControlButton.h"
#include "scene/Layer.h"
#include "scene/Scale9Sprite.h"

namespace rex::test {
namespace {

using Log = std::vector<std::string>;

// A layer that writes every input it gets into a shared log under its name.
class Probe : public Layer {
 public:
  // The log is borrowed and must live as long as this layer can still get input.
  Probe(std::string name, Log* log) : name_(std::move(name)), log_(log) {}

  bool claims = true;
  std::function<void()> onBegan;  // run inside the began handler

  // The entry is written before the hook runs, and claims is read after it, so a hook may remove
  // other layers but must not destroy this one.
  bool onTouchBegan(Touch*) override {
    log_->push_back(name_ + (claims ? ".began" : ".declined"));
    if (onBegan) onBegan();
    return claims;
  }
  void onTouchMoved(Touch*) override { log_->push_back(name_ + ".moved"); }
  void onTouchEnded(Touch*) override { log_->push_back(name_ + ".ended"); }
  void onTouchesBegan(const std::vector<Touch*>&) override {
    log_->push_back(name_ + ".all-began");
    if (onBegan) onBegan();
  }
  void onTouchesMoved(const std::vector<Touch*>&) override {
    log_->push_back(name_ + ".all-moved");
  }
  void onTouchesEnded(const std::vector<Touch*>&) override {
    log_->push_back(name_ + ".all-ended");
  }
  void keyBackClicked() override { log_->push_back(name_ + ".back"); }
  void didAccelerate(const Acceleration& a) override {
    // Tenths, cut toward zero: 0.5 is logged as tilt5.
    log_->push_back(name_ + ".tilt" + std::to_string(int(a.x * 10)));
  }

 private:
  std::string name_;
  Log* log_;
};

// The claims flag matters to one-by-one layers alone; an all-at-once probe does not return it.
struct LayerSpec {
  const char* name;
  TouchMode mode;
  int priority;
  bool swallows;
  bool claims;
};

struct DispatchCase {
  const char* name;
  std::vector<LayerSpec> layers;  // added to the scene in this order
  Log expected;                   // for one touch: down, move, up
};

const TouchMode kOne = TouchMode::OneByOne;
const TouchMode kAll = TouchMode::AllAtOnce;

// In the first case B claims but does not swallow, D swallows but declines, and A claims and
// swallows. C gets nothing although its priority 0 comes before A's 10, because one-by-one layers
// are served ahead of the all-at-once ones.
const DispatchCase kDispatchCases[] = {
    {"lower priority first, a swallowing claim hides the touch from the rest",
     {{"A", kOne, 10, true, true},
      {"B", kOne, -5, false, true},
      {"C", kAll, 0, false, false},
      {"D", kOne, 0, true, false}},
     {"B.began", "D.declined", "A.began", "B.moved", "A.moved", "B.ended", "A.ended"}},
    {"claims that do not swallow leave the touch to all-at-once layers",
     {{"A", kOne, 10, false, true}, {"C", kAll, 0, false, false}, {"E", kAll, -1, false, false}},
     {"A.began", "E.all-began", "C.all-began", "A.moved", "E.all-moved", "C.all-moved", "A.ended",
      "E.all-ended", "C.all-ended"}},
    {"equal priorities keep the order of registration",
     {{"A", kOne, 0, false, true}, {"B", kOne, 0, false, true}, {"C", kOne, 0, true, true}},
     {"A.began", "B.began", "C.began", "A.moved", "B.moved", "C.moved", "A.ended", "B.ended",
      "C.ended"}},
    {"a declined touch is not followed",
     {{"A", kOne, 0, true, false}, {"B", kAll, 0, false, false}},
     {"A.declined", "B.all-began", "B.all-moved", "B.all-ended"}},
};

class TouchDispatch : public EngineTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(TouchDispatch, FollowsPriorityClaimsAndSwallowing) {
  Log log;
  auto scene = runScene();
  for (const LayerSpec& s : GetParam().layers) {
    auto layer = makeRef<Probe>(s.name, &log);
    layer->setTouchMode(s.mode);
    layer->setTouchPriority(s.priority);
    layer->setSwallowsTouches(s.swallows);
    layer->claims = s.claims;
    layer->setTouchEnabled(true);
    scene->addChild(layer);
  }
  auto& input = director().input();
  input.queueTouchBeganGL(0, {10, 10});
  input.queueTouchMovedGL(0, {20, 10});
  EXPECT_TRUE(log.empty());  // nothing before the next frame
  frames(1);
  // The end comes a frame later, so the claims made at the start must be remembered between
  // frames.
  input.queueTouchEndedGL(0, {20, 10});
  frames(1);
  EXPECT_EQ(log, GetParam().expected);
  EXPECT_EQ(input.activeTouchCount(), 0u);
}

// Cases are numbered because GoogleTest allows no spaces or commas in parameter names.
INSTANTIATE_TEST_SUITE_P(Cases, TouchDispatch, ::testing::ValuesIn(kDispatchCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(EngineTest, LayersAddedOrRemovedDuringDispatchTakeEffectFromTheNextEvent) {
  Log log;
  auto scene = runScene();
  auto first = makeRef<Probe>("first", &log);
  auto second = makeRef<Probe>("second", &log);
  for (auto& p : {first, second}) {
    p->setTouchMode(TouchMode::OneByOne);
    p->setSwallowsTouches(false);
    p->setTouchEnabled(true);
    scene->addChild(p);
  }
  Probe* victim = second.get();
  // Giving up this reference leaves the scene as sole owner, so removeFromParent in the hook
  // destroys the layer. victim stays usable up to then.
  second = nullptr;
  RefPtr<Probe> late = makeRef<Probe>("late", &log);
  late->setTouchEnabled(true);
  // Runs for both touches: clearing victim and checking the parent keep the second run from using
  // a destroyed layer or adding late twice.
  first->onBegan = [&] {
    if (victim) victim->removeFromParent();  // destroyed here: nothing may call it
    victim = nullptr;
    if (!late->parent()) scene->addChild(late);
  };
  // All three events fall into one frame, so the change has to take effect between events, not
  // between frames. late misses the first began, then gets the end of touch 0 and the start of
  // touch 1.
  director().input().queueTouchBeganGL(0, {1, 1});
  director().input().queueTouchEndedGL(0, {1, 1});
  director().input().queueTouchBeganGL(1, {1, 1});
  frames(1);
  // The removed layer is never called; the added one from the next event on (all-at-once layers
  // get every event of a touch from then on, its end included).
  EXPECT_EQ(log,
            (Log{"first.began", "first.ended", "late.all-ended", "first.began", "late.all-began"}));
}

TEST_F(EngineTest, TouchIsOffWhileATransitionRunsButTheBackKeyIsNot) {
  Log log;
  auto outgoing = runScene();
  auto oldLayer = makeRef<Probe>("old", &log);
  oldLayer->setTouchEnabled(true);
  oldLayer->setKeypadEnabled(true);
  outgoing->addChild(oldLayer);
  auto incoming = Scene::create();
  auto newLayer = makeRef<Probe>("new", &log);
  newLayer->setTouchEnabled(true);
  newLayer->setKeypadEnabled(true);
  newLayer->setAccelerometerEnabled(true);
  incoming->addChild(newLayer);

  director().replaceScene(TransitionCrossFade::create(0.5f, incoming));
  frames(1);
  ASSERT_TRUE(director().isTransitioning());
  auto& input = director().input();
  // During the transition the touch is dropped, while the key and the tilt go to the incoming
  // scene. Both layers listen for the key, so the absence of old.back shows that the outgoing
  // scene is passed over.
  input.queueTouchBeganGL(0, {5, 5});
  input.queueBackKey();
  input.queueAcceleration(0.5, 0, -1);
  frames(1);
  input.queueTouchEndedGL(0, {5, 5});
  frames(1);
  // The incoming screen takes the key and the tilt; the outgoing one is on its way out.
  EXPECT_EQ(log, (Log{"new.back", "new.tilt5"}));

  // 30 frames are the full 0.5 second, on top of those already played, so the transition is over
  // and touch is back on.
  frames(30);
  ASSERT_FALSE(director().isTransitioning());
  input.queueTouchBeganGL(0, {5, 5});
  frames(1);
  EXPECT_EQ(log.back(), "new.all-began");
}

// What a watcher of a quiet screen reads (the hint hand): every finger that went down, taken or
// not, a tap within one frame too; and the latest reading of the device's tilt.
TEST_F(EngineTest, EveryFingerDownIsCountedAndTheLatestTiltKept) {
  runScene();
  auto& input = director().input();
  const unsigned long before = input.touchesBegun();
  EXPECT_EQ(input.lastAcceleration().z, -1) << "lying flat before any reading";
  input.queueTouchBeganGL(0, {5, 5});
  input.queueTouchEndedGL(0, {5, 5});
  input.queueAcceleration(0.5, 0, -1);
  // Both readings arrive in one frame and the later wins; -0.25 and 0.5 are exact in binary, so
  // plain equality is enough.
  input.queueAcceleration(-0.25, 0.5, -0.8);
  frames(1);
  EXPECT_EQ(input.touchesBegun(), before + 1);
  EXPECT_EQ(input.lastAcceleration().x, -0.25);
  EXPECT_EQ(input.lastAcceleration().y, 0.5);

  input.setTouchEnabled(false);  // as during a transition
  input.queueTouchBeganGL(1, {5, 5});
  frames(1);
  EXPECT_EQ(input.touchesBegun(), before + 2);
  input.setTouchEnabled(true);
}

// A button of 100 x 40 points centred at (200, 100).
class ButtonTest : public EngineTest {
 protected:
  void SetUp() override {
    // The base resets the director first; run later, it would tear down the scene made here.
    EngineTest::SetUp();
    scene_ = runScene();
    auto background = Scale9Sprite::createWithTexture(texture(30, 30), Rect(), Rect());
    button_ = ControlButton::create(background);
    button_->setPreferredSize({100, 40});
    button_->setPosition(200, 100);
    button_->onTouchUpInside([this] { ++fired_; });
    scene_->addChild(button_);
  }
  // path needs at least one point. Each later point is a move and the last also the end: {a, b}
  // becomes began a, moved b, ended b, while a single point gives no move. All of it is handled in
  // one frame.
  void touch(std::initializer_list<Vec2> path) {
    auto& input = director().input();
    auto p = path.begin();
    input.queueTouchBeganGL(7, *p);
    for (++p; p != path.end(); ++p) input.queueTouchMovedGL(7, *p);
    input.queueTouchEndedGL(7, *(path.end() - 1));
    frames(1);
  }
  RefPtr<Scene> scene_;
  RefPtr<ControlButton> button_;
  int fired_ = 0;
};

TEST_F(ButtonTest, FiresOnlyForATouchThatBeginsAndEndsInside) {
  struct Case {
    const char* name;
    std::vector<Vec2> path;
    int fires;
  };
  // The button covers x 150 to 250 and y 80 to 120, so (150, 80) is its corner and the edge counts
  // as inside. Leaving does not cancel the touch: coming back to (210, 110) still fires.
  const Case cases[] = {
      {"tap inside", {{200, 100}}, 1},
      {"tap on the edge", {{150, 80}}, 1},
      {"down inside, up outside", {{200, 100}, {300, 100}}, 0},
      {"out and back in", {{200, 100}, {300, 100}, {210, 110}}, 1},
      {"down outside, up inside", {{300, 100}, {200, 100}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fired_ = 0;
    auto& input = director().input();
    input.queueTouchBeganGL(7, c.path.front());
    for (size_t i = 1; i < c.path.size(); ++i) input.queueTouchMovedGL(7, c.path[i]);
    input.queueTouchEndedGL(7, c.path.back());
    frames(1);
    EXPECT_EQ(fired_, c.fires);
    EXPECT_FALSE(button_->isHighlighted());
  }
}

TEST_F(ButtonTest, AHiddenScaledOrDisabledButtonHitsWhereItIsShown) {
  button_->setScale(0.5f);  // now 50 x 20 around its centre
  // Half size covers x 175 to 225 and y 90 to 110, so (240, 100), a hit at full size, now misses
  // and (220, 105) hits.
  touch({{240, 100}});
  EXPECT_EQ(fired_, 0);
  touch({{220, 105}});
  EXPECT_EQ(fired_, 1);
  // Hiding an ancestor is enough; the button's own visible flag is not touched.
  scene_->setVisible(false);
  touch({{200, 100}});
  EXPECT_EQ(fired_, 1);
  scene_->setVisible(true);
  button_->setEnabled(false);
  touch({{200, 100}});
  EXPECT_EQ(fired_, 1);
}

TEST_F(ButtonTest, ItsClaimKeepsTheTouchFromTheLayerBelow) {
  Log log;
  auto below = makeRef<Probe>("below", &log);
  below->setTouchMode(TouchMode::OneByOne);
  below->setTouchEnabled(true);
  scene_->addChild(below, -1);
  touch({{200, 100}});
  EXPECT_EQ(fired_, 1);
  EXPECT_TRUE(log.empty());
  // x 400 lies outside the button, which then leaves the touch to the probe. No moved entry, as a
  // one-point path has none.
  touch({{400, 100}});
  EXPECT_EQ(log, (Log{"below.began", "below.ended"}));
}

}  // namespace
}  // namespace rex::test
