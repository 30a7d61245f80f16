// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include <nlohmann/json.hpp>

namespace rex {

class Node;

// The node and its children as the driver's "tree" shows them: class, tag (null when unset),
// z, position in the parent, bounding box in world points, anchor, scale, rotation, opacity,
// visibility, image and text (null when none), the number of running actions and whether a
// sprite is mirrored (flipX, flipY; false for any other node).
// During a transition the transition scene's children are the outgoing and incoming scenes.
nlohmann::json describeNodeTree(Node& node);

// The shortest decimal that reads back as the same float: 0.1f shows as 0.1, not as the double
// 0.10000000149011612 it widens to.
double shortest(float f);

// Calls `each` for every child of the node as the tree shows it (see above), in draw order.
void forEachNodeOnStage(Node& node, const std::function<void(Node&)>& each);

}  // namespace rex
