// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Geometry.h"

namespace rex {
class Node;
}  // namespace rex

namespace rex::monkey {

// A node the monkey can aim at: something drawn on the screen.
struct Target {
  Rect box;  // world (screen) design points
  std::string className;
  std::string image;  // image file or sprite-frame name; empty if none
  std::string text;
  Node* node = nullptr;  // valid until the next frame
};

// The visible area of the screen in design points: where a finger can land.
Rect visibleArea();
// The node's box in world points.
Rect worldBox(const Node& node);
// Every node of the running scene that is shown (it and all it sits on visible) and has an area,
// in draw order. During a transition: both scenes on the stage.
std::vector<Target> targets();
// The first shown node with that image, or null.
const Target* findImage(const std::vector<Target>& all, const std::string& image);

// The sum the grown-ups' question on the screen asks for (read from its words in the device
// language), or 0 when no question shows.
int gateAnswer(const std::vector<Target>& all);
// The centre of the question's key for a digit, if it shows.
std::optional<Vec2> gateKey(const std::vector<Target>& all, char digit);

}  // namespace rex::monkey
