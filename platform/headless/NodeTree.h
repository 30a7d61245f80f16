// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>

namespace rex {

class Node;

// The node and its children as the driver's "tree" shows them: class, tag (null when unset),
// z, position in the parent, bounding box in world points, anchor, scale, rotation, opacity,
// visibility, image and text (null when none) and the number of running actions.
nlohmann::json describeNodeTree(Node& node);

}  // namespace rex
