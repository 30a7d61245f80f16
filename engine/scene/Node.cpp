// SPDX-License-Identifier: MIT
#include "scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "actions/Action.h"
#include "actions/ActionManager.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/Touch.h"

namespace rex {

namespace {
// Keeps the scene tree: who is whose child, in what order and where, and passes entering, leaving
// and drawing down it. children_ stays sorted by localZOrder_, which visit() relies on to draw
// children behind or in front of their parent. A running node has its actions and timers going;
// off stage they are added paused and onEnter() resumes them. Parents hold references to their
// children, while parent_ is a plain pointer cleared on removal.
ActionManager& actions() {
  return Director::instance().actionManager();
}
Scheduler& scheduler() {
  return Director::instance().scheduler();
}

// Cosine and sine of a clockwise angle in degrees, exact at quarter turns so that boxes of
// upright or sideways nodes come out exact.
void cosSin(float degrees, float& c, float& s) {
  double d = std::fmod(double(degrees), 360.0);
  if (d < 0) d += 360;
  // std::cos of a rounded pi / 2 is about 6e-17, not 0, hence the tables.
  if (d == 0 || d == 90 || d == 180 || d == 270) {
    int quarter = int(d / 90);
    static constexpr float kCos[] = {1, 0, -1, 0};
    static constexpr float kSin[] = {0, 1, 0, -1};
    c = kCos[quarter];
    s = kSin[quarter];
    return;
  }
  double r = d * std::numbers::pi / 180;
  c = float(std::cos(r));
  s = float(std::sin(r));
}
}  // namespace

RefPtr<Node> Node::create() {
  return makeRef<Node>();
}

Node::Node() = default;

Node::~Node() {
  if (usedActions_) actions().dropTarget(this);
  if (usedScheduler_) scheduler().unscheduleAllForTarget(this);
  // A child held elsewhere outlives its parent and must not keep a dangling pointer.
  for (auto& child : children_) child->parent_ = nullptr;
}

// Hierarchy.

void Node::addChild(RefPtr<Node> child, int localZOrder, int tag) {
  if (!child || child.get() == this) {
    logAssert("Node::addChild: no child to add");
    return;
  }
  if (child->parent_) {
    logAssert(std::string("Node::addChild: the ") + child->className() + " already has a parent");
    return;
  }
  Node* c = child.get();
  c->localZOrder_ = localZOrder;
  if (tag != kNoTag) c->tag_ = tag;
  c->parent_ = this;
  insertChild(std::move(child));
  // Entering comes after insertion, so the child's handlers see a parent and siblings. During a
  // transition the second call is left to the parent's own onEnterTransitionDidFinish().
  if (running_) {
    c->onEnter();
    if (transitionFinished_) c->onEnterTransitionDidFinish();
  }
}

void Node::insertChild(RefPtr<Node> child) {
  int z = child->localZOrder_;
  // Finds the first child with a larger order, so equals keep their order of arrival: 0 put into
  // 0, 0, 5 goes to index 2.
  auto pos = std::upper_bound(children_.begin(), children_.end(), z,
                              [](int v, const RefPtr<Node>& n) { return v < n->localZOrder_; });
  children_.insert(pos, std::move(child));
}

void Node::detachChild(size_t index, bool cleanup) {
  // Holds the child through its exit even if the list had the last reference.
  RefPtr<Node> child = std::move(children_[index]);
  // Out of the list before its exit runs, so that a removal from inside finds nothing to do.
  children_.erase(children_.begin() + index);
  if (child->running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  // Cleared last: the exit handlers can still reach the parent, and addChild() refuses the child
  // until then.
  child->parent_ = nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const RefPtr<Node>& n) { return n.get() == child; });
  if (it != children_.end()) detachChild(size_t(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
  // The parent may hold the last reference, so the node may be gone when this returns.
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  std::vector<RefPtr<Node>> old;
  // The list is emptied at once; a child added by an exit handler goes into the new list and
  // stays.
  old.swap(children_);
  for (auto& child : old) {
    if (child->running_) {
      child->onExitTransitionDidStart();
      child->onExit();
    }
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
  }
}

Node* Node::getChildByTag(int tag) const {
  if (tag == kNoTag) return nullptr;
  for (auto& child : children_)
    if (child->tag_ == tag) return child.get();
  return nullptr;
}

void Node::reorderChild(Node* child, int localZOrder) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const RefPtr<Node>& n) { return n.get() == child; });
  if (it == children_.end()) return;
  RefPtr<Node> keep = std::move(*it);
  children_.erase(it);
  // Changed while out of the list, or the sorting would break for insertChild()'s search. The node
  // ends up last among its equals, even with an unchanged order.
  keep->localZOrder_ = localZOrder;
  insertChild(std::move(keep));
}

void Node::setLocalZOrder(int z) {
  if (parent_)
    parent_->reorderChild(this, z);
  else
    localZOrder_ = z;
}

// Geometry.

void Node::setPosition(Vec2 p) {
  position_ = p;
  markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
  anchor_ = anchor;
  markTransformDirty();
}

