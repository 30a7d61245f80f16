// SPDX-License-Identifier: MIT
#include "coach/Sight.h"

#include <cstring>

#include "core/Director.h"
#include "scene/Node.h"
#include "scene/Scene.h"

using namespace rex;

// Walks the node tree once and flattens it into a list, which the queries then filter without
// going back to the nodes. With no running scene the sight is empty but still tells whether a
// transition runs.
Sight Sight::ofRunningScene() {
  Director& director = Director::instance();
  Scene* scene = director.runningScene();
  Sight sight = scene ? of(*scene) : Sight();
  sight.transitioning_ = director.isTransitioning();
  return sight;
}

Sight Sight::of(const Node& root) {
  Sight sight;
  if (!root.children().empty()) sight.screen_ = root.children().front()->className();
  sight.add(root, true, 1.0f);
  return sight;
}

void Sight::add(const Node& node, bool visible, float opacity) {
  // Returning before the push and the recursion drops the hint's whole subtree, pictures included.
  if (std::strcmp(node.className(), kHintClass) == 0) return;
  Size size = node.contentSize();
  Thing thing;
  thing.className = node.className();
  thing.image = node.imageName();
  thing.text = node.text();
  thing.box = node.nodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
  thing.visible = visible && node.isVisible();
  float shown = opacity * (static_cast<float>(node.opacity()) / 255.0f);
  // Rounded only for the record, while the float is what gets handed down, so errors do not build
  // up with depth. A node at 128 under a cascading parent at 128 is recorded as 64.
  thing.opacity = static_cast<uint8_t>(shown * 255.0f + 0.5f);
  thing.actions = node.numberOfRunningActions();
  thing.rotation = node.rotation();
  things_.push_back(thing);
  // What a node hands down to its children: its own opacity only if it cascades.
  float handed = node.isCascadeOpacityEnabled() ? shown : opacity;
  // A parent is recorded before its children, and hidden nodes are recorded too, with visibility
  // false passed on to all below them.
  for (const RefPtr<Node>& child : node.children()) add(*child, thing.visible, handed);
}

std::vector<Thing> Sight::all(const std::function<bool(const Thing&)>& match) const {
  std::vector<Thing> out;
  for (const Thing& t : things_) {
    if (t.seen() && match(t)) out.push_back(t);
  }
  return out;
}

std::vector<Thing> Sight::all(const std::string& image) const {
  return all([&](const Thing& t) { return t.image == image; });
}

std::optional<Thing> Sight::find(const std::string& image) const {
  auto found = all(image);
  if (found.empty()) return std::nullopt;
  // The list is in draw order, so the last match is the topmost.
  return found.back();
}

bool Sight::hasClass(const std::string& className) const {
  return !all([&](const Thing& t) { return t.className == className; }).empty();
}
