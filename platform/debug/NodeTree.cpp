// SPDX-License-Identifier: MIT
#include "debug/NodeTree.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "core/TransitionScene.h"
#include "scene/Node.h"
#include "scene/Sprite.h"

namespace rex {

namespace {
// Turns a node tree into JSON for inspection. describeNodeTree builds one object per node and
// recurses through forEachNodeOnStage, which visits one level only and adds the scenes a
// transition shows. Floats pass through shortest so that the output has no widening noise, and
// empty strings become null through textOrNull.
nlohmann::json textOrNull(const std::string& s) {
  return s.empty() ? nlohmann::json() : nlohmann::json(s);
}
}  // namespace

// The float is printed in its fewest digits and that text is read again as a double. If no text
// reads back as equal, as with NaN in the fallback loop, the plainly widened value is returned.
double shortest(float f) {
  char buf[32];
  double d = f;
#if defined(__cpp_lib_to_chars)
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  if (ec == std::errc()) std::from_chars(buf, end, d);
#else
  // A C++ library without to_chars for decimals (the web's): the fewest digits that read back.
  for (int digits = 1; digits <= 9; ++digits) {
    // Nine significant digits are enough to tell any finite float from its neighbours. 0.1f
    // already passes with one digit, as "0.1".
    std::snprintf(buf, sizeof buf, "%.*g", digits, f);
    if (std::strtof(buf, nullptr) == f) return std::strtod(buf, nullptr);
  }
#endif
  return d;
}

void forEachNodeOnStage(Node& node, const std::function<void(Node&)>& each) {
  // A transition scene shows the outgoing and the incoming scene without holding them as
  // children: they are on the stage all the same.
  if (auto* transition = dynamic_cast<TransitionScene*>(&node)) {
    if (Scene* out = transition->outScene()) each(*out);
    if (Scene* in = transition->inScene()) each(*in);
  }
  for (const RefPtr<Node>& child : node.children()) each(*child);
}

nlohmann::json describeNodeTree(Node& node) {
  Size size = node.contentSize();
  // The rectangle starts at the node's own origin and goes through the world transform, so box is
  // in world points while x and y below stay relative to the parent.
  Rect box = node.nodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
  nlohmann::json children = nlohmann::json::array();
  forEachNodeOnStage(node, [&](Node& child) { children.push_back(describeNodeTree(child)); });
  // Null for a node that is not a sprite, which makes both flip values below false.
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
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
      {"flipX", sprite && sprite->isFlippedX()},
      {"flipY", sprite && sprite->isFlippedY()},
      {"children", std::move(children)},
  };
}

}  // namespace rex
