// SPDX-License-Identifier: MIT
// Every screen shape a phone or tablet has, from 4:3 to 21:9: the whole design area is on
// screen, everything a child touches lies wholly inside the visible rectangle, and no edge of
// the screen shows the clear colour (a black bar on a phone).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameRegistry.h"
#include "ParentGate.h"
#include "ParentScene.h"
#include "SecondScene.h"
#include "VisibleRect.h"
#include "YK_MainLayer.h"
#include "coach/Sight.h"
#include "core/Director.h"
#include "headless/HeadlessHost.h"
#include "render/OffscreenContext.h"
#include "scene/Node.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {

struct Shape {
  const char* name;
  int width, height;  // pixels
};

const Shape kShapes[] = {
    {"4x3", 1024, 768},    {"16x10", 1280, 800}, {"16x9", 1136, 640}, {"16x9_HD", 1920, 1080},
    {"19_5x9", 1560, 720}, {"20x9", 2400, 1080}, {"21x9", 1720, 720},
};

// Never drawn by the game: any of it on screen is where nothing was drawn.
constexpr Color4B kClear{255, 0, 255, 255};
// The room a box may overhang the visible edge by: rounding of the frame's scale.
constexpr float kSlack = 0.5f;

Rect worldBox(const Node& node) {
  const Size size = node.contentSize();
  return node.nodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
}

// What a child sees of a node and puts a finger on: a sprite's drawn picture (a trimmed sheet
// frame is drawn smaller than its untrimmed box), another node's whole box.
Rect seenBox(const Node& node) {
  if (auto* sprite = dynamic_cast<const Sprite*>(&node))
    return node.nodeToWorldTransform().applyToRect(sprite->drawnRect());
  return worldBox(node);
}

Rect visibleRect() {
  return Rect(Director::instance().visibleOrigin(), Director::instance().visibleSize());
}

bool inside(const Rect& box, const Rect& area) {
  return box.minX() >= area.minX() - kSlack && box.minY() >= area.minY() - kSlack &&
         box.maxX() <= area.maxX() + kSlack && box.maxY() <= area.maxY() + kSlack;
}

std::string describe(const Rect& r) {
  char s[96];
  std::snprintf(s, sizeof s, "(%.1f, %.1f, %.1f x %.1f)", r.minX(), r.minY(), r.size.width,
                r.size.height);
  return s;
}

class ScreenShapes : public ::testing::TestWithParam<Shape> {
 protected:
  void TearDown() override { host_.reset(); }

  // The whole game from its splash, or straight into one built mini-game.
  void boot(const std::string& game = "") {
    host_.reset();
    VisibleRect::resetForTests();
    HeadlessOptions options;
    options.resourceRoots = {REX_RESOURCE_DIR};
    options.frameWidth = GetParam().width;
    options.frameHeight = GetParam().height;
    options.clearColor = kClear;
    options.startGame = game;
    host_ = std::make_unique<HeadlessHost>(options);
  }

  // Waits (at most `seconds`) until `screen` runs and no transition is left.
  void settle(const std::string& screen, double seconds = 5) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (host_->runningLayerClass() == screen && !host_->isTransitioning()) return;
      host_->frames(1);
    }
    FAIL() << screen << " did not come";
  }

  void tap(const Node* node) {
    ASSERT_NE(node, nullptr);
    const Rect box = worldBox(*node);
    host_->tap(box.midX(), box.midY());
  }

  Node* image(const std::string& name) const {
    auto found = host_->findByImage(name);
    return found.empty() ? nullptr : found.back();
  }

  // Each of these takes a touch and must lie wholly on the screen.
  void expectInside(const std::vector<Node*>& touchables, const std::string& screen) {
    const Rect area = visibleRect();
    EXPECT_FALSE(touchables.empty()) << screen;
    for (Node* node : touchables) {
      ASSERT_NE(node, nullptr) << screen << ": a touchable node is missing";
      const Rect box = seenBox(*node);
      EXPECT_TRUE(inside(box, area))
          << screen << ": " << node->imageName() << " tag " << node->tag() << " at "
          << describe(box) << " leaves the visible area " << describe(area);
    }
  }

  // The frame's four edges show no clear colour anywhere.
  void expectNoBars(const std::string& screen) {
    if (!OffscreenContext::create(16, 16)) return;  // no off-screen GLES2 here
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    std::string error;
    ASSERT_TRUE(host_->renderFrame(rgba, w, h, &error)) << error;
    ASSERT_EQ(w, GetParam().width);
    ASSERT_EQ(h, GetParam().height);
    auto isClear = [&](int x, int y) {
      const uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
      return std::abs(p[0] - kClear.r) + std::abs(p[1] - kClear.g) + std::abs(p[2] - kClear.b) < 60;
    };
    int bare = 0, firstX = -1, firstY = -1;
    auto check = [&](int x, int y) {
      if (!isClear(x, y)) return;
      if (bare++ == 0) firstX = x, firstY = y;
    };
    for (int x = 0; x < w; ++x) check(x, 0), check(x, h - 1);
    for (int y = 0; y < h; ++y) check(0, y), check(w - 1, y);
    EXPECT_EQ(bare, 0) << screen << ": " << bare << " edge pixels show nothing, the first at ("
                       << firstX << ", " << firstY << ") from the top left";
  }

  void expectWholeDesignArea() {
    const Rect area = visibleRect();
    EXPECT_TRUE(inside(Rect(0, 0, 1136, 640), area)) << describe(area);
    EXPECT_FLOAT_EQ(area.midX(), 568);
    EXPECT_FLOAT_EQ(area.midY(), 320);
  }

  std::vector<Node*> tagged(Node* parent, std::vector<int> tags) const {
    std::vector<Node*> out;
    for (int tag : tags) out.push_back(parent ? parent->getChildByTag(tag) : nullptr);
    return out;
  }

  std::unique_ptr<HeadlessHost> host_;
};

