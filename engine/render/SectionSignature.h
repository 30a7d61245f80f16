// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/Geometry.h"
#include "render/DrawList.h"

namespace rex {

// Everything that decides the pixels an off-screen section leaves in its target: its commands
// and quads (nested sections included), the frame's size and visible rectangle, and each texture
// as the GPU copy it draws. A GPU copy is named by a number no later copy reuses, so a texture
// uploaded again, or destroyed and another made at its address, never matches; a picture not
// ready is named 0 and matches nothing once it has landed. Equal signatures draw equal pixels.
class SectionSignature {
 public:
  // The number of the GPU copy a texture draws with (0: nothing drawn this frame).
  using TextureId = std::function<uint64_t(Texture2D*)>;

  // What commands (begin, end) of the list draw: the commands between a BeginOffscreen and its
  // EndOffscreen (or the list's end when the section is left open).
  void capture(const DrawList& list, size_t begin, size_t end, int framebufferWidth,
               int framebufferHeight, Rect visible, const TextureId& textureId);
  // Matches nothing until captured again.
  void forget();
  bool operator==(const SectionSignature& other) const;
  // Where the pixels drawn now may differ from those drawn for `before`, in points: the bounds of
  // every quad that changed, where it was and where it is now (all that is ever drawn again,
  // given every other quad stays as and where it was). False when they differ in more than
  // quads (the frame, the commands, a texture of a whole run is another one counts as quads) or
  // hold a nested section: then all of it is to be drawn again.
  bool changedSince(const SectionSignature& before, Rect* changed) const;

 private:
  struct Step {
    DrawCommand::Kind kind;
    uint64_t texture;
    size_t count;
    uint8_t opacity;
    bool operator==(const Step&) const = default;
  };

  bool valid_ = false;
  int width_ = 0, height_ = 0;
  Rect visible_;
  std::vector<Step> steps_;
  std::vector<Quad> quads_;
};

}  // namespace rex
