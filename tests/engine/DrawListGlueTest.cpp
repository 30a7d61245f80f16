// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "actions/ProgressFromTo.h"
#include "core/Transition.h"
#include "render/DrawList.h"
#include "scene/LayerColor.h"
#include "scene/ProgressTimer.h"
#include "scene/Scale9Sprite.h"
#include "scene/Sprite.h"

namespace rex::test {
namespace {

// Checks the quads, texture coordinates, tints and command order that scene nodes put into a
// DrawList. Plain nodes are built on in-memory textures, visited by drawn with an identity
// transform and full opacity, and measured with positions and texRect. The transition tests run
// scenes through the director and read the list it builds, since the mix of two scenes depends on
// the frames played. World y grows upward while texture v grows downward, so expected values flip
// between the two.
DrawList drawn(Node& node) {
  DrawList list;
  node.visit(list, AffineTransform::identity(), 255);
  return list;
}

// Corner positions and texture coordinates of a quad as one rectangle each (axis-aligned quads).
Rect positions(const Quad& q) {
  return {q.bl.x, q.bl.y, q.tr.x - q.bl.x, q.tr.y - q.bl.y};
}
// V grows downward, so the top right corner holds the smaller v and becomes the origin; with v
// from 0.25 at the top to 0.5625 at the bottom the height is 0.3125.
Rect texRect(const Quad& q) {
  return {q.bl.u, q.tr.v, q.tr.u - q.bl.u, q.bl.v - q.tr.v};
}

void expectRectNear(const Rect& a, const Rect& e, float tol = 1e-4f) {
  EXPECT_NEAR(a.origin.x, e.origin.x, tol);
  EXPECT_NEAR(a.origin.y, e.origin.y, tol);
  EXPECT_NEAR(a.size.width, e.size.width, tol);
  EXPECT_NEAR(a.size.height, e.size.height, tol);
}

TEST_F(EngineTest, ASpriteIsOneQuadInWorldPointsTintedAndFaded) {
  auto sprite = Sprite::createWithTexture(texture(64, 32), Rect(16, 8, 20, 10));
  sprite->setPosition(100, 100);
  sprite->setScale(2);
  sprite->setColor({10, 20, 30});
  sprite->setOpacity(128);
  DrawList list = drawn(*sprite);
  ASSERT_EQ(list.quadCount(), 1u);
  const Quad& q = list.quads()[0];
  // The 20 x 10 part doubles to 40 x 20 around (100, 100), so its lower left is (80, 90). Its
  // texture origin is 16/64 and 8/32.
  expectRectNear(positions(q), {80, 90, 40, 20});
  expectRectNear(texRect(q), {0.25f, 0.25f, 0.3125f, 0.3125f});
  EXPECT_EQ((std::array<int, 4>{q.tl.r, q.tl.g, q.tl.b, q.tl.a}),
            (std::array<int, 4>{10, 20, 30, 128}));
  EXPECT_EQ(list.commands()[0].texture, sprite->texture());
}

// A 3 x 2 picture whose texels are numbered 1..6 row by row from the top, stored plainly or
// turned clockwise as packers store rotated frames.
class PictureSampling : public EngineTest {
 protected:
  static constexpr int kPicture[2][3] = {{1, 2, 3}, {4, 5, 6}};

