// SPDX-License-Identifier: MIT
#include "render/DrawList.h"

#include "base/Log.h"

namespace rex {

void DrawList::clear() {
  quads_.clear();
  commands_.clear();
  depth_ = 0;
}

void DrawList::addQuad(Texture2D* texture, const Quad& quad) {
  if (!commands_.empty()) {
    DrawCommand& last = commands_.back();
    if (last.kind == DrawCommand::Kind::Quads && last.texture == texture) {
      ++last.count;
      quads_.push_back(quad);
      return;
    }
  }
  // Read before the push, quads_.size() is the new quad's own index. Two quads of one texture,
  // then one of another, give runs with first 0, count 2 and first 2, count 1.
  commands_.push_back({DrawCommand::Kind::Quads, texture, quads_.size(), 1, 255});
  quads_.push_back(quad);
}

void DrawList::beginOffscreen() {
  commands_.push_back({DrawCommand::Kind::BeginOffscreen});
  ++depth_;
}

void DrawList::endOffscreen(uint8_t opacity) {
  if (depth_ == 0) {
    logAssert("DrawList::endOffscreen without beginOffscreen");
    return;
  }
  --depth_;
  // A depth above zero before the decrement means a BeginOffscreen is still in the list, so back()
  // has an element. Popping it also lets quads on either side of the empty section join one run.
  if (commands_.back().kind == DrawCommand::Kind::BeginOffscreen) {
    commands_.pop_back();  // nothing was drawn: nothing to composite
    return;
  }
  DrawCommand end{DrawCommand::Kind::EndOffscreen};
  end.opacity = opacity;
  commands_.push_back(end);
}

size_t DrawList::drawCallCount() const {
  size_t n = 0;
  for (auto& c : commands_)
    if (c.kind != DrawCommand::Kind::BeginOffscreen) ++n;
  return n;
}

}  // namespace rex
