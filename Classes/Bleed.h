// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace rex {
class Node;
}

// The margin that screens wider or taller than the design area show around it. A full-screen
// picture whose size the game's arithmetic rests on (a zoom anchored on it, a page laid out by
// it, a door leaf's width) keeps that size; its bleed is a picture of its own, added as a child
// so that it moves, scales and zooms with it and leaves its size and bounding box exact.
class Bleed {
 public:
  enum class Side { Left, Right };

  // `image` centred behind `picture` (under it, above whatever lies below it).
  static void addBehind(rex::Node& picture, const std::string& image);
  // `image` beside `picture`, its inner edge against the picture's outer edge on that side.
  static void addBeside(rex::Node& picture, const std::string& image, Side side);
};
