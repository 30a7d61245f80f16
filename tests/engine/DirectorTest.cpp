// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "actions/MoveBy.h"
#include "core/GLView.h"
#include "core/Transition.h"
#include "render/Renderer.h"
#include "scene/Layer.h"
#include "scene/Sprite.h"

namespace rex::test {
namespace {

using Log = std::vector<std::string>;

// One frame size in pixels under one policy, with what it must give. The scale is pixels per
// design point; the visible size and origin are in design points. The top-left point is the origin
// raised by the visible height, as -106 + 852 = 746.
struct PolicyCase {
  ResolutionPolicy policy;
  float frameW, frameH;
  float scale;
  Size visible;
  Vec2 origin;
  Vec2 topLeftInGL;  // where the screen's top-left pixel lands in design points
};

// Design 1136 x 640. Expand: scale = min(w / 1136, h / 640), the visible area grows around the
// design area; no-border: scale = max(w / 1136, h / 640), the visible area is cut from it.
constexpr ResolutionPolicy kExpand = ResolutionPolicy::Expand;
constexpr ResolutionPolicy kNoBorder = ResolutionPolicy::NoBorder;
// A 1024 x 768 frame shows the difference. Expand takes the smaller ratio, 0.901408, so 852 points
// of height are visible and the origin is (640 - 852) / 2 = -106. No-border takes the larger, 1.2,
// so 853.333 points of width are visible and the origin is (1136 - 853.333) / 2 = 141.333.
const PolicyCase kPolicyCases[] = {
    {kExpand, 1024, 768, 0.901408f, {1136, 852}, {0, -106}, {0, 746}},
    {kExpand, 1280, 800, 1.126761f, {1136, 710}, {0, -35}, {0, 675}},
    {kExpand, 1136, 640, 1, {1136, 640}, {0, 0}, {0, 640}},
    {kExpand, 1920, 1080, 1.6875f, {1137.778f, 640}, {-0.889f, 0}, {-0.889f, 640}},
    {kExpand, 1560, 720, 1.125f, {1386.667f, 640}, {-125.333f, 0}, {-125.333f, 640}},
    {kExpand, 2400, 1080, 1.6875f, {1422.222f, 640}, {-143.111f, 0}, {-143.111f, 640}},
    {kExpand, 1720, 720, 1.125f, {1528.889f, 640}, {-196.444f, 0}, {-196.444f, 640}},
    {kNoBorder, 1136, 640, 1, {1136, 640}, {0, 0}, {0, 640}},
    {kNoBorder, 1024, 768, 1.2f, {853.333f, 640}, {141.333f, 0}, {141.333f, 640}},
    {kNoBorder, 2340, 1080, 2.059859f, {1136, 524.308f}, {0, 57.846f}, {0, 582.154f}},
};

class ScreenPolicy : public EngineTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(ScreenPolicy, ReportsTheVisibleAreaAndMapsTheFrameOntoIt) {
  const PolicyCase& c = GetParam();
  GLView view;
  view.setFrameSize(c.frameW, c.frameH);
  view.setDesignResolutionSize(1136, 640, c.policy);
  director().setOpenGLView(&view);
  EXPECT_NEAR(view.scaleX(), c.scale, 1e-5);
  EXPECT_NEAR(view.scaleY(), c.scale, 1e-5);
  EXPECT_NEAR(director().visibleSize().width, c.visible.width, 1e-3);
  EXPECT_NEAR(director().visibleSize().height, c.visible.height, 1e-3);
  EXPECT_NEAR(director().visibleOrigin().x, c.origin.x, 1e-3);
  EXPECT_NEAR(director().visibleOrigin().y, c.origin.y, 1e-3);
  EXPECT_EQ(director().winSize(), Size(1136, 640));
  // Two opposite corners inside mean that the whole design area is. In the 1136 x 640 row they lie
  // right on the visible edge, so containsPoint has to count the edges as inside.
  if (c.policy == kExpand) {
    const Rect visible(director().visibleOrigin(), director().visibleSize());
    EXPECT_TRUE(visible.containsPoint({0, 0}) && visible.containsPoint({1136, 640}))
        << "the whole design area is on screen";
  }

