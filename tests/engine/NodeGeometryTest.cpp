// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "render/DrawList.h"
#include "scene/Node.h"
#include "scene/Sprite.h"

namespace rex::test {
namespace {

// Checks where a node's content lands once position, anchor, scale and rotation apply, and in what
// order children are drawn. The table-driven cases compare one node's box in its parent with
// worked rectangles, and the later tests go on to chained transforms, z-order and the sprite
// helpers that work from the anchor. Results of trigonometry and float products go through the two
// tolerance helpers. The y axis points up and positive rotation is clockwise, and the expected
// numbers depend on both.
void expectRectNear(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3);
  EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3);
  EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
  EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

struct BoxCase {
  const char* name;
  Vec2 anchor;
  float scaleX, scaleY;
  float rotation;  // degrees, clockwise
  Rect box;        // in the parent, for a 40 x 20 node at (100, 50)
};

// The anchor is the content point that sits at (100, 50), and scale and rotation act around it.
// Right anchor, stretched: 40 x 20 becomes 80 x 10 and its right edge stays at x = 100, so x runs
// from 20 to 100. Eighth turn: each half extent is (20 + 10) * 0.7071 = 21.2132, so the box starts
// at 100 - 21.2132 = 78.7868 and is 42.4264 wide.
const BoxCase kBoxCases[] = {
    {"plain", {0, 0}, 1, 1, 0, {100, 50, 40, 20}},
    {"centred", {0.5f, 0.5f}, 1, 1, 0, {80, 40, 40, 20}},
    {"centred, doubled", {0.5f, 0.5f}, 2, 2, 0, {60, 30, 80, 40}},
    {"centred, quarter turn", {0.5f, 0.5f}, 1, 1, 90, {90, 30, 20, 40}},
    // Clockwise: the right edge swings down below the anchor.
    {"corner, quarter turn clockwise", {0, 0}, 1, 1, 90, {100, 10, 20, 40}},
    {"corner, quarter turn back", {0, 0}, 1, 1, -90, {80, 50, 20, 40}},
    {"right anchor, stretched", {1, 0}, 2, 0.5f, 0, {20, 50, 80, 10}},
    {"centred, eighth turn", {0.5f, 0.5f}, 1, 1, 45, {78.7868f, 28.7868f, 42.4264f, 42.4264f}},
};

class BoundingBox : public EngineTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBox, IsTheParentSpaceBoxOfTheTransformedContent) {
  const BoxCase& c = GetParam();
  auto node = Node::create();
  node->setContentSize({40, 20});
  node->setPosition(100, 50);
  node->setAnchorPoint(c.anchor);
  node->setScaleX(c.scaleX);
  node->setScaleY(c.scaleY);
  node->setRotation(c.rotation);
  expectRectNear(node->boundingBox(), c.box);
}

