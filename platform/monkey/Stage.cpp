// SPDX-License-Identifier: MIT
#include "monkey/Stage.h"

#include "ParentGate.h"
#include "core/Application.h"
#include "core/Director.h"
#include "debug/NodeTree.h"
#include "scene/Node.h"

namespace rex::monkey {

namespace {
// Flattens the running scene into a list of visible nodes with their world boxes, which the
// lookups then search by image or by text. A hidden node ends the recursion and so hides its whole
// subtree, while a node without area is left out but its children are still visited. The entries
// hold raw node pointers, so a list must be taken anew once a frame has run.
void collect(Node& node, std::vector<Target>& out) {
  if (!node.isVisible()) return;
  Rect box = worldBox(node);
  if (box.size.width > 0 && box.size.height > 0)
    out.push_back({box, node.className(), node.imageName(), node.text(), &node});
  forEachNodeOnStage(node, [&](Node& child) { collect(child, out); });
}
}  // namespace

Rect visibleArea() {
  const Director& director = Director::instance();
  return Rect(director.visibleOrigin(), director.visibleSize());
}

Rect worldBox(const Node& node) {
  Size size = node.contentSize();
  return node.nodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
}

std::vector<Target> targets() {
  std::vector<Target> out;
  if (Scene* scene = Director::instance().runningScene()) collect(*scene, out);
  return out;
}

const Target* findImage(const std::vector<Target>& all, const std::string& image) {
  for (const Target& t : all)
    if (t.image == image) return &t;
  return nullptr;
}

int gateAnswer(const std::vector<Target>& all) {
  const std::string language = Application::instance().currentLanguageCode();
  for (const Target& t : all) {
    if (t.text.empty()) continue;
    // The words are not parsed: the question is built again for each pair of numbers and compared
    // whole, so a text matching the pair 3 and 4 would return 7.
    for (int a = ParentGate::kSmallest; a <= ParentGate::kLargest; ++a)
      for (int b = ParentGate::kSmallest; b <= ParentGate::kLargest; ++b)
        if (t.text == ParentGate::question(language, a, b)) return a + b;
  }
  return 0;
}

std::optional<Vec2> gateKey(const std::vector<Target>& all, char digit) {
  // A digit may also stand elsewhere on the screen, so the text counts only when its parent is a
  // key. The point returned is the centre of the digit's own box.
  for (const Target& t : all)
    if (t.text == std::string(1, digit) && t.node->parent() &&
        t.node->parent()->imageName() == "gate key")
      return Vec2(t.box.midX(), t.box.midY());
  return std::nullopt;
}

}  // namespace rex::monkey