  // Screen pixels count down from the top while design points count up from the bottom. The pixel
  // corner (0, 0) therefore lands at the greatest y, and the frame's far corner at the origin's y.
  Vec2 topLeft = director().convertToGL({0, 0});
  Vec2 bottomRight = director().convertToGL({c.frameW, c.frameH});
  EXPECT_NEAR(topLeft.x, c.topLeftInGL.x, 1e-3);
  EXPECT_NEAR(topLeft.y, c.topLeftInGL.y, 1e-3);
  EXPECT_NEAR(bottomRight.x, c.origin.x + c.visible.width, 1e-3);
  EXPECT_NEAR(bottomRight.y, c.origin.y, 1e-3);
  // Both policies keep the design area centred, so the middle of any frame is (1136 / 2, 640 / 2).
  Vec2 centre = director().convertToGL({c.frameW / 2, c.frameH / 2});
  EXPECT_NEAR(centre.x, 568, 1e-3);
  EXPECT_NEAR(centre.y, 320, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Frames, ScreenPolicy, ::testing::ValuesIn(kPolicyCases),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores and must
                           // differ, so policy and frame size are joined as in "Expand1024x768".
                           return std::string(info.param.policy == kExpand ? "Expand"
                                                                           : "NoBorder") +
                                  std::to_string(int(info.param.frameW)) + "x" +
                                  std::to_string(int(info.param.frameH));
                         });

TEST_F(EngineTest, TouchesInScreenPixelsArriveInDesignPoints) {
  GLView view;
  view.setFrameSize(1024, 768);
  view.setDesignResolutionSize(1136, 640, ResolutionPolicy::NoBorder);
  director().setOpenGLView(&view);
  struct Catcher : Layer {
    Vec2 at;
    void onTouchesBegan(const std::vector<Touch*>& t) override { at = t.front()->location(); }
  };
  auto scene = runScene();
  auto layer = makeRef<Catcher>();
  layer->setTouchEnabled(true);
  scene->addChild(layer);
  // At a scale of 1.2 the frame shows 853.333 of the 1136 points across, so the left edge is at
  // 141.333 and not at 0. The touch waits in the queue until the next frame.
  director().input().queueTouchBegan(1, {0, 768});  // bottom-left pixel
  frames(1);
  EXPECT_NEAR(layer->at.x, 141.333f, 1e-3);
  EXPECT_NEAR(layer->at.y, 0, 1e-3);
}

// A screen whose layer records its life under its name.
class Screen : public Layer {
 public:
  // The log and the flag are borrowed and must outlive the screen; the flag may be left out.
  Screen(std::string name, Log* log, bool* gone = nullptr)
      : name_(std::move(name)), log_(log), gone_(gone) {}
  ~Screen() override {
    // Set on destruction only, which tells a scene that was freed from one that merely left the
    // stage.
    if (gone_) *gone_ = true;
  }
  const char* className() const override { return name_.c_str(); }
  // The line is written before the base class does its part, here and in the calls below, so the
  // log keeps the order in which the calls arrive.
  void onEnter() override {
    log_->push_back(name_ + ".enter");
    Layer::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    log_->push_back(name_ + ".entered");
    Layer::onEnterTransitionDidFinish();
  }
  void onExitTransitionDidStart() override {
    log_->push_back(name_ + ".leaving");
    Layer::onExitTransitionDidStart();
  }
  void onExit() override {
    log_->push_back(name_ + ".exit");
    Layer::onExit();
  }
  void cleanup() override {
    log_->push_back(name_ + ".cleanup");
    Layer::cleanup();
  }

 private:
  std::string name_;
  Log* log_;
  bool* gone_;
};

// Keeps two records: the calls each screen received, and the changes the director told its
// observer. Tests compare them whole, so an extra or repeated call fails as surely as a missing
// one.
class SceneChanges : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    director().setSceneObserver([this](const SceneChange& c) {
      // Name, transition and tenths of a second: "B/CrossFade/5" is a cross-fade of 0.5 s to B,
      // and "B//0" a plain change.
      changes_.push_back(c.className + "/" + c.transition + "/" +
                         std::to_string(int(c.duration * 10)));
    });
  }
  RefPtr<Scene> screen(const std::string& name, bool* gone = nullptr) {
    auto scene = Scene::create();
    scene->addChild(makeRef<Screen>(name, &log_, gone));
    return scene;
  }
  Log log_;
  Log changes_;
};

