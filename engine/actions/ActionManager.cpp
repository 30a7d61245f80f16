// SPDX-License-Identifier: MIT
#include "actions/ActionManager.h"

#include <algorithm>

#include "base/Log.h"
#include "scene/Node.h"

namespace rex {

struct ActionManager::Entry {
  Node* target;
  std::vector<RefPtr<Action>> actions;  // a removed action leaves a null slot while updating
  bool paused = false;
  bool dead = false;
  unsigned epoch = 0;  // bumped when the list is taken away, which ends a walk over it
};

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

ActionManager::Entry* ActionManager::find(const Node* target) const {
  auto it = index_.find(target);
  return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(RefPtr<Action> action, Node* target, bool paused) {
  if (!action || !target) return;
  if (action->target()) {
    logAssert("ActionManager: an action runs on one target at a time");
    return;
  }
  Entry* e = find(target);
  if (!e) {
    entries_.push_back(std::make_unique<Entry>());
    e = entries_.back().get();
    e->target = target;
    e->paused = paused;
    index_[target] = e;
  }
  Action* a = action.get();
  e->actions.push_back(std::move(action));
  a->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  Entry* e = find(action->target());
  if (!e) return;
  for (auto& slot : e->actions) {
    if (slot.get() != action) continue;
    RefPtr<Action> keep = std::move(slot);  // alive through its own stop()
    keep->stop();
    collectGarbage();
    return;
  }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  if (Action* a = getActionByTag(tag, target)) removeAction(a);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Entry* e = find(target);
  if (!e) return;
  // Taken out first: a stop() may run actions on the target again.
  std::vector<RefPtr<Action>> actions;
  actions.swap(e->actions);
  ++e->epoch;
  for (auto& a : actions)
    if (a) a->stop();
  collectGarbage();
}

void ActionManager::dropTarget(Node* target) {
  Entry* e = find(target);
  if (!e) return;
  e->dead = true;
  index_.erase(target);
  std::vector<RefPtr<Action>> actions;
  actions.swap(e->actions);
  ++e->epoch;
  collectGarbage();
}

void ActionManager::removeAllActions() {
  // Each removal may drop entries (and a stopped action may free other nodes): walk a copy.
  std::vector<Node*> targets;
  for (auto& e : entries_)
    if (!e->dead) targets.push_back(e->target);
  for (Node* target : targets) removeAllActionsFromTarget(target);
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
  if (Entry* e = find(target))
    for (auto& a : e->actions)
      if (a && a->tag() == tag) return a.get();
  return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
  Entry* e = find(target);
  if (!e) return 0;
  return size_t(std::count_if(e->actions.begin(), e->actions.end(),
                              [](const RefPtr<Action>& a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
  if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Entry* e = find(target)) e->paused = false;
}

void ActionManager::collectGarbage() {
  if (updating_ > 0) return;
  for (auto& e : entries_) {
    std::erase_if(e->actions, [](const RefPtr<Action>& a) { return !a; });
    if (e->actions.empty() && !e->dead) {
      e->dead = true;
      index_.erase(e->target);
    }
  }
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->dead; });
}

void ActionManager::update(float dt) {
  ++updating_;
  // Entries and actions added during this walk wait for the next frame.
  const size_t entryCount = entries_.size();
  for (size_t i = 0; i < entryCount; ++i) {
    Entry* e = entries_[i].get();
    if (e->dead || e->paused) continue;
    RefPtr<Node> keep(e->target);  // a call-back may remove the node from the scene
    const size_t actionCount = e->actions.size();
    const unsigned epoch = e->epoch;
    for (size_t k = 0; k < actionCount && e->epoch == epoch && !e->paused; ++k) {
      RefPtr<Action> a = e->actions[k];
      if (!a) continue;
      a->step(dt);
      if (e->epoch == epoch && e->actions[k] == a && a->isDone()) {
        e->actions[k] = nullptr;
        a->stop();
      }
    }
    keep.reset();  // may destroy the node, which drops its entry (only marked while updating)
  }
  --updating_;
  collectGarbage();
}

}  // namespace rex
