// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rex {

class Texture2D;

// Position in design points (world space); u, v normalised, v = 0 at the image's top row;
// colour straight (not premultiplied), alpha already multiplied by the node's opacity.
struct Vertex {
  float x, y, u, v;
  uint8_t r, g, b, a;
};

struct Quad {
  Vertex bl, br, tl, tr;
};

// One step of a frame. Quads: `count` quads from `first` with one texture (null: solid colour).
// BeginOffscreen / EndOffscreen bracket a section drawn into a frame-sized target that is then
// composited over what is below with `opacity`.
struct DrawCommand {
  enum class Kind { Quads, BeginOffscreen, EndOffscreen };
  Kind kind = Kind::Quads;
  Texture2D* texture = nullptr;
  size_t first = 0;
  size_t count = 0;
  uint8_t opacity = 255;
};

// What the scene graph draws in one frame, in z-order. Textures are not retained: the nodes that
// add them keep them alive until the list is drawn, in the same frame.
class DrawList {
 public:
  // Forgets every quad and command (keeps the memory for the next frame).
  void clear();
  // Appends a quad; joins the previous command when that draws the same texture.
  void addQuad(Texture2D* texture, const Quad& quad);
  // Sections nest. An empty section is dropped; an unmatched end is an assert in the log.
  void beginOffscreen();
  void endOffscreen(uint8_t opacity);

  // Draw calls the list costs: one per same-texture run, one per composited section.
  size_t drawCallCount() const;
  size_t quadCount() const { return quads_.size(); }
  // Sections begun and not yet ended.
  int openOffscreenSections() const { return depth_; }

  const std::vector<Quad>& quads() const { return quads_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }

 private:
  std::vector<Quad> quads_;
  std::vector<DrawCommand> commands_;
  int depth_ = 0;
};

}  // namespace rex
