// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rex {

class Ref;

// Named notifications inside the game. Observers may be added or removed while a notification
// is being posted: a removed observer is not called again, an added one from the next post on.
class NotificationCenter {
 public:
  using Handler = std::function<void(Ref* object)>;

  static NotificationCenter& instance();

  // Registers handler for name under the owner key (usually the observing layer). Adding the same
  // owner and name twice is ignored.
  void addObserver(const void* owner, const std::string& name, Handler handler);
  void removeObserver(const void* owner, const std::string& name);
  void removeAllObservers(const void* owner);
  // Calls every observer of name, oldest first.
  void postNotification(const std::string& name, Ref* object = nullptr);

  size_t observerCount() const { return observers_.size(); }

 private:
  struct Observer {
    const void* owner;
    std::string name;
    Handler handler;
    bool removed = false;
  };
  void removeWhere(const std::function<bool(const Observer&)>& match);
  std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace rex