TEST_P(ScreenShapes, EveryShellScreenShowsWholeWithNothingCutOff) {
  boot();
  expectWholeDesignArea();
  host_->frames(30);
  ASSERT_EQ(host_->runningLayerClass(), "Intro");
  expectNoBars("splash");

  settle("HelloWorld");
  expectInside({image("beginButton.png"), image("parentButton.png")}, "title");
  expectNoBars("title");

  tap(image("parentButton.png"));
  host_->wait(0.5);
  expectInside(host_->findByImage("gate key"), "grown-ups' question");
  expectNoBars("grown-ups' question");
  // The answer, read from the question as a grown-up would.
  const auto question =
      host_->findNodes([](Node& n) { return n.tag() == ParentGate::kQuestionTag; });
  ASSERT_FALSE(question.empty());
  int answer = 0;
  for (int a = ParentGate::kSmallest; a <= ParentGate::kLargest; ++a)
    for (int b = ParentGate::kSmallest; b <= ParentGate::kLargest; ++b)
      if (question.front()->text() == ParentGate::question("en", a, b)) answer = a + b;
  ASSERT_GT(answer, 0) << question.front()->text();
  for (char digit : std::to_string(answer)) {
    for (Node* key : host_->findByImage("gate key"))
      for (const auto& label : key->children())
        if (label->text() == std::string(1, digit)) tap(key);
  }
  settle("ParentScene");
  Node* page = host_->runningLayer();
  Node* background = page->getChildByTag(ParentScene::kBackgroundTag);
  std::vector<Node*> parentTouchables = tagged(page, {ParentScene::kCancelTag});
  for (Node* n : tagged(background, {ParentScene::kFirstSocialTag, ParentScene::kSecondSocialTag,
                                     ParentScene::kTileTagBase + 1, ParentScene::kTileTagBase + 2,
                                     ParentScene::kTileTagBase + 3}))
    parentTouchables.push_back(n);
  expectInside(parentTouchables, "parent area");
  expectNoBars("parent area");
  host_->back();
  settle("HelloWorld");

  tap(image("beginButton.png"));
  settle("SecondScene");
  Node* corridor = host_->runningLayer();
  Node* overlay = corridor->getChildByTag(SecondScene::kOverlayTag);
  std::vector<Node*> corridorTouchables = tagged(corridor, {SecondScene::kBackTag});
  for (int n = 0; n < SecondScene::kRoomCount; ++n)
    corridorTouchables.push_back(overlay ? overlay->getChildByTag(SecondScene::kFirstRoomTag + n)
                                         : nullptr);
  expectInside(corridorTouchables, "corridor");
  expectNoBars("corridor");

  for (int department = 1; department <= GameRegistry::kDepartmentCount; ++department) {
    SCOPED_TRACE("department " + std::to_string(department));
    Node* room = host_->findByTagPath(
        {SecondScene::kOverlayTag, SecondScene::kFirstRoomTag + department - 1});
    tap(room);
    if (department == 1) {
      host_->wait(0.75);
      expectNoBars("corridor, zooming in");
      host_->wait(2.6);  // the leaves have met
      expectNoBars("corridor, doors shut");
    }
    settle("YK_MainLayer");
    if (department == 1) expectNoBars("department, doors opening");
    host_->wait(4.5);  // the door has opened and the buttons have risen
    Node* screen = host_->runningLayer();
    std::vector<int> tags = {YK_MainLayer::kBackTag, YK_MainLayer::kDinosaurTag};
    for (int i = 0; i < GameRegistry::gameCount(department); ++i)
      tags.push_back(YK_MainLayer::kFirstButtonTag + i);
    expectInside(tagged(screen, tags), "department " + std::to_string(department));
    expectNoBars("department " + std::to_string(department));
    host_->back();
    settle("SecondScene");
  }
}

TEST_P(ScreenShapes, EveryBuiltGameShowsWholeAtItsStartWithItsFirstGestureOnScreen) {
  for (const GameEntry* game : GameRegistry::built()) {
    SCOPED_TRACE(game->className);
    boot(game->className);
    host_->frames(2);
    ASSERT_EQ(host_->runningLayerClass(), game->className);
    expectWholeDesignArea();
    // The back button, and where the game's coach puts the child's finger first.
    expectInside(tagged(host_->runningLayer(), {game->frame.backButtonTag}), game->className);
    std::optional<Gesture> first;
    auto coach = game->coach ? game->coach() : nullptr;
    ASSERT_NE(coach, nullptr);
    for (int i = 0; i < 600 && !first; ++i) {
      first = coach->next(Sight::ofRunningScene());
      if (!first) host_->frames(1);
    }
    ASSERT_TRUE(first.has_value()) << "the coach never names a first gesture";
    const Rect area = visibleRect();
    for (Vec2 p : first->path)
      EXPECT_TRUE(area.containsPoint(p))
          << "the first gesture reaches (" << p.x << ", " << p.y << "), off the screen";
    expectNoBars(std::string(game->className) + " at its start");
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, ScreenShapes, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