Vec2 Node::anchorPointInPoints() const {
  return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setContentSize(Size size) {
  contentSize_ = size;
  markTransformDirty();
}

void Node::setScale(float s) {
  scaleX_ = scaleY_ = s;
  markTransformDirty();
}

void Node::setScaleX(float s) {
  scaleX_ = s;
  markTransformDirty();
}

void Node::setScaleY(float s) {
  scaleY_ = s;
  markTransformDirty();
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  markTransformDirty();
}

Rect Node::boundingBox() const {
  // In the parent's space: a 100 x 50 node turned 90 degrees gives a 50 x 100 box.
  return nodeToParentTransform().applyToRect(Rect({0, 0}, contentSize_));
}

AffineTransform Node::nodeToParentTransform() const {
  if (transformDirty_) {
    // parent = position + R(clockwise) * S * (local - anchor), y up.
    float c, s;
    cosSin(rotation_, c, s);
    // At 90 degrees and scale 1, c = 0 and s = 1 send (1, 0) to (0, -1): a clockwise turn with y
    // up.
    AffineTransform t{c * scaleX_, -s * scaleX_, s * scaleY_, c * scaleY_, 0, 0};
    Vec2 a = anchorPointInPoints();
    // Puts the anchor on position_: an upright, unscaled 100 x 50 node anchored at its centre with
    // position (200, 100) gets tx = 150 and ty = 75.
    t.tx = position_.x - (t.a * a.x + t.c * a.y);
    t.ty = position_.y - (t.b * a.x + t.d * a.y);
    transform_ = t;
    transformDirty_ = false;
  }
  return transform_;
}

AffineTransform Node::parentToNodeTransform() const {
  return nodeToParentTransform().inverse();
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform t = nodeToParentTransform();
  // Ancestors multiply on the left, nearest first; the product is not cached, since a moved
  // ancestor does not mark its descendants dirty.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

AffineTransform Node::worldToNodeTransform() const {
  return nodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
  return worldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
  return nodeToWorldTransform().apply(local);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
  return touch ? convertToNodeSpace(touch->location()) : Vec2();
}

// Actions.

Action* Node::runAction(RefPtr<Action> action) {
  if (!action) return nullptr;
  usedActions_ = true;
  Action* a = action.get();
  actions().addAction(std::move(action), this, !running_);
  return a;
}

void Node::stopAction(Action* action) {
  if (action && action->target() == this) actions().removeAction(action);
}

void Node::stopActionByTag(int tag) {
  if (usedActions_) actions().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  return usedActions_ ? actions().getActionByTag(tag, const_cast<Node*>(this)) : nullptr;
}

void Node::stopAllActions() {
  if (usedActions_) actions().removeAllActionsFromTarget(this);
}

int Node::numberOfRunningActions() const {
  return usedActions_ ? int(actions().numberOfRunningActionsInTarget(this)) : 0;
}

// Timers.

void Node::scheduleUpdate() {
  usedScheduler_ = true;
  // The lambda holds a plain this, which the destructor's unscheduling keeps from being called
  // later.
  scheduler().scheduleUpdate([this](float dt) { update(dt); }, this, 0, !running_);
}

void Node::unscheduleUpdate() {
  if (usedScheduler_) scheduler().unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> fn, const std::string& key, float interval,
                    unsigned repeat, float delay) {
  usedScheduler_ = true;
  scheduler().schedule(std::move(fn), this, key, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(std::function<void(float)> fn, const std::string& key, float delay) {
  schedule(std::move(fn), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
  if (usedScheduler_) scheduler().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
  return usedScheduler_ && scheduler().isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
  if (usedScheduler_) scheduler().unscheduleAllForTarget(this);
}

void Node::pause() {
  if (usedActions_) actions().pauseTarget(this);
  if (usedScheduler_) scheduler().pauseTarget(this);
}

void Node::resume() {
  if (usedActions_) actions().resumeTarget(this);
  if (usedScheduler_) scheduler().resumeTarget(this);
}

// Life on the stage. Children are walked on a copy: a handler may add or remove nodes.

void Node::onEnter() {
  // Set first, so that a child added by a handler during the walk, and so absent from the copy,
  // enters through addChild().
  running_ = true;
  transitionFinished_ = false;
  resume();
  std::vector<RefPtr<Node>> kids = children_;
  for (auto& child : kids)
    if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
  transitionFinished_ = true;
  std::vector<RefPtr<Node>> kids = children_;
  for (auto& child : kids)
    if (child->parent_ == this && child->running_) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
  std::vector<RefPtr<Node>> kids = children_;
  for (auto& child : kids)
    if (child->parent_ == this && child->running_) child->onExitTransitionDidStart();
}

void Node::onExit() {
  pause();
  running_ = false;
  std::vector<RefPtr<Node>> kids = children_;
  for (auto& child : kids)
    if (child->parent_ == this && child->running_) child->onExit();
}

void Node::cleanup() {
  // Works on or off the stage, and the whole subtree loses its actions and timers for good, where
  // onExit() only pauses them.
  stopAllActions();
  unscheduleAllCallbacks();
  std::vector<RefPtr<Node>> kids = children_;
  for (auto& child : kids) child->cleanup();
}

// Drawing.

void Node::visit(DrawList& list, const AffineTransform& parentToWorld, uint8_t parentOpacity) {
  if (!visible_) return;
  const AffineTransform world = parentToWorld * nodeToParentTransform();
  // Rounds down: 128 under 128 gives 16384 / 255 = 64, and 255 changes nothing.
  const uint8_t shown = uint8_t(unsigned(parentOpacity) * opacity_ / 255);
  // Without cascading, children see the parent's opacity as if this node were fully opaque.
  const uint8_t handedDown = cascadeOpacity_ ? shown : parentOpacity;
  size_t i = 0;
  // Orders -1, 0, 3 draw the first child before the node and the others after it. This walks the
  // live list, so drawing must not add or remove children.
  for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i)
    children_[i]->visit(list, world, handedDown);
  draw(list, world, shown);
  for (; i < children_.size(); ++i) children_[i]->visit(list, world, handedDown);
}

}  // namespace rex
