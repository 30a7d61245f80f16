// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "base/Geometry.h"

// A small resource folder for the shell screens, written once per test run: plain-coloured
// pictures of the sizes the screens' hit areas depend on, the button positions, one animation
// sheet per department and the label font. Removed when the run ends.
namespace shell_fixture {

// Sizes of the fixture pictures, design points.
inline constexpr rex::Size kRoomSize{700, 420};  // 200 x 120 on screen at the corridor's 2/7
inline constexpr rex::Size kBackSize{100, 100};
inline constexpr rex::Size kGameButtonSize{150, 150};
inline constexpr rex::Size kDinosaurFrame{100, 150};
inline constexpr int kDinosaurFrames = 12;  // one second of pain at 1/12 s per frame
inline constexpr rex::Size kTileSize{200, 260};
inline constexpr rex::Size kSocialSize{160, 80};
inline constexpr rex::Size kCancelSize{120, 120};

// Where the fixture puts game button i (0-based) of every department.
rex::Vec2 gameButtonPosition(int i);

// The folder (created on first call).
const std::string& root();
// A folder to search before root(): a big first social button that reaches under the cancel
// button and a wide second one that overlaps the third tile.
const std::string& overlapRoot();
// A folder to search before root(): the parent page's background 1280 x 720, wider than the
// design area like the other backgrounds, so the page's own space is not the screen's; and
// small social buttons.
const std::string& wideBackgroundRoot();
// Deletes both folders.
void removeAll();

}  // namespace shell_fixture
