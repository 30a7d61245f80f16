// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "core/ApplicationDelegate.h"

namespace rex {

// The process's application: holds the game's delegate and forwards the host's life-cycle
// events to it.
class Application {
 public:
  static Application& instance();

  // Takes the delegate and calls applicationDidFinishLaunching; returns what it returned.
  bool run(std::unique_ptr<ApplicationDelegate> delegate);
  void didEnterBackground();
  void willEnterForeground();
  ApplicationDelegate* delegate() const { return delegate_.get(); }
  // Drops the delegate (hosts and tests tearing down).
  void reset() { delegate_.reset(); }

  // The device language as two lower-case letters ("en" when the host gives none).
  std::string currentLanguageCode() const;

 private:
  Application() = default;
  std::unique_ptr<ApplicationDelegate> delegate_;
};

}  // namespace rex
