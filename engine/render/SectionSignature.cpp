// SPDX-License-Identifier: MIT
#include "render/SectionSignature.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rex {

// Records what an off-screen section draws and compares two such recordings. capture() stores one
// step per command after the opening one and copies the quads of its quad commands end to end in
// the same order, so the steps' counts tell which quads belong to which step. operator== asks
// whether two recordings match, while changedSince() bounds the quads that differ; both rely on
// that order.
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

// A signature never captured, or forgotten, does not even equal itself, so it cannot pass for an
// unchanged section.
bool SectionSignature::operator==(const SectionSignature& other) const {
  // Quads compare as bytes: a vertex has no padding, and a float that differs only in its bits
  // (0 and -0) costs a redraw, never a wrong picture.
  return valid_ && other.valid_ && width_ == other.width_ && height_ == other.height_ &&
         visible_ == other.visible_ && steps_ == other.steps_ &&
         quads_.size() == other.quads_.size() &&
         (quads_.empty() ||
          std::memcmp(quads_.data(), other.quads_.data(), quads_.size() * sizeof(Quad)) == 0);
}

bool SectionSignature::changedSince(const SectionSignature& before, Rect* changed) const {
  if (!valid_ || !before.valid_ || width_ != before.width_ || height_ != before.height_ ||
      !(visible_ == before.visible_) || steps_.size() != before.steps_.size())
    return false;
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  bool finite = true;
  auto add = [&](const Quad& q) {
    for (const Vertex& v : {q.bl, q.br, q.tl, q.tr}) {
      finite = finite && std::isfinite(v.x) && std::isfinite(v.y);
      x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
      y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
  };
  // Runs on across the steps. Kind and count are checked before a step's quads are read, which
  // keeps this index on corresponding quads in both vectors.
  size_t quad = 0;
  for (size_t i = 0; i < steps_.size(); ++i) {
    const Step &now = steps_[i], &then = before.steps_[i];
    if (now.kind != DrawCommand::Kind::Quads || then.kind != now.kind || then.count != now.count)
      return false;
    for (size_t n = 0; n < now.count; ++n, ++quad) {
      const Quad &a = quads_[quad], &b = before.quads_[quad];
      if (now.texture == then.texture && std::memcmp(&a, &b, sizeof(Quad)) == 0) continue;
      // The old and the new place both count: a quad moved from x 0..10 to x 30..40 gives x 0 and
      // width 40.
      add(a);
      add(b);
    }
  }
  // If no quad changed, the bounds are still inverted (x0 infinite, x1 minus infinity), so the
  // result is false and *changed is left alone.
  if (!finite || x0 > x1) return false;
  *changed = Rect(x0, y0, x1 - x0, y1 - y0);
  return true;
}

}  // namespace rex