TEST_F(SceneChanges, APlainReplacementTakesEffectAtTheEndOfTheFrame) {
  director().runWithScene(screen("A"));
  EXPECT_EQ(log_, (Log{"A.enter", "A.entered"}));
  log_.clear();
  auto b = screen("B");
  director().replaceScene(b);
  // The request alone changes nothing; the old scene runs until the frame is over.
  EXPECT_NE(director().runningScene(), b.get());
  frames(1);
  EXPECT_EQ(director().runningScene(), b.get());
  // A is left and cleaned up completely before B enters, so with a plain change the two are never
  // on stage together.
  EXPECT_EQ(log_, (Log{"A.leaving", "A.exit", "A.cleanup", "B.enter", "B.entered"}));
  EXPECT_EQ(changes_, (Log{"A//0", "B//0"}));
}

TEST_F(SceneChanges, ATransitionShowsBothScenesThenHandsOver) {
  director().runWithScene(screen("A"));
  log_.clear();
  auto b = screen("B");
  director().replaceScene(TransitionCrossFade::create(0.5f, b));
  frames(1);
  EXPECT_TRUE(director().isTransitioning());
  EXPECT_EQ(director().destinationScene(), b.get());
  // During the transition A has been told that it is leaving but not that it is out, and B has
  // entered but not finished entering. The remaining calls come only at the hand-over.
  EXPECT_EQ(log_, (Log{"A.leaving", "B.enter"}));
  // The first frame ends by starting the transition and uses up none of its time. These 29 frames
  // bring it to 29 / 60 s, still short of 0.5 s.
  frames(29);
  EXPECT_TRUE(director().isTransitioning());
  frames(1);  // 0.5 s after it started
  EXPECT_FALSE(director().isTransitioning());
  EXPECT_EQ(director().runningScene(), b.get());
  EXPECT_EQ(log_, (Log{"A.leaving", "B.enter", "A.exit", "A.cleanup", "B.entered"}));
  EXPECT_EQ(changes_, (Log{"A//0", "B/CrossFade/5"}));
}

TEST_F(SceneChanges, ReplacingDuringATransitionFinishesItFirstAndFreesEverythingOnce) {
  bool aGone = false, bGone = false, cGone = false;
  director().runWithScene(screen("A", &aGone));
  director().replaceScene(TransitionFade::create(1.0f, screen("B", &bGone)));
  frames(10);
  director().replaceScene(screen("C", &cGone));
  frames(1);
  // The running transition is brought to its end first: A gets its exit and clean-up and B its
  // "entered". Only then does B leave for C, so every screen gets its full set of calls in order.
  EXPECT_EQ(log_, (Log{"A.enter", "A.entered", "A.leaving", "B.enter", "A.exit", "A.cleanup",
                       "B.entered", "B.leaving", "B.exit", "B.cleanup", "C.enter", "C.entered"}));
  EXPECT_TRUE(aGone);
  EXPECT_TRUE(bGone);
  EXPECT_FALSE(director().isTransitioning());
  frames(120);  // the first transition's time runs out: nothing happens twice
  EXPECT_EQ(log_.size(), 12u);
  director().reset();
  // C was the running scene, so it lives until the director is reset.
  EXPECT_TRUE(cGone);
  EXPECT_EQ(leakedObjects(), 0);
}

TEST_F(SceneChanges, ATransitionDuringATransitionStartsFromItsDestination) {
  director().runWithScene(screen("A"));
  director().replaceScene(TransitionCrossFade::create(0.5f, screen("B")));
  frames(5);
  director().replaceScene(TransitionFade::create(0.5f, screen("C"), {255, 255, 255}));
  frames(1);
  // While a transition runs, it is itself the running scene and holds the two real ones.
  auto* t = dynamic_cast<TransitionScene*>(director().runningScene());
  ASSERT_NE(t, nullptr);
  // The old scene must be B, the first transition's destination, and not A or the unfinished
  // transition.
  EXPECT_EQ(t->outScene()->children().front()->className(), std::string("B"));
  frames(30);
  // B.exit comes after C.enter here because the second change is a transition too and keeps B on
  // stage until it ends.
  EXPECT_EQ(log_, (Log{"A.enter", "A.entered", "A.leaving", "B.enter", "A.exit", "A.cleanup",
                       "B.entered", "B.leaving", "C.enter", "B.exit", "B.cleanup", "C.entered"}));
  EXPECT_EQ(changes_, (Log{"A//0", "B/CrossFade/5", "C/FadeColor/5"}));
}