  RefPtr<Sprite> sprite(bool rotated) {
    int w = rotated ? 2 : 3, h = rotated ? 3 : 2;
    std::vector<uint8_t> px(size_t(w) * h * 4, 0);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) {
        // Turned clockwise: picture (x, y) lands at column 1 - y, row x.
        int tx = rotated ? 1 - y : x, ty = rotated ? x : y;
        // The number goes into the red byte alone. Turned, picture pixel (2, 0) lands at column 1,
        // row 2, so texel 5 and byte 20 hold the 3.
        px[size_t(ty * w + tx) * 4] = uint8_t(kPicture[y][x]);
      }
    // shownAt reads this texture back, so it must be asked about the sprite made last.
    texture_ = Texture2D::createWithPixels(w, h, px, "picture");
    auto frame = SpriteFrame::create(texture_, Rect(0, 0, 3, 2), rotated, {}, {3, 2});
    return Sprite::createWithSpriteFrame(frame);
  }
  // The texel the sprite's quad shows at the centre of picture pixel (x, y), y from the top.
  int shownAt(Sprite& s, int x, int y) {
    DrawList list = drawn(s);
    const Quad& q = list.quads().at(0);
    float fx = (float(x) + 0.5f) / 3, fy = 1 - (float(y) + 0.5f) / 2;
    auto lerp = [](const Vertex& a, const Vertex& b, float f) {
      return Vec2(a.u + (b.u - a.u) * f, a.v + (b.v - a.v) * f);
    };
    // Blending all four corners works for turned frames too, where moving along x changes v
    // instead of u. Pixel (2, 0) of a turned frame gives uv (0.75, 0.833), which is texel (1, 2).
    Vec2 bottom = lerp(q.bl, q.br, fx), top = lerp(q.tl, q.tr, fx);
    Vec2 uv = bottom + (top - bottom) * fy;
    int tx = int(std::floor(uv.x * float(texture_->pixelsWide())));
    int ty = int(std::floor(uv.y * float(texture_->pixelsHigh())));
    return texture_->pixels()[size_t(ty * texture_->pixelsWide() + tx) * 4];
  }
  RefPtr<Texture2D> texture_;
};

TEST_F(PictureSampling, FramesShowUprightWhetherStoredTurnedOrMirrored) {
  for (bool rotated : {false, true})
    for (int flips = 0; flips < 4; ++flips) {
      bool fx = flips & 1, fy = flips & 2;
      SCOPED_TRACE(std::string(rotated ? "rotated" : "plain") + (fx ? " flipX" : "") +
                   (fy ? " flipY" : ""));
      auto s = sprite(rotated);
      s->setFlippedX(fx);
      s->setFlippedY(fy);
      EXPECT_EQ(s->contentSize(), Size(3, 2));
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
          EXPECT_EQ(shownAt(*s, x, y), kPicture[fy ? 1 - y : y][fx ? 2 - x : x]) << x << "," << y;
    }
}

TEST_F(EngineTest, ATrimmedFrameDrawsWhereItsPictureSitsInTheUntrimmedBox) {
  auto frame = SpriteFrame::create(texture(4, 4), Rect(0, 0, 4, 4), false, {1, -1}, {10, 8});
  auto sprite = Sprite::createWithSpriteFrame(frame);
  sprite->setPosition(50, 50);
  EXPECT_EQ(sprite->contentSize(), Size(10, 8));
  // The 10 x 8 box starts at (45, 46); a centred 4 x 4 picture would sit at (48, 48), and the
  // offset (1, -1) moves it to (49, 47). Mirroring negates the x offset, giving 47.
  expectRectNear(positions(drawn(*sprite).quads().at(0)), {49, 47, 4, 4});
  sprite->setFlippedX(true);
  expectRectNear(positions(drawn(*sprite).quads().at(0)), {47, 47, 4, 4});
}

TEST_F(EngineTest, OpacityPassesToChildrenButAColourLayersAlphaDoesNot) {
  auto tex = texture(2, 2);
  auto parent = Node::create();
  parent->setOpacity(128);
  auto child = Sprite::createWithTexture(tex);
  child->setOpacity(128);
  parent->addChild(child);
  auto shade = LayerColor::create({0, 0, 0, 100}, 50, 50);
  shade->addChild(Sprite::createWithTexture(tex));
  parent->addChild(shade);
  // The plain parent draws nothing itself, so the three quads are its descendants in the order
  // added. Opacities multiply over 255: 128 x 128 / 255 gives 64 and 100 x 128 / 255 gives 50.
  DrawList list = drawn(*parent);
  ASSERT_EQ(list.quadCount(), 3u);
  EXPECT_EQ(list.quads()[0].bl.a, 64);   // 128 of 128
  EXPECT_EQ(list.quads()[1].bl.a, 50);   // the shade: its alpha 100 of the parent's 128
  EXPECT_EQ(list.quads()[2].bl.a, 128);  // the shade's child: the parent's 128 only
  EXPECT_EQ(list.commands()[1].texture, nullptr);
  parent->setVisible(false);
  EXPECT_EQ(drawn(*parent).quadCount(), 0u);
}

// A rate of 1 lets the percentage cut that axis, and 0 keeps it at full length; the midpoint is
// the spot the shown part grows from. At 25 percent with midpoint x 1, 10 of 40 points remain,
// starting at 30.
struct BarCase {
  const char* name;
  Vec2 midpoint, rate;
  float percent;
  Rect shown;  // content points of the 40 x 20 bar
};

TEST_F(EngineTest, ABarShowsThePartItsPercentageSelects) {
  const BarCase cases[] = {
      {"fills from the left", {0, 0.5f}, {1, 0}, 25, {0, 0, 10, 20}},
      {"fills from the right", {1, 0.5f}, {1, 0}, 25, {30, 0, 10, 20}},
      {"grows from the middle", {0.5f, 0.5f}, {1, 0}, 50, {10, 0, 20, 20}},
      {"rises from the bottom", {0.5f, 0}, {0, 1}, 50, {0, 0, 40, 10}},
      {"full", {0, 0.5f}, {1, 0}, 100, {0, 0, 40, 20}},
  };
  for (const BarCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto bar = ProgressTimer::create(Sprite::createWithTexture(texture(40, 20)));
    // With the anchor at the lower left and no position set, world points equal the bar's content
    // points, so shown compares directly.
    bar->setAnchorPoint({0, 0});
    bar->setMidpoint(c.midpoint);
    bar->setBarChangeRate(c.rate);
    bar->setPercentage(c.percent);
    DrawList list = drawn(*bar);
    ASSERT_EQ(list.quadCount(), 1u);
    const Quad& q = list.quads()[0];
    expectRectNear(positions(q), c.shown);
    // The texture follows the geometry: u across 40 points, v down from the top.
    expectRectNear(texRect(q), {c.shown.minX() / 40, 1 - c.shown.maxY() / 20,
                                c.shown.size.width / 40, c.shown.size.height / 20});
  }
  auto empty = ProgressTimer::create(Sprite::createWithTexture(texture(40, 20)));
  EXPECT_EQ(drawn(*empty).quadCount(), 0u);
}

TEST_F(EngineTest, ProgressFromToDrainsTheBarOverItsDuration) {
  auto scene = runScene();
  auto bar = ProgressTimer::create(Sprite::createWithTexture(texture(40, 20)));
  scene->addChild(bar);
  bar->runAction(ProgressFromTo::create(3, 100, 0));
  // 90 frames are 1.5 of the 3 seconds, so 100 has fallen halfway to 0. The first frame must
  // count, or the value would be about 0.6 too high.
  frames(90);
  EXPECT_NEAR(bar->percentage(), 50, 1e-3);
  frames(90);
  EXPECT_EQ(bar->percentage(), 0);
  EXPECT_EQ(bar->numberOfRunningActions(), 0);
}

TEST_F(EngineTest, ANineSliceKeepsItsCornersAndStretchesTheRest) {
  auto nine = Scale9Sprite::createWithTexture(texture(30, 30), Rect(), Rect(10, 10, 10, 10));
  nine->setAnchorPoint({0, 0});
  nine->setPreferredSize({100, 50});
  DrawList list = drawn(*nine);
  ASSERT_EQ(list.quadCount(), 9u);
  EXPECT_EQ(list.drawCallCount(), 1u);
  const float third = 1.0f / 3;
  // Row by row from the top, left to right.
  const Rect where[9] = {{0, 40, 10, 10}, {10, 40, 80, 10}, {90, 40, 10, 10},
                         {0, 10, 10, 30}, {10, 10, 80, 30}, {90, 10, 10, 30},
                         {0, 0, 10, 10},  {10, 0, 80, 10},  {90, 0, 10, 10}};
  // Piece 5 is column 2, row 1: it samples from (2/3, 1/3), a third wide and high, however far its
  // quad is stretched.
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    expectRectNear(positions(list.quads()[i]), where[i]);
    expectRectNear(texRect(list.quads()[i]),
                   {float(i % 3) * third, float(i / 3) * third, third, third});
  }
  // Too narrow for both side columns: they share what there is, and the middle column goes.
  nine->setPreferredSize({12, 50});
  list = drawn(*nine);
  ASSERT_EQ(list.quadCount(), 6u);
  expectRectNear(positions(list.quads()[0]), {0, 40, 6, 10});
  expectRectNear(positions(list.quads()[1]), {6, 40, 6, 10});
}

