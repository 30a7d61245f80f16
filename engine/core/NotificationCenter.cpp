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
  std::erase_if(observers_, [&](const std::shared_ptr<Observer>& o) {
    bool match = o->owner == owner && o->name == name;
    if (match) o->removed = true;
    return match;
  });
}

void NotificationCenter::removeAllObservers(const void* owner) {
  std::erase_if(observers_, [&](const std::shared_ptr<Observer>& o) {
    bool match = o->owner == owner;
    if (match) o->removed = true;
    return match;
  });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
  // A snapshot keeps the walk safe while handlers add or remove observers.
  auto snapshot = observers_;
  for (auto& o : snapshot)
    if (!o->removed && o->name == name) o->handler(object);
}

}  // namespace rex
