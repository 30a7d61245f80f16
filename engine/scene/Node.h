// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Ref.h"
#include "base/RefPtr.h"
#include "core/Scheduler.h"

namespace rex {

class Action;
class DrawList;
class Touch;

inline constexpr int kNoTag = -1;

// An element of the scene graph. A node owns its children (RefPtr) and knows its parent (raw).
// Geometry is in design points: position in the parent's space, anchor point in normalised
// content coordinates, rotation in degrees clockwise positive. Children are kept in draw order:
// ascending z-order, ties in the order they were added (or last reordered).
//
// Life on the stage: onEnter, onEnterTransitionDidFinish, onExitTransitionDidStart, onExit, and
// cleanup (stops actions and timers, recursively) when a node is removed with clean-up. Actions
// and timers of a node that is not on the stage wait (paused) until it enters.
class Node : public Ref {
 public:
  static RefPtr<Node> create();
  Node();

  // Hierarchy. A child that already has a parent is not added (assert in the log).
  virtual void addChild(RefPtr<Node> child, int localZOrder = 0, int tag = kNoTag);
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  // The first child with that tag, or null.
  Node* getChildByTag(int tag) const;
  const std::vector<RefPtr<Node>>& children() const { return children_; }
  size_t childrenCount() const { return children_.size(); }
  Node* parent() const { return parent_; }
  // Moves the child to the end of its new z-order group.
  void reorderChild(Node* child, int localZOrder);

  // Geometry.
  void setPosition(Vec2 p);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  Vec2 position() const { return position_; }
  void setAnchorPoint(Vec2 anchor);
  Vec2 anchorPoint() const { return anchor_; }
  // The anchor in content points.
  Vec2 anchorPointInPoints() const;
  virtual void setContentSize(Size size);
  Size contentSize() const { return contentSize_; }
  void setScale(float s);
  void setScaleX(float s);
  void setScaleY(float s);
  // scaleX (the two are the same unless set apart).
  float scale() const { return scaleX_; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setRotation(float degrees);
  float rotation() const { return rotation_; }

  // Appearance. Opacity multiplies into the children's (unless the node opts out, as colour
  // layers do: their opacity is their own colour's alpha).
  void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
  uint8_t opacity() const { return opacity_; }
  virtual void setColor(Color3B color) { color_ = color; }
  Color3B color() const { return color_; }
  void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

  void setTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }
  // Changes the draw order within the parent (see reorderChild).
  void setLocalZOrder(int z);
  int localZOrder() const { return localZOrder_; }

  // Values a game keeps with a node; 0 and false when it is made.
  void setUserInt(int v) { userInt_ = v; }
  int userInt() const { return userInt_; }
  void setUserFlag(bool v) { userFlag_ = v; }
  bool userFlag() const { return userFlag_; }

  // Transforms. Content space: (0, 0) at the bottom-left of the content rectangle.
  // Parent-space box of the transformed content rectangle.
  Rect boundingBox() const;
  AffineTransform nodeToParentTransform() const;
  AffineTransform parentToNodeTransform() const;
  AffineTransform nodeToWorldTransform() const;
  AffineTransform worldToNodeTransform() const;
  Vec2 convertToNodeSpace(Vec2 world) const;
  Vec2 convertToWorldSpace(Vec2 local) const;
  // The touch's location in this node's content space.
  Vec2 convertTouchToNodeSpace(const Touch* touch) const;

  // Actions (run by the director's action manager).
  // Starts the action on this node and returns it (null for a null action).
  Action* runAction(RefPtr<Action> action);
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  void stopAllActions();
  int numberOfRunningActions() const;

  // Timers (run by the director's scheduler). Keys are per node.
  // Calls update(dt) every frame.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float /*dt*/) {}
  // Calls fn every `interval` seconds (0: every frame), repeat + 1 times in all (kRepeatForever:
  // until unscheduled), the first call after `delay` seconds. Scheduling a key that is already
  // scheduled only changes its interval.
  void schedule(std::function<void(float)> fn, const std::string& key, float interval = 0,
                unsigned repeat = kRepeatForever, float delay = 0);
  // Calls fn once, `delay` seconds from now.
  void scheduleOnce(std::function<void(float)> fn, const std::string& key, float delay);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();
  // Holds (and lets go of) this node's actions and timers.
  void pause();
  void resume();

  // Life on the stage.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  virtual void cleanup();
  bool isRunning() const { return running_; }

  // Description for tools.
  virtual const char* className() const { return "Node"; }
  // The image file or sprite-frame name shown, empty if none.
  virtual std::string imageName() const { return {}; }
  // The string shown, empty if none.
  virtual std::string text() const { return {}; }

  // Appends this node and its visible children to the list, in draw order. parentToWorld maps
  // the parent's space to design points; parentOpacity is the opacity handed down (0..255).
  virtual void visit(DrawList& list, const AffineTransform& parentToWorld, uint8_t parentOpacity);

 protected:
  ~Node() override;
  // Draws this node's own content (not its children). nodeToWorld maps content space to design
  // points; opacity is the node's displayed opacity.
  virtual void draw(DrawList& /*list*/, const AffineTransform& /*nodeToWorld*/,
                    uint8_t /*opacity*/) {}
  // Whether onEnterTransitionDidFinish has come since the last onEnter.
  bool transitionFinished() const { return transitionFinished_; }

 private:
  void insertChild(RefPtr<Node> child);
  void detachChild(size_t index, bool cleanup);
  void markTransformDirty() { transformDirty_ = true; }

  std::vector<RefPtr<Node>> children_;
  Node* parent_ = nullptr;

  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  mutable AffineTransform transform_;
  mutable bool transformDirty_ = true;

  bool visible_ = true;
  uint8_t opacity_ = 255;
  Color3B color_;
  bool cascadeOpacity_ = true;

  int tag_ = kNoTag;
  int localZOrder_ = 0;
  int userInt_ = 0;
  bool userFlag_ = false;

  bool running_ = false;
  bool transitionFinished_ = false;
  bool usedActions_ = false;    // the action manager may hold entries for this node
  bool usedScheduler_ = false;  // the scheduler may hold entries for this node
};

}  // namespace rex
