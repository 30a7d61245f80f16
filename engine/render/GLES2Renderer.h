// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include "render/Renderer.h"
#include "render/SectionSignature.h"

namespace rex {

class Texture2D;

// OpenGL ES 2.0 renderer: one batched textured-quad pipeline (straight-alpha blending,
// per-vertex colour, a 1x1 white texture for solid quads), a draw call per same-texture run,
// frame-sized render targets for off-screen sections. Needs a current GLES2 context when
// created, drawing and destroyed; it draws into whatever framebuffer is bound at beginFrame.
// Textures are uploaded on first draw; a texture destroyed hands its GL texture back, and the
// renderer deletes it at the next beginFrame or with itself.
// Each off-screen section of a frame (the first, the second ...) keeps its target between frames
// with what it drew there: a section drawing the same as last time is composited again without
// drawing it (a cross-fade's outgoing scene standing still costs one quad), and one where only
// some quads moved or changed is drawn again only where they were and are. A section is cleared,
// drawn and composited only within the pixels its quads touch.
class GLES2Renderer : public Renderer {
 public:
  GLES2Renderer();
  ~GLES2Renderer() override;
  GLES2Renderer(const GLES2Renderer&) = delete;
  GLES2Renderer& operator=(const GLES2Renderer&) = delete;

  // Null + a log line when the pipeline cannot be built (no context, shaders refused).
  static std::unique_ptr<GLES2Renderer> create();
  // False when construction failed; such a renderer draws nothing.
  bool isReady() const { return program_ != 0; }

  void beginFrame(int framebufferWidth, int framebufferHeight, Rect visibleRectInPoints) override;
  void draw(const DrawList& list) override;
  void endFrame() override;
  bool readPixels(std::vector<uint8_t>& rgba, int& w, int& h) override;
  void finish() override;
  size_t drawCalls() const override { return drawCalls_; }

  // GL textures currently held for live textures.
  size_t textureCount() const;

  // Both on by default; off, every section is drawn anew / over the whole frame (for comparing).
  void setKeepSections(bool keep) { keepSections_ = keep; }
  void setClipSections(bool clip) { clipSections_ = clip; }
  // Since beginFrame: sections composited from what their target kept, sections drawn again
  // only where some of their quads changed.
  size_t sectionsKept() const { return sectionsKept_; }
  size_t sectionsPartlyDrawn() const { return sectionsPartlyDrawn_; }

 private:
  struct TextureStore;
  struct GLTextureHandle;
  // Framebuffer pixels [x0, x1) x [y0, y1), rows counted from the bottom.
  struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    bool contains(const PixelRect& r) const {
      return r.x0 >= x0 && r.y0 >= y0 && r.x1 <= x1 && r.y1 <= y1;
    }
  };
  // A section's off-screen target and what it holds: the pixels drawn for `drawn`, within
  // `valid` (outside it, whatever was there before).
  struct RenderTarget {
    unsigned fbo = 0, texture = 0;
    int w = 0, h = 0;
    SectionSignature drawn;
    PixelRect valid;
  };
  // An off-screen section of the list being drawn, in the order the sections begin.
  struct Section {
    size_t begin = 0;  // its BeginOffscreen
    size_t end = 0;    // its EndOffscreen, or the list's size when it is left open
    PixelRect pixels;  // what its quads may touch
    PixelRect redraw;  // what is drawn anew into its target this frame
    uint8_t opacity = 255;
  };
  enum class Blend { Straight, Premultiplied };

  bool buildPipeline();
  void bindPipeline();
  void releaseDeadTextures();
  // Uploads what the list needs, as far as the frame's budget goes; false when a picture is
  // missing (still decoding, or over the budget) for this frame.
  bool prepareTextures(const DrawList& list);
  bool prepare(Texture2D& texture);
  // Clears the frame unless the list's first command paints every pixel of it opaque.
  void clearIfPending(const DrawList& list);
  // The command paints only fully opaque pixels (no blending needed).
  bool drawsOpaque(const DrawList& list, const DrawCommand& command) const;
  // The command at that index paints the whole visible rectangle opaque.
  bool coversFrame(const DrawList& list, size_t command) const;
  void setBlending(bool on);
  // The texture's GPU copy when this renderer made it; null when it has none here yet.
  GLTextureHandle* ownCopy(Texture2D& texture) const;
  // The GL texture to draw with: 0 for a picture not ready this frame.
  unsigned textureFor(Texture2D* texture) const;
  unsigned upload(Texture2D& texture);
  void bindTexture(unsigned name);
  void setBlend(Blend blend);
  void bindFramebuffer(unsigned fbo);
  void drawQuads(size_t firstQuad, size_t count);
  // Finds the list's sections and the quads that composite them.
  void findSections(const DrawList& list);
  PixelRect pixelsTouched(const DrawList& list, size_t begin, size_t end) const;
  // The pixels around that rectangle in points, within the frame.
  PixelRect pixelsAround(float x0, float y0, float x1, float y1) const;
  // Binds the section's target, scissored and cleared where it is to be drawn again, and true;
  // false when nothing of it is to be drawn (it touches no pixel, or its target holds it).
  bool beginSection(const DrawList& list, size_t section);
  // Composites the section's target over what is bound (the frame or the enclosing section).
  void compositeSection(size_t section);
  // Draws only within r from now on (null: anywhere).
  void scissorTo(const PixelRect* r);
  RenderTarget& targetAt(size_t index);
  Quad compositeQuad(const PixelRect& r, uint8_t opacity) const;
  uint64_t textureId(Texture2D* texture) const;

  std::shared_ptr<TextureStore> store_;
  unsigned program_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  unsigned white_ = 0;
  int transformLocation_ = -1;
  int samplerLocation_ = -1;

  // The frame.
  int width_ = 0, height_ = 0;
  Rect visible_;
  unsigned frameFbo_ = 0;  // the framebuffer bound at beginFrame
  bool inFrame_ = false;
  bool frameDone_ = false;
  bool clearPending_ = false;  // the frame is cleared when its first draw begins
  int heldFrames_ = 0;         // frames held in a row
  size_t uploadedBytes_ = 0;   // this frame
  size_t drawCalls_ = 0;
  bool keepSections_ = true;
  bool clipSections_ = true;
  size_t sectionsKept_ = 0;
  size_t sectionsPartlyDrawn_ = 0;
  size_t sectionsBefore_ = 0;          // sections drawn by earlier lists of this frame
  std::vector<RenderTarget> targets_;  // one per section of a frame, kept between frames
  std::vector<Section> sections_;      // of the list being drawn
  std::vector<Quad> composites_;       // one per section of the list being drawn
  size_t firstComposite_ = 0;          // where they start in the vertex buffer
  SectionSignature scratch_;           // what the section being begun draws

  // Bound state, so that repeated binds are skipped.
  unsigned boundTexture_ = 0;
  unsigned boundFbo_ = 0;
  Blend blend_ = Blend::Straight;
  bool blending_ = true;
  bool scissoring_ = false;
};

}  // namespace rex