class TransitionDrawing : public EngineTest {
 protected:
  RefPtr<Scene> sceneWith(const RefPtr<Texture2D>& tex) {
    auto scene = Scene::create();
    scene->addChild(Sprite::createWithTexture(tex));
    return scene;
  }
  RefPtr<Texture2D> a_ = texture(4, 4, "a"), b_ = texture(4, 4, "b");
};

TEST_F(TransitionDrawing, ACrossFadeDrawsTheIncomingSceneUnderTheFadingOutgoingOne) {
  director().runWithScene(sceneWith(a_));
  director().replaceScene(TransitionCrossFade::create(1, sceneWith(b_)));
  // The first frame only puts the transition in place; its time starts with the next one, so 15
  // more make 0.25 of a second.
  frames(1);
  frames(15);  // a quarter of the way
  DrawList list;
  director().buildDrawList(list);
  const auto& c = list.commands();
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].texture, b_.get());
  EXPECT_EQ(c[1].kind, DrawCommand::Kind::BeginOffscreen);
  EXPECT_EQ(c[2].texture, a_.get());
  EXPECT_EQ(c[3].kind, DrawCommand::Kind::EndOffscreen);
  // The outgoing scene is drawn offscreen and blended as one picture when that ends, at 255 x 0.75
  // = 191.
  EXPECT_NEAR(c[3].opacity, 191, 1);
}

TEST_F(TransitionDrawing, AFadeGoesThroughItsColour) {
  director().runWithScene(sceneWith(a_));
  director().replaceScene(TransitionFade::create(1, sceneWith(b_), {255, 0, 0}));
  frames(1);
  // Frame counts add up: 15 lies halfway through covering the old scene, 45 halfway through
  // uncovering the new one, so the veil is at 255 / 2 both times.
  for (auto [framesIn, shown, cover] :
       {std::tuple{15, a_.get(), 128}, std::tuple{30, b_.get(), 128}}) {
    frames(framesIn);
    DrawList list;
    director().buildDrawList(list);
    ASSERT_EQ(list.quadCount(), 2u);
    EXPECT_EQ(list.commands()[0].texture, shown);
    const Quad& veil = list.quads()[1];
    EXPECT_EQ(list.commands()[1].texture, nullptr);
    EXPECT_EQ(veil.bl.r, 255);
    EXPECT_NEAR(veil.bl.a, cover, 1);
    expectRectNear(positions(veil), {0, 0, 1136, 640});
  }
}

}  // namespace
}  // namespace rex::test
