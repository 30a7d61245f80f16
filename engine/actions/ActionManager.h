// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "actions/Action.h"

namespace rex {

// Runs every node's actions once a frame (the director owns the one manager). Targets are not
// owned: a node removes its actions when it is destroyed, and the manager holds a target alive
// only while its actions step, so a call-back may remove the node, stop actions or run new ones.
// Targets are stepped in the order they first got an action; each target's actions in the
// order they were run. An action run during a step first steps in the next frame.
class ActionManager {
 public:
  ActionManager();
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // Starts the action on the target (paused targets keep it until they resume).
  void addAction(RefPtr<Action> action, Node* target, bool paused);
  // Stops and drops the action (nothing when it is not running).
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  void removeAllActions();
  // Forgets the target's actions without stopping them (a node being destroyed: a stop() could
  // touch what is already gone).
  void dropTarget(Node* target);
  Action* getActionByTag(int tag, Node* target) const;
  size_t numberOfRunningActionsInTarget(const Node* target) const;

  void pauseTarget(Node* target);
  void resumeTarget(Node* target);

  // One frame of dt seconds.
  void update(float dt);

 private:
  struct Entry;
  Entry* find(const Node* target) const;
  void collectGarbage();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<const Node*, Entry*> index_;
  int updating_ = 0;  // > 0 while update() walks the entries: removals only mark
};

}  // namespace rex
