// SPDX-License-Identifier: MIT
#include "autoplay/Sight.h"

#include "core/Director.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace rex::autoplay {

// Flattens the running scene into a list of things with world boxes and inherited visibility and
// opacity, then answers queries by image or class from it. The tree is walked once, each parent
// before its children, so a Sight is a snapshot and a script has to look again after a frame. The
// queries all pass through the predicate form of all(), which drops whatever is not seen().
Sight Sight::ofRunningScene() {
  Sight sight;
  Director& director = Director::instance();
  sight.transitioning_ = director.isTransitioning();
  Scene* scene = director.runningScene();
  if (!scene) return sight;
  if (!scene->children().empty()) sight.screen_ = scene->children().front()->className();
  sight.add(*scene, true, 1.0f);
  return sight;
}

void Sight::add(const Node& node, bool visible, float opacity) {
  Size size = node.contentSize();
  Thing thing;
  thing.className = node.className();
  thing.image = node.imageName();
  thing.text = node.text();
  thing.box = node.nodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
  thing.visible = visible && node.isVisible();
  float shown = opacity * (static_cast<float>(node.opacity()) / 255.0f);
  // Adding 0.5 rounds to nearest: a node at 128 under a cascading parent at 128 gives 64.25,
  // stored as 64.
  thing.opacity = static_cast<uint8_t>(shown * 255.0f + 0.5f);
  thing.actions = node.numberOfRunningActions();
  things_.push_back(thing);
  // What a node hands down to its children: its own opacity only if it cascades.
  float handed = node.isCascadeOpacityEnabled() ? shown : opacity;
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
  // Of several matches the last one walked wins.
  return found.back();
}

bool Sight::hasClass(const std::string& className) const {
  return !all([&](const Thing& t) { return t.className == className; }).empty();
}

}  // namespace rex::autoplay
