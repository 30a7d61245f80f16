// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace rex {

// The folder of the user-default file, kept in the browser's storage (IndexedDB). The page
// loads it before the game starts (page.html); every change is written back soon after it is
// made, and at once when the page is hidden or the game leaves.
class WebStorage {
 public:
  static constexpr const char* kFolder = "/save/";

  const char* folder() const { return kFolder; }
  // A value changed: save on the next due check.
  void saveSoon() { dirty_ = true; }
  // Once a frame: writes back what changed.
  void saveIfDue();
  void saveNow();

 private:
  bool dirty_ = false;
};

}  // namespace rex
