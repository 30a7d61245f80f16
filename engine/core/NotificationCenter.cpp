// SPDX-License-Identifier: MIT
#include "core/NotificationCenter.h"

#include <algorithm>

namespace rex {

NotificationCenter& NotificationCenter::instance() {
  static NotificationCenter center;
  return center;
}

void NotificationCenter::addObserver(const void* owner, const std::string& name, Handler handler) {
  for (auto& o : observers_)
    if (o->owner == owner && o->name == name) return;
  observers_.push_back(std::make_shared<Observer>(Observer{owner, name, std::move(handler)}));
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
  removeWhere([&](const Observer& o) { return o.owner == owner && o.name == name; });
}

void NotificationCenter::removeAllObservers(const void* owner) {
  removeWhere([&](const Observer& o) { return o.owner == owner; });
}

void NotificationCenter::removeWhere(const std::function<bool(const Observer&)>& match) {
  // A handler may hold the last reference to its observer, whose destructor removes observers
  // again: the removed ones are destroyed only once the list is whole.
  std::vector<std::shared_ptr<Observer>> removed;
  std::erase_if(observers_, [&](std::shared_ptr<Observer>& o) {
    if (!match(*o)) return false;
    o->removed = true;
    removed.push_back(std::move(o));
    return true;
  });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
  // A snapshot keeps the walk safe while handlers add or remove observers.
  auto snapshot = observers_;
  for (auto& o : snapshot)
    if (!o->removed && o->name == name) o->handler(object);
}

}  // namespace rex
