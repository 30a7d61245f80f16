// SPDX-License-Identifier: MIT
#pragma once

// The back key on a screen that is still fading in: the press is held and acted on once the
// screen is in, so it is neither lost nor acted on twice.
class HeldBackKey {
 public:
  // True when the press may act now; while a scene change runs it is held instead.
  bool press();
  // True once, when the screen is in and a press was held.
  bool release();

 private:
  bool held_ = false;
};
