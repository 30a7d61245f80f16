// SPDX-License-Identifier: MIT
#include "headless/NodeTree.h"

#include <charconv>

#include "scene/Node.h"

namespace rex {

namespace {
// Turns a scene node into JSON by recursion, with each child's whole subtree built before its
// parent's object. Empty strings become null and floats pass through a decimal round trip, so that
// the output shows short numbers.
nlohmann::json textOrNull(const std::string& s) {
  return s.empty() ? nlohmann::json() : s;
}

// The shortest decimal that reads back as the same float: 0.1f shows as 0.1, not as the double
// 0.10000000149011612 it widens to.
double shortest(float f) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  // The plain widening stays as the result if the conversion to text fails.
  double d = f;
  if (ec == std::errc()) std::from_chars(buf, end, d);
  return d;
}
}  // namespace

nlohmann::json describeNodeTree(Node& node) {
  Size size = node.contentSize();
  // The rectangle starts at the node's own origin, so position, scale, rotation and the ancestors'
  // transforms enter only through the world transform. A 10 by 20 node gives (0, 0, 10, 20) before
  // it.
  Rect box = node.nodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
  nlohmann::json children = nlohmann::json::array();
  for (const RefPtr<Node>& child : node.children()) children.push_back(describeNodeTree(*child));
  return {
      {"class", node.className()},
      {"tag", node.tag() == kNoTag ? nlohmann::json() : nlohmann::json(node.tag())},
      {"z", node.localZOrder()},
      {"x", shortest(node.position().x)},
      {"y", shortest(node.position().y)},
      {"box",
       {shortest(box.origin.x), shortest(box.origin.y), shortest(box.size.width),
        shortest(box.size.height)}},
      {"anchor", {shortest(node.anchorPoint().x), shortest(node.anchorPoint().y)}},
      {"scale", {shortest(node.scaleX()), shortest(node.scaleY())}},
      {"rotation", shortest(node.rotation())},
      {"opacity", node.opacity()},
      {"visible", node.isVisible()},
      {"image", textOrNull(node.imageName())},
      {"text", textOrNull(node.text())},
      {"actions", node.numberOfRunningActions()},
      {"children", std::move(children)},
  };
}

}  // namespace rex
