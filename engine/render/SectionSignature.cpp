// SPDX-License-Identifier: MIT
#include "render/SectionSignature.h"

#include <cstring>

namespace rex {

void SectionSignature::capture(const DrawList& list, size_t begin, size_t end, int framebufferWidth,
                               int framebufferHeight, Rect visible, const TextureId& textureId) {
  valid_ = true;
  width_ = framebufferWidth;
  height_ = framebufferHeight;
  visible_ = visible;
  steps_.clear();
  quads_.clear();
  const auto& commands = list.commands();
  const auto& quads = list.quads();
  for (size_t i = begin + 1; i < end && i < commands.size(); ++i) {
    const DrawCommand& c = commands[i];
    Step step{c.kind, 0, c.count, c.opacity};
    if (c.kind == DrawCommand::Kind::Quads) {
      step.texture = textureId(c.texture);
      quads_.insert(quads_.end(), quads.begin() + ptrdiff_t(c.first),
                    quads.begin() + ptrdiff_t(c.first + c.count));
    }
    steps_.push_back(step);
  }
}

void SectionSignature::forget() {
  valid_ = false;
  steps_.clear();
  quads_.clear();
}

bool SectionSignature::operator==(const SectionSignature& other) const {
  // Quads compare as bytes: a vertex has no padding, and a float that differs only in its bits
  // (0 and -0) costs a redraw, never a wrong picture.
  return valid_ && other.valid_ && width_ == other.width_ && height_ == other.height_ &&
         visible_ == other.visible_ && steps_ == other.steps_ &&
         quads_.size() == other.quads_.size() &&
         (quads_.empty() ||
          std::memcmp(quads_.data(), other.quads_.data(), quads_.size() * sizeof(Quad)) == 0);
}

}  // namespace rex
