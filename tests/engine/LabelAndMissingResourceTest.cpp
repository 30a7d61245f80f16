// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "actions/Animate.h"
#include "io/FileUtils.h"
#include "render/DrawList.h"
#include "scene/Label.h"
#include "scene/Scale9Sprite.h"
#include "scene/Sprite.h"

namespace rex::test {
namespace {

// Checks how labels turn text into pixels, and that a missing resource or an unsuitable node
// yields nothing but one log line. The label tests measure the texture through inkBox and compare
// ink sizes loosely, as exact pixels depend on the rasteriser. They need the font at this absolute
// path; without it Label::create gives null and they stop at their first assertion. The failure
// tests count lines in logs_, which the EngineTest fixture fills from the log sink.
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Rows and columns of the label's texture that hold any ink.
Rect inkBox(Texture2D& t) {
  const auto& px = t.pixels();
  // The box starts inside out, so the first inked pixel sets all four edges and x1 stays -1 when
  // there is none.
  int x0 = t.pixelsWide(), y0 = t.pixelsHigh(), x1 = -1, y1 = -1;
  for (int y = 0; y < t.pixelsHigh(); ++y)
    for (int x = 0; x < t.pixelsWide(); ++x)
      if (px[size_t(y * t.pixelsWide() + x) * 4 + 3] > 0) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) return {};
  // Both edges are inclusive: columns 3 to 7 are 5 wide.
  return Rect(float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1));
}

TEST_F(EngineTest, ALabelRasterisesItsTextIntoWhiteInk) {
  auto label = Label::create("Hello", kFont, 32);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Hello");
  EXPECT_TRUE(label->imageName().empty());
  Texture2D* t = label->texture();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(label->contentSize(), Size(float(t->pixelsWide()), float(t->pixelsHigh())));
  // 32-point capitals are about 23 points tall; a five-letter word is several times as wide.
  Rect ink = inkBox(*t);
  EXPECT_GT(ink.size.height, 20);
  EXPECT_LT(ink.size.height, 32);
  EXPECT_GT(ink.size.width, 3 * ink.size.height);
  const auto& px = t->pixels();
  // Transparent pixels are checked too: the glyph shape lives in alpha alone.
  for (size_t i = 0; i < px.size(); i += 4)
    ASSERT_TRUE(px[i] == 255 && px[i + 1] == 255 && px[i + 2] == 255);
  DrawList list;
  label->visit(list, AffineTransform::identity(), 255);
  EXPECT_EQ(list.quadCount(), 1u);
}

TEST_F(EngineTest, ALabelGrowsWithItsTextAndLines) {
  auto label = Label::create("Hi", kFont, 24);
  ASSERT_NE(label, nullptr);
  Size one = label->contentSize();
  label->setString("Hi, doctor!");
  EXPECT_GT(label->contentSize().width, 3 * one.width);
  // The height comes from the font's line, not from the glyphs used, so the comma adds nothing.
  EXPECT_EQ(label->contentSize().height, one.height);
  label->setString("Hi\nHi");
  EXPECT_NEAR(label->contentSize().width, one.width, 1);
  EXPECT_NEAR(label->contentSize().height, 2 * one.height, 2);
  // Both lines carry ink: one in each half.
  Rect ink = inkBox(*label->texture());
  EXPECT_LT(ink.minY(), one.height);
  EXPECT_GT(ink.maxY(), one.height);
  label->setString("");
  EXPECT_EQ(label->contentSize().width, 0);
  DrawList list;
  label->visit(list, AffineTransform::identity(), 255);
  EXPECT_EQ(list.quadCount(), 0u);
}

TEST_F(EngineTest, MissingResourcesGiveNothingAndOneLogLineEach) {
  // The roots belong to a shared instance, and the fixture does not restore them; the loop uses
  // EXPECT, not ASSERT, so the restoring line below is reached after a failed case.
  auto roots = FileUtils::instance().resourceRoots();
  FileUtils::instance().setResourceRoots({"/nonexistent-rex-root"});
  struct Case {
    const char* what;
    std::function<bool()> made;  // whether anything was made
  };
  const Case cases[] = {
      {"image", [] { return Sprite::create("missing.png") != nullptr; }},
      {"image part", [] { return Sprite::create("missing.png", Rect(0, 0, 2, 2)) != nullptr; }},
      {"frame", [] { return Sprite::createWithSpriteFrameName("missing_frame.png") != nullptr; }},
      {"nine-slice", [] { return Scale9Sprite::create("missing.png") != nullptr; }},
      {"font", [] { return Label::create("x", "fonts/missing.ttf", 20) != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared so that each case is counted alone.
    logs_.clear();
    EXPECT_FALSE(c.made());
    EXPECT_EQ(logs_.size(), 1u);
  }
  FileUtils::instance().setResourceRoots(roots);
}

TEST_F(EngineTest, AnAnimationOnANodeThatIsNoSpriteIsLeftAloneWithALogLine) {
  auto scene = runScene();
  auto node = Node::create();
  scene->addChild(node);
  auto frame = SpriteFrame::create(texture(2, 2), Rect(0, 0, 2, 2), false, {}, {2, 2});
  node->runAction(Animate::create(Animation::create({frame}, 0.1f)));
  // 10 frames outlast the 0.1 second animation, yet one line is logged in all, not one per frame.
  frames(10);
  EXPECT_EQ(logs_.size(), 1u);
  EXPECT_EQ(node->numberOfRunningActions(), 0);
}

}  // namespace
}  // namespace rex::test