// GoogleTest accepts only letters, digits and underscores in a parameter name, so "centred,
// doubled" becomes "centred__doubled". Names in the table must still differ after this
// replacement, because duplicates are rejected.
INSTANTIATE_TEST_SUITE_P(Cases, BoundingBox, ::testing::ValuesIn(kBoxCases), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

TEST_F(EngineTest, WorldAndNodeSpaceConvertThroughEveryAncestor) {
  auto parent = Node::create();
  parent->setPosition(200, 100);
  parent->setScale(2);
  parent->setRotation(90);
  auto child = Node::create();
  child->setContentSize({10, 10});
  child->setPosition(10, 0);
  parent->addChild(child);

  // (0, 0) of the child is (10, 0) in the parent, turned clockwise to (0, -10), doubled.
  expectNear(child->convertToWorldSpace({0, 0}), {200, 80});
  // (5, 5) is (15, 5) in the parent, turned clockwise to (5, -15), doubled to (10, -30), then
  // moved by (200, 100).
  expectNear(child->convertToWorldSpace({5, 5}), {210, 70});
  for (Vec2 p : {Vec2(0, 0), Vec2(5, 5), Vec2(-3, 7.5f)})
    expectNear(child->convertToNodeSpace(child->convertToWorldSpace(p)), p);
  // The world box of the child: 10 x 10 content, doubled and turned.
  expectRectNear(child->nodeToWorldTransform().applyToRect({0, 0, 10, 10}), {200, 60, 20, 20});
}

TEST_F(EngineTest, ChildrenDrawInZOrderWithTiesInInsertionOrder) {
  auto parent = Node::create();
  auto tex = texture(2, 2);
  std::vector<Sprite*> made;
  // Each sprite is told apart in the draw list by its red channel.
  auto add = [&](int z, uint8_t id) {
    auto s = Sprite::createWithTexture(tex);
    s->setColor({id, 0, 0});
    made.push_back(s.get());
    parent->addChild(s, z);
    return s.get();
  };
  // Kept so that its z-order can be changed below; ids 1, 3 and 5 share z-order 0 and show how
  // ties are settled.
  Sprite* a = add(0, 1);
  add(-1, 2);
  add(0, 3);
  add(1, 4);
  add(0, 5);
  auto drawOrder = [&] {
    DrawList list;
    parent->visit(list, AffineTransform::identity(), 255);
    std::vector<int> ids;
    for (const Quad& q : list.quads()) ids.push_back(q.bl.r);
    return ids;
  };
  EXPECT_EQ(drawOrder(), (std::vector<int>{2, 1, 3, 5, 4}));
  // Setting the same z-order again moves a node behind its equals.
  a->setLocalZOrder(0);
  EXPECT_EQ(drawOrder(), (std::vector<int>{2, 3, 5, 1, 4}));
  // Id 2 already has z-order -1, so the moved sprite comes after it, though it was added first.
  a->setLocalZOrder(-1);
  EXPECT_EQ(drawOrder(), (std::vector<int>{2, 1, 3, 5, 4}));
  // The child list itself must stand in drawing order, not just the quads. The cast holds because
  // add() puts nothing but sprites under this parent.
  std::vector<int> order;
  for (auto& c : parent->children()) order.push_back(static_cast<Sprite*>(c.get())->color().r);
  EXPECT_EQ(order, drawOrder());
}

TEST_F(EngineTest, InstrumentHitPointsFollowContentAndAnchor) {
  auto sprite = Sprite::createWithTexture(texture(100, 50));
  sprite->setPosition(200, 300);
  sprite->setAnchorPoint({0.2f, 0.6f});
  sprite->setScale(3);      // ignored by the helpers
  sprite->setRotation(30);  // likewise
  // Position plus the anchor difference times the content size: 200 + 0.8 * 100 and 300 + 0.4 *
  // 50. Scale 3 would give 440 for x.
  expectNear(sprite->getPointByAnchorPoint({1, 1}), {280, 320});
  expectNear(sprite->getPointByAnchorPoint({0, 0}), {180, 270});
  // With a second argument the question is turned round: if content point (0.3, 0.2) lies at (50,
  // 60), the expected result is the middle of the content, 50 + 0.2 * 100 and 60 + 0.3 * 50.
  expectNear(sprite->getPointByAnchorPoint({0.3f, 0.2f}, {50, 60}), {70, 75});
  expectNear(sprite->getMiddlePoint(), {230, 295});
}

TEST_F(EngineTest, ResettingTheAnchorUnderAFingerKeepsTheSpriteInPlaceOncePlacedThere) {
  auto scene = runScene();
  auto sprite = Sprite::createWithTexture(texture(100, 50));
  sprite->setPosition(200, 300);
  sprite->setAnchorPoint({0.2f, 0.6f});
  scene->addChild(sprite);
  const Rect before = sprite->boundingBox();
  const Vec2 finger(250, 310);

  // The box starts at (180, 270), so the finger is (70, 40) into the 100 x 50 content, which makes
  // the anchor (0.7, 0.8).
  sprite->ResetAnchorPoint(finger);
  expectNear(sprite->anchorPoint(), {0.7f, 0.8f});
  EXPECT_EQ(sprite->position(), Vec2(200, 300));  // the sprite shifts until placed
  sprite->setPosition(finger);
  expectRectNear(sprite->boundingBox(), before);
  // The grabbed point follows the finger.
  sprite->setPosition(finger + Vec2(30, -5));
  expectNear(sprite->convertToWorldSpace({70, 40}), finger + Vec2(30, -5));
}

}  // namespace
}  // namespace rex::test