TEST_F(SceneChanges, TheLastRequestOfAFrameWins) {
  bool skippedGone = false;
  director().runWithScene(screen("A"));
  // Replaced before the frame ends, so this transition never starts: its scene is freed without
  // having entered, and the observer hears nothing of it.
  director().replaceScene(TransitionFade::create(0.5f, screen("skipped", &skippedGone)));
  director().replaceScene(screen("B"));
  frames(1);
  EXPECT_TRUE(skippedGone);
  EXPECT_EQ(changes_, (Log{"A//0", "B//0"}));
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "skipped.enter"), 0);
}

TEST_F(EngineTest, AStoppedDirectorRunsNoFrames) {
  auto scene = runScene();
  auto node = Node::create();
  scene->addChild(node);
  node->runAction(MoveBy::create(1, {60, 0}));
  director().stopAnimation();
  struct Catcher : Layer {
    int touches = 0;
    void onTouchesBegan(const std::vector<Touch*>&) override { ++touches; }
  };
  auto layer = makeRef<Catcher>();
  layer->setTouchEnabled(true);
  scene->addChild(layer);
  // Queued while the director is stopped: it must wait rather than be lost, and arrive once when
  // frames run again.
  director().input().queueTouchBeganGL(0, {1, 1});
  frames(30);
  EXPECT_EQ(node->position(), Vec2(0, 0));
  EXPECT_EQ(layer->touches, 0);
  director().startAnimation();
  frames(30);
  // Half a second of a 60 point move. The 30 frames asked for during the stop added nothing, or
  // the node would be at 60.
  EXPECT_NEAR(node->position().x, 30, 1e-3);
  EXPECT_EQ(layer->touches, 1);
}

// Counts what the director asks of a renderer.
class CountingRenderer : public Renderer {
 public:
  int frames = 0;
  size_t quads = 0;
  Size framebuffer;
  Rect visible;
  void beginFrame(int w, int h, Rect v) override {
    ++frames;
    framebuffer = {float(w), float(h)};
    visible = v;
  }
  // Adds up over the frames, so two frames of one sprite count as 2.
  void draw(const DrawList& list) override { quads += list.quadCount(); }
  void endFrame() override {}
  bool readPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
  size_t drawCalls() const override { return 0; }
};

TEST_F(EngineTest, TheSceneIsDrawnOnlyWhenARendererIsSet) {
  auto scene = runScene();
  scene->addChild(Sprite::createWithTexture(texture(8, 8)));
  frames(3);
  // With no renderer the frames run but nothing is collected for drawing, which spares the tests
  // that have no screen.
  EXPECT_EQ(director().drawList().quadCount(), 0u);

  GLView view;
  view.setFrameSize(2340, 1080);
  view.setDesignResolutionSize(1136, 640, ResolutionPolicy::NoBorder);
  director().setOpenGLView(&view);
  auto renderer = std::make_unique<CountingRenderer>();
  // Taken before the move hands ownership to the director; it stays good while the director keeps
  // this renderer.
  CountingRenderer* r = renderer.get();
  director().setRenderer(std::move(renderer));
  frames(2);
  EXPECT_EQ(r->frames, 2);
  EXPECT_EQ(r->quads, 2u);
  // The framebuffer is given in pixels but the visible area in design points: 1080 / 2.059859 =
  // 524.308 high, starting at (640 - 524.308) / 2 = 57.846.
  EXPECT_EQ(r->framebuffer, Size(2340, 1080));
  EXPECT_NEAR(r->visible.origin.y, 57.846f, 1e-3);
  EXPECT_NEAR(r->visible.size.height, 524.308f, 1e-3);
}

}  // namespace
}  // namespace rex::test
