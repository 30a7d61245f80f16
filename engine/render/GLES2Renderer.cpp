// SPDX-License-Identifier: MIT
#include "render/GLES2Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <unordered_set>

#include "base/Log.h"
#include "render/GLCheck.h"
#include "render/Texture2D.h"

namespace rex {

namespace {

// 16-bit indices address 65536 vertices: 16384 quads per draw call at most.
constexpr size_t kMaxQuadsPerCall = 16384;
constexpr unsigned kNoTexture = ~0u;  // forces the next bind after state may have changed
constexpr GLuint kPositionAttrib = 0, kTexCoordAttrib = 1, kColorAttrib = 2;
// Bytes of pictures one frame uploads while it does not wait for textures (one is always taken):
// a full-screen picture and then some, a couple of milliseconds even on a software renderer.
constexpr size_t kUploadBytesPerFrame = size_t(8) << 20;
// A frame missing a picture is held at most this many frames in a row, then drawn without it.
constexpr int kMostHeldFrames = 10;
// The white texture's number; GPU copies of pictures are numbered from 2 on.
constexpr uint64_t kWhiteId = 1;
// One counter serves all renderers, so two of them never hand out the same number. 0 stays free
// for "no copy here yet" and 1 for the white texture.
std::atomic<uint64_t> nextUploadId{kWhiteId + 1};

// Quads are copied to the vertex buffer byte for byte and drawQuads steps through them by
// sizeof(Vertex), so padding must not creep in: four floats and four colour bytes make 20, a quad
// 80.
static_assert(sizeof(Vertex) == 20 && sizeof(Quad) == 4 * sizeof(Vertex));

const char* kVertexShader = R"(#version 100
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_transform;  // xy: points to clip scale, zw: offset
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
  gl_Position = vec4(a_position * u_transform.xy + u_transform.zw, 0.0, 1.0);
  v_texCoord = a_texCoord;
  v_color = a_color;
}
)";

// GLES2 gives fragment shaders no default float precision and makes highp optional, hence the
// switch. Solid quads use the same program: the white texture samples as 1, which leaves the
// vertex colour.
const char* kFragmentShader = R"(#version 100
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Returns 0 after logging the compiler's message; on success the caller owns the shader and must
// delete it.
GLuint compile(GLenum type, const char* source) {
  GLuint shader = glCreateShader(type);
  REX_GL_CHECK("glCreateShader");
  if (!shader) return 0;
  REX_GL(glShaderSource(shader, 1, &source, nullptr));
  REX_GL(glCompileShader(shader));
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    glGetShaderInfoLog(shader, sizeof info, nullptr, info);
    log("RENDER: the %s shader does not compile: %s",
        type == GL_VERTEX_SHADER ? "vertex" : "fragment", info);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Leaves the new texture bound without telling boundTexture_, so a caller inside a frame has to
// record the name itself. Null pixels reserve storage with undefined content, which is how render
// targets are made.
GLuint newTexture(int w, int h, const void* pixels, GLint filter) {
  GLuint name = 0;
  REX_GL(glGenTextures(1, &name));
  REX_GL(glBindTexture(GL_TEXTURE_2D, name));
  REX_GL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter));
  REX_GL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter));
  // Textures of any size must clamp and skip mipmaps in GLES2.
  REX_GL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE));
  REX_GL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE));
  REX_GL(glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels));
  return name;
}

// Turns a capability on or off unless `state` says it is so already.
void enable(GLenum capability, bool on, bool& state) {
  if (on == state) return;
  if (on)
    REX_GL(glEnable(capability));
  else
    REX_GL(glDisable(capability));
  state = on;
}

}  // namespace

// The GL textures one renderer made, shared with the handles it gave to textures so that a
// texture dying after its renderer does not touch it.
struct GLES2Renderer::TextureStore {
  std::unordered_set<GLuint> live;
  std::vector<GLuint> dead;  // handed back, deleted at the next beginFrame
};

struct GLES2Renderer::GLTextureHandle : Texture2D::GpuHandle {
  GLTextureHandle(GLuint n, const std::shared_ptr<TextureStore>& s)
      : name(n), id(nextUploadId++), store(s) {}
  // Makes no GL call, since a texture may die at a moment when no context is current. The name
  // only moves from live to dead, and if the renderer is gone the lock fails and nothing happens.
  ~GLTextureHandle() override {
    if (auto s = store.lock()) {
      s->live.erase(name);
      s->dead.push_back(name);
    }
  }
  GLuint name;
  uint64_t id;  // unlike GL names, never given to another copy
  std::weak_ptr<TextureStore> store;
};

GLES2Renderer::GLES2Renderer() : store_(std::make_shared<TextureStore>()) {
  if (!buildPipeline()) log("RENDER: the GLES2 pipeline cannot be built; nothing will be drawn");
  GLint maxSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
  // Images must fit the smaller of what this GPU draws and what any phone draws.
  Texture2D::setMaxSide(std::min<int>(maxSide, Texture2D::maxSide()));
}

std::unique_ptr<GLES2Renderer> GLES2Renderer::create() {
  auto renderer = std::make_unique<GLES2Renderer>();
  if (!renderer->isReady()) return nullptr;
  return renderer;
}

// Sets program_ only once linking has succeeded, which is what isReady() tests; the failing paths
// delete what they made and leave it 0.
bool GLES2Renderer::buildPipeline() {
  GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
  GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, kFragmentShader) : 0;
  if (!fs) {
    if (vs) glDeleteShader(vs);
    return false;
  }
  GLuint program = glCreateProgram();
  REX_GL(glAttachShader(program, vs));
  REX_GL(glAttachShader(program, fs));
  // Locations take effect at link time, so they must be bound before glLinkProgram. bindPipeline
  // and drawQuads rely on these fixed numbers.
  REX_GL(glBindAttribLocation(program, kPositionAttrib, "a_position"));
  REX_GL(glBindAttribLocation(program, kTexCoordAttrib, "a_texCoord"));
  REX_GL(glBindAttribLocation(program, kColorAttrib, "a_color"));
  REX_GL(glLinkProgram(program));
  // The program keeps attached shaders alive, so deleting them here only marks them to go when the
  // program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    glGetProgramInfoLog(program, sizeof info, nullptr, info);
    log("RENDER: the shaders do not link: %s", info);
    glDeleteProgram(program);
    return false;
  }
  program_ = program;
  transformLocation_ = glGetUniformLocation(program, "u_transform");
  samplerLocation_ = glGetUniformLocation(program, "u_texture");

  std::vector<GLushort> indices(kMaxQuadsPerCall * 6);
  for (size_t q = 0; q < kMaxQuadsPerCall; ++q) {
    // Corners bl, br, tl, tr: two triangles bl-br-tl and tl-br-tr.
    GLushort v = GLushort(q * 4);
    // Quad 1 gets indices 4, 5, 6, 6, 5, 7. The last quad, 16383, starts at vertex 65532 and ends
    // at 65535, the largest value a GLushort holds.
    GLushort quad[6] = {
        v, GLushort(v + 1), GLushort(v + 2), GLushort(v + 2), GLushort(v + 1), GLushort(v + 3)};
    std::copy(quad, quad + 6, indices.begin() + q * 6);
  }
  REX_GL(glGenBuffers(1, &indexBuffer_));
  REX_GL(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_));
  REX_GL(glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(),
                      GL_STATIC_DRAW));
  REX_GL(glGenBuffers(1, &vertexBuffer_));

  const uint8_t white[4] = {255, 255, 255, 255};
  white_ = newTexture(1, 1, white, GL_NEAREST);
  return true;
}

GLES2Renderer::~GLES2Renderer() {
  releaseDeadTextures();
  for (GLuint name : store_->live) glDeleteTextures(1, &name);
  store_.reset();  // handles still held by textures now let go without touching GL
  for (auto& t : targets_) {
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.texture);
  }
  if (white_) glDeleteTextures(1, &white_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
  if (program_) glDeleteProgram(program_);
}

size_t GLES2Renderer::textureCount() const {
  return store_->live.size();
}

void GLES2Renderer::releaseDeadTextures() {
  if (store_->dead.empty()) return;
  REX_GL(glDeleteTextures(GLsizei(store_->dead.size()), store_->dead.data()));
  store_->dead.clear();
}

// Whoever else shares the context may have changed any of this between frames.
void GLES2Renderer::bindPipeline() {
  REX_GL(glUseProgram(program_));
  REX_GL(glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_));
  REX_GL(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_));
  REX_GL(glEnableVertexAttribArray(kPositionAttrib));
  REX_GL(glEnableVertexAttribArray(kTexCoordAttrib));
  REX_GL(glEnableVertexAttribArray(kColorAttrib));
  REX_GL(glDisable(GL_DEPTH_TEST));
  REX_GL(glDisable(GL_CULL_FACE));
  REX_GL(glDisable(GL_SCISSOR_TEST));
  scissoring_ = false;
  REX_GL(glEnable(GL_BLEND));
  blending_ = true;
  // Alpha uses GL_ONE as its source factor so that a target's alpha adds up as coverage.
  // Half-opaque over half-opaque gives 0.5 + 0.5 * 0.5 = 0.75; with GL_SRC_ALPHA it would be 0.5,
  // and the section would composite too thin.
  REX_GL(glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA));
  blend_ = Blend::Straight;
  REX_GL(glActiveTexture(GL_TEXTURE0));
  REX_GL(glUniform1i(samplerLocation_, 0));
  boundTexture_ = kNoTexture;
}

// Opens a frame: remembers the bound framebuffer as the place to draw, resets the per-frame
// counters and puts GL into the state the cached members describe. An early return leaves inFrame_
// unset, so after a finished frame draw() refuses to run.
void GLES2Renderer::beginFrame(int framebufferWidth, int framebufferHeight, Rect visible) {
  if (!isReady()) return;
  if (framebufferWidth <= 0 || framebufferHeight <= 0) {
    logAssert("GLES2Renderer::beginFrame with an empty framebuffer");
    return;
  }
  if (visible.size.width <= 0 || visible.size.height <= 0) {
    logAssert("GLES2Renderer::beginFrame with an empty visible rectangle");
    // Falls back to one point per pixel, which also keeps the divisions by the visible size below
    // from dividing by zero.
    visible = Rect(0, 0, float(framebufferWidth), float(framebufferHeight));
  }
  GLint fbo = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
  frameFbo_ = boundFbo_ = GLuint(fbo);
  width_ = framebufferWidth;
  height_ = framebufferHeight;
  visible_ = visible;
  // Must come before bindPipeline: GL may reuse a deleted name for a new texture, and bindPipeline
  // resets boundTexture_ so that a stale match cannot skip a bind.
  releaseDeadTextures();
  bindPipeline();
  // Maps the visible rectangle to clip space -1..1. With minX 100 and width 400, sx is 0.005 and
  // the offset -1.5, so x = 100 lands on -1 and x = 500 on 1. The uniform goes to the program
  // bindPipeline has just put in use.
  float sx = 2.0f / visible.size.width, sy = 2.0f / visible.size.height;
  REX_GL(glUniform4f(transformLocation_, sx, sy, -1.0f - visible.minX() * sx,
                     -1.0f - visible.minY() * sy));
  REX_GL(glViewport(0, 0, width_, height_));
  clearPending_ = true;
  frameHeld_ = false;
  uploadedBytes_ = 0;
  drawCalls_ = 0;
  sectionsKept_ = 0;
  sectionsPartlyDrawn_ = 0;
  sectionsBefore_ = 0;
  inFrame_ = true;
  frameDone_ = false;
}

void GLES2Renderer::clearIfPending(const DrawList& list) {
  if (!clearPending_) return;
  clearPending_ = false;
  if (coversFrame(list, 0)) return;  // a full-screen opaque picture paints every pixel anyway
  REX_GL(glClearColor(clearColor_.r / 255.0f, clearColor_.g / 255.0f, clearColor_.b / 255.0f,
                      clearColor_.a / 255.0f));
  REX_GL(glClear(GL_COLOR_BUFFER_BIT));
}

// Goes through the whole list even after a miss, so that as many pictures as the budget allows are
// uploaded now and fewer are missing next frame.
bool GLES2Renderer::prepareTextures(const DrawList& list) {
  bool complete = true;
  for (auto& c : list.commands())
    if (c.kind == DrawCommand::Kind::Quads && c.texture && !prepare(*c.texture)) complete = false;
  return complete;
}

bool GLES2Renderer::prepare(Texture2D& texture) {
  if (ownCopy(texture)) return true;
  if (!waitForTextures_) {
    if (texture.decodePending()) return false;
    size_t bytes = texture.imageBytes();
    // The first upload passes whatever its size, or a picture larger than the budget could never
    // be drawn. After 6 MiB a 3 MiB picture has to wait, while a 2 MiB one still fits exactly.
    if (uploadedBytes_ > 0 && uploadedBytes_ + bytes > kUploadBytesPerFrame) return false;
  }
  uploadedBytes_ += texture.imageBytes();
  upload(texture);
  return true;
}

// Draws one list in a fixed order: upload textures, clear if the frame still needs it, find the
// sections, fill the vertex buffer, then walk the commands. Signatures and opacity tests ask for
// GPU copies, so textures must be prepared before the rest.
void GLES2Renderer::draw(const DrawList& list) {
  if (!inFrame_) {
    if (isReady()) logAssert("GLES2Renderer::draw outside beginFrame/endFrame");
    return;
  }
  if (frameHeld_) return;
  // prepareTextures stands first in the condition so that uploads go on while frames are held. A
  // held list returns before any clear or draw and leaves the framebuffer as it was; frameHeld_
  // makes later lists of the frame return too.
  if (!prepareTextures(list) && mayHoldFrames_ && heldFrames_ < kMostHeldFrames) {
    ++heldFrames_;
    frameHeld_ = true;
    return;
  }
  heldFrames_ = 0;
  clearIfPending(list);
  findSections(list);
  // Every quad of the list and one per section go up in one buffer.
  const auto& quads = list.quads();
  size_t total = quads.size() + composites_.size();
  if (total == 0) return;
  firstComposite_ = quads.size();
  // Null data gives the buffer fresh storage, so the driver need not wait for draws still reading
  // the previous contents. Quads are then written first and the composite quads behind them, from
  // firstComposite_ on.
  REX_GL(glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(total * sizeof(Quad)), nullptr, GL_STREAM_DRAW));
  if (!quads.empty())
    REX_GL(
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(quads.size() * sizeof(Quad)), quads.data()));
  if (!composites_.empty())
    REX_GL(glBufferSubData(GL_ARRAY_BUFFER, GLintptr(quads.size() * sizeof(Quad)),
                           GLsizeiptr(composites_.size() * sizeof(Quad)), composites_.data()));

  std::vector<size_t> open;  // the sections being drawn, innermost last
  // The enclosing section's scissor and target must be back before compositing, because the quad
  // has to land there. The scissor matters when the enclosing section is only partly redrawn:
  // outside its redraw area the nested section is already blended in, and a second pass would make
  // translucent pixels denser.
  auto closeSection = [&] {
    size_t section = open.back();
    open.pop_back();
    scissorTo(open.empty() ? nullptr : &sections_[open.back()].redraw);
    bindFramebuffer(open.empty() ? frameFbo_ : targetAt(sectionsBefore_ + open.back()).fbo);
    compositeSection(section);
  };
  if (list.openOffscreenSections() > 0)
    logAssert("GLES2Renderer::draw: off-screen sections left open");
  const auto& commands = list.commands();
  size_t nextSection = 0;
  for (size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& c = commands[i];
    switch (c.kind) {
      case DrawCommand::Kind::Quads:
        // Name 0 means the picture has no copy on the GPU this frame, so its whole run is left
        // out.
        if (unsigned name = textureFor(c.texture)) {
          setBlending(!drawsOpaque(list, c));
          bindTexture(name);
          drawQuads(c.first, c.count);
        }
        break;
      case DrawCommand::Kind::BeginOffscreen: {
        // Counts BeginOffscreen commands in the order findSections met them, so the number indexes
        // sections_ and composites_, and with sectionsBefore_ added, targets_.
        size_t section = nextSection++;
        if (beginSection(list, section)) {
          open.push_back(section);
          break;
        }
        // Kept (or touching no pixel): composite it as it stands and go on after it, past the
        // sections nested in it.
        if (!sections_[section].pixels.empty()) compositeSection(section);
        // Jumps to the section's EndOffscreen, which the loop's own increment then passes, so
        // closeSection does not run for a section that was never opened. Nested sections still use
        // up their numbers; otherwise later ones would pick up the wrong targets.
        i = sections_[section].end;
        while (nextSection < sections_.size() && sections_[nextSection].begin < i) ++nextSection;
        break;
      }
      case DrawCommand::Kind::EndOffscreen:
        closeSection();
        break;
    }
  }
  while (!open.empty()) closeSection();
  // Lets the next list of this frame continue the numbering, so two lists do not share targets. A
  // section finds its kept content again only while it keeps the same number from frame to frame.
  sectionsBefore_ += sections_.size();
}

// Pairs begins with ends by a stack, then computes each section's pixels and composite quad.
// Sections without pixels get a quad as well, so that composites_ and sections_ share indices.
void GLES2Renderer::findSections(const DrawList& list) {
  sections_.clear();
  composites_.clear();
  std::vector<size_t> open;
  const auto& commands = list.commands();
  for (size_t i = 0; i < commands.size(); ++i) {
    if (commands[i].kind == DrawCommand::Kind::BeginOffscreen) {
      open.push_back(sections_.size());
      sections_.push_back({i, commands.size(), {}, 255});
    } else if (commands[i].kind == DrawCommand::Kind::EndOffscreen && !open.empty()) {
      sections_[open.back()].end = i;
      sections_[open.back()].opacity = commands[i].opacity;
      open.pop_back();
    }
  }
  for (Section& section : sections_) {
    section.pixels = pixelsTouched(list, section.begin, section.end);
    composites_.push_back(compositeQuad(section.pixels, section.opacity));
  }
}

// Bounding box of the quads between the two commands, nested sections included, so an enclosing
// section's box also holds what its nested ones composite into it.
GLES2Renderer::PixelRect GLES2Renderer::pixelsTouched(const DrawList& list, size_t begin,
                                                      size_t end) const {
  const PixelRect frame{0, 0, width_, height_};
  if (!clipSections_) return frame;
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  const auto& commands = list.commands();
  for (size_t i = begin + 1; i < end; ++i) {
    const DrawCommand& c = commands[i];
    if (c.kind != DrawCommand::Kind::Quads) continue;
    const Quad* q = list.quads().data() + c.first;
    for (size_t n = 0; n < c.count; ++n, ++q)
      for (const Vertex& v : {q->bl, q->br, q->tl, q->tr}) {
        // A non-finite corner has no usable bounds, so the section falls back to the whole frame.
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return frame;
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
      }
  }
  // With no quads the bounds are still +infinity and -infinity; the result is an empty rectangle.
  if (x0 > x1) return {};
  return pixelsAround(x0, y0, x1, y1);
}

GLES2Renderer::PixelRect GLES2Renderer::pixelsAround(float x0, float y0, float x1, float y1) const {
  // Whole pixels around every pixel centre the quads may reach, and one more on each side.
  auto pixel = [](float p, float origin, float extent, int pixels, bool up) {
    // With 200 pixels across 100 points from 0, edges at 10.3 and 20 points become 20.6 and 40,
    // and widen to 19 and 41. Clamping turns quads wholly outside the frame into an empty or
    // border-thin rectangle.
    double at = double(p - origin) * pixels / double(extent);
    double edge = up ? std::ceil(at) + 1 : std::floor(at) - 1;
    return int(std::clamp(edge, 0.0, double(pixels)));
  };
  return {pixel(x0, visible_.minX(), visible_.size.width, width_, false),
          pixel(y0, visible_.minY(), visible_.size.height, height_, false),
          pixel(x1, visible_.minX(), visible_.size.width, width_, true),
          pixel(y1, visible_.minY(), visible_.size.height, height_, true)};
}

// Compares what the section is about to draw with what its target holds and picks the smallest
// area to draw again: nothing, the changed part, or all its pixels. On true the target is bound
// and the caller must close the section later; on false it is not to be opened.
bool GLES2Renderer::beginSection(const DrawList& list, size_t section) {
  Section& s = sections_[section];
  if (s.pixels.empty()) return false;
  RenderTarget& target = targetAt(sectionsBefore_ + section);
  s.redraw = s.pixels;
  if (keepSections_) {
    // Pictures enter the signature by textureId, not by GL name, since GL may give a deleted name
    // to a different picture and the old content would then seem to match.
    scratch_.capture(list, s.begin, s.end, width_, height_, visible_,
                     [this](Texture2D* t) { return textureId(t); });
    Rect changed;
    if (scratch_ == target.drawn) {
      // An empty redraw means that the target's content can be composited as it stands.
      s.redraw = {};
    } else if (target.valid.contains(s.pixels) && scratch_.changedSince(target.drawn, &changed)) {
      // Only usable when the target was valid over all the pixels now needed; beyond `valid` lie
      // leftovers from earlier drawing. The area is cut to the section's pixels because nothing
      // outside them is composited.
      PixelRect around =
          pixelsAround(changed.minX(), changed.minY(), changed.maxX(), changed.maxY());
      s.redraw = {std::max(around.x0, s.pixels.x0), std::max(around.y0, s.pixels.y0),
                  std::min(around.x1, s.pixels.x1), std::min(around.y1, s.pixels.y1)};
      if (!s.redraw.empty() && !s.redraw.contains(s.pixels)) ++sectionsPartlyDrawn_;
    }
    // The target takes the new signature and scratch_ gets the old one to overwrite on the next
    // capture. This must follow the comparisons above, which still need the old signature.
    std::swap(scratch_, target.drawn);
    target.valid = s.pixels;
    if (s.redraw.empty()) {
      ++sectionsKept_;
      return false;
    }
  } else {
    // The target is about to be overwritten without a signature, so a later frame with keeping
    // switched on must not take it for a match.
    target.drawn.forget();
  }
  bindFramebuffer(target.fbo);
  // Must be set before the clear: glClear obeys the scissor, so only the part to be redrawn is
  // wiped and the kept pixels around it survive.
  scissorTo(&s.redraw);
  // The section's first picture may paint all of it opaque: then nothing needs clearing.
  if (!coversFrame(list, s.begin + 1)) {
    REX_GL(glClearColor(0, 0, 0, 0));
    REX_GL(glClear(GL_COLOR_BUFFER_BIT));
  }
  return true;
}

// Expects the destination to be bound already, and puts straight blending back for the quads that
// follow. Its targetAt call finds the target beginSection prepared, so it does not create one and
// disturb the framebuffer binding.
void GLES2Renderer::compositeSection(size_t section) {
  setBlending(true);
  setBlend(Blend::Premultiplied);
  bindTexture(targetAt(sectionsBefore_ + section).texture);
  drawQuads(firstComposite_ + section, 1);
  setBlend(Blend::Straight);
}

void GLES2Renderer::scissorTo(const PixelRect* r) {
  // A rectangle as large as the frame needs no scissor and counts as off, like null.
  bool on = r && !(r->x0 == 0 && r->y0 == 0 && r->x1 == width_ && r->y1 == height_);
  if (on) REX_GL(glScissor(r->x0, r->y0, r->x1 - r->x0, r->y1 - r->y0));
  enable(GL_SCISSOR_TEST, on, scissoring_);
}

// Closes the frame with the framebuffer bound at beginFrame bound again. A held frame is not
// cleared, so what was there before stays.
void GLES2Renderer::endFrame() {
  if (!inFrame_) return;
  if (!frameHeld_) clearIfPending({});  // a frame with nothing drawn is still cleared
  bindFramebuffer(frameFbo_);
  inFrame_ = false;
  frameDone_ = true;
}

void GLES2Renderer::finish() {
  if (isReady()) REX_GL(glFinish());
}

bool GLES2Renderer::readPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
  if (!frameDone_ && !inFrame_) return false;
  bindFramebuffer(frameFbo_);
  size_t row = size_t(width_) * 4;
  std::vector<uint8_t> bottomUp(row * size_t(height_));
  REX_GL(glPixelStorei(GL_PACK_ALIGNMENT, 4));
  REX_GL(glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data()));
  rgba.resize(bottomUp.size());
  for (int y = 0; y < height_; ++y)
    std::copy_n(bottomUp.begin() + ptrdiff_t(row * (height_ - 1 - y)), row,
                rgba.begin() + ptrdiff_t(row * y));
  w = width_;
  h = height_;
  return true;
}

// A handle from another renderer counts as none, because its name belongs to that renderer's
// textures. Comparing the stores tells them apart, even when the other renderer is already gone
// and the lock gives null.
GLES2Renderer::GLTextureHandle* GLES2Renderer::ownCopy(Texture2D& texture) const {
  auto* handle = dynamic_cast<GLTextureHandle*>(texture.gpuHandle());
  return handle && handle->store.lock() == store_ ? handle : nullptr;
}

unsigned GLES2Renderer::textureFor(Texture2D* texture) const {
  if (!texture) return white_;
  GLTextureHandle* handle = ownCopy(*texture);
  return handle ? handle->name : 0;
}

unsigned GLES2Renderer::upload(Texture2D& texture) {
  const auto& pixels = texture.pixels();
  GLuint name = newTexture(texture.pixelsWide(), texture.pixelsHigh(), pixels.data(), GL_LINEAR);
  boundTexture_ = name;
  // The GPU has the pixels now; a file-backed texture can decode again if anyone reads them.
  texture.dropDecodedPixels();
  // Entered in the store as well as in the handle, so the destructor can delete the texture even
  // if the Texture2D outlives the renderer.
  store_->live.insert(name);
  texture.setGpuHandle(std::make_unique<GLTextureHandle>(name, store_));
  return name;
}

bool GLES2Renderer::drawsOpaque(const DrawList& list, const DrawCommand& c) const {
  if (c.kind != DrawCommand::Kind::Quads) return false;
  // A picture without a GPU copy is skipped by draw(), so it must not count as opaque; otherwise
  // coversFrame would leave out a clear that is needed.
  if (c.texture && (!c.texture->isOpaque() || !textureFor(c.texture))) return false;
  const Quad* q = list.quads().data() + c.first;
  for (size_t i = 0; i < c.count; ++i, ++q)
    if ((q->bl.a & q->br.a & q->tl.a & q->tr.a) != 255) return false;
  return true;
}

bool GLES2Renderer::coversFrame(const DrawList& list, size_t command) const {
  if (command >= list.commands().size() || !drawsOpaque(list, list.commands()[command]))
    return false;
  const DrawCommand& c = list.commands()[command];
  const Quad* q = list.quads().data() + c.first;
  // One covering quad is enough, since drawsOpaque has vouched for the whole run. The quad must be
  // axis-aligned, because a rotated one can span the same bounds and still miss the corners; min
  // and max let mirrored quads pass.
  for (size_t i = 0; i < c.count; ++i, ++q) {
    bool upright =
        q->bl.x == q->tl.x && q->br.x == q->tr.x && q->bl.y == q->br.y && q->tl.y == q->tr.y;
    if (upright && std::min(q->bl.x, q->br.x) <= visible_.minX() &&
        std::max(q->bl.x, q->br.x) >= visible_.maxX() &&
        std::min(q->bl.y, q->tl.y) <= visible_.minY() &&
        std::max(q->bl.y, q->tl.y) >= visible_.maxY())
      return true;
  }
  return false;
}

void GLES2Renderer::setBlending(bool on) {
  enable(GL_BLEND, on, blending_);
}

void GLES2Renderer::bindTexture(unsigned name) {
  if (name == boundTexture_) return;
  REX_GL(glBindTexture(GL_TEXTURE_2D, name));
  boundTexture_ = name;
}

void GLES2Renderer::setBlend(Blend blend) {
  if (blend == blend_) return;
  // Off-screen targets hold premultiplied colour (drawn with straight alpha over transparent).
  if (blend == Blend::Premultiplied)
    REX_GL(glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA));
  else
    REX_GL(
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA));
  blend_ = blend;
}

void GLES2Renderer::bindFramebuffer(unsigned fbo) {
  if (fbo == boundFbo_) return;
  REX_GL(glBindFramebuffer(GL_FRAMEBUFFER, fbo));
  boundFbo_ = fbo;
}

void GLES2Renderer::drawQuads(size_t firstQuad, size_t count) {
  while (count > 0) {
    // A run of 20000 quads goes out as 16384 and then 3616, the second starting 16384 * 80 =
    // 1310720 bytes into the buffer.
    size_t n = std::min(count, kMaxQuadsPerCall);
    // The attribute pointers move to the run, so every run indexes from vertex 0.
    auto base = reinterpret_cast<const char*>(firstQuad * sizeof(Quad));
    REX_GL(glVertexAttribPointer(kPositionAttrib, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                 base + offsetof(Vertex, x)));
    REX_GL(glVertexAttribPointer(kTexCoordAttrib, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                 base + offsetof(Vertex, u)));
    REX_GL(glVertexAttribPointer(kColorAttrib, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                                 base + offsetof(Vertex, r)));
    REX_GL(glDrawElements(GL_TRIANGLES, GLsizei(n * 6), GL_UNSIGNED_SHORT, nullptr));
    ++drawCalls_;
    firstQuad += n;
    count -= n;
  }
}

// Returns the target for that section number, making it anew when missing or of another size. The
// reference holds only until a call with a higher index grows targets_. Creating one changes the
// bound texture and framebuffer, both recorded here.
GLES2Renderer::RenderTarget& GLES2Renderer::targetAt(size_t index) {
  if (targets_.size() <= index) targets_.resize(index + 1);
  RenderTarget& t = targets_[index];
  if (t.fbo && t.w == width_ && t.h == height_) return t;
  // A new texture holds none of the old drawing, so signature and valid area go first; otherwise
  // an unchanged section would composite undefined pixels.
  t.drawn.forget();
  t.valid = {};
  if (t.fbo) {
    REX_GL(glDeleteFramebuffers(1, &t.fbo));
    REX_GL(glDeleteTextures(1, &t.texture));
  }
  t.texture = newTexture(width_, height_, nullptr, GL_NEAREST);
  boundTexture_ = t.texture;
  REX_GL(glGenFramebuffers(1, &t.fbo));
  REX_GL(glBindFramebuffer(GL_FRAMEBUFFER, t.fbo));
  boundFbo_ = t.fbo;
  REX_GL(glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0));
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    log("RENDER: the %dx%d off-screen target is incomplete", width_, height_);
  t.w = width_;
  t.h = height_;
  return t;
}

// Those pixels of the frame, showing the same pixels of a render target (GL rows: v = 0 at the
// bottom). The edges lie on pixel edges, so every pixel inside samples its own texel.
Quad GLES2Renderer::compositeQuad(const PixelRect& r, uint8_t opacity) const {
  auto at = [](int px, int pixels, float origin, float extent) {
    if (px == pixels) return std::pair(origin + extent, 1.0f);  // exactly the frame's edge
    return std::pair(origin + float(double(px) * extent / pixels), float(double(px) / pixels));
  };
  auto [x0, u0] = at(r.x0, width_, visible_.minX(), visible_.size.width);
  auto [x1, u1] = at(r.x1, width_, visible_.minX(), visible_.size.width);
  auto [y0, v0] = at(r.y0, height_, visible_.minY(), visible_.size.height);
  auto [y1, v1] = at(r.y1, height_, visible_.minY(), visible_.size.height);
  uint8_t o = opacity;
  // Opacity fills all four channels because the target holds premultiplied colour: at 128, colour
  // and alpha both shrink to about half. Scaling alpha alone would leave the colour too bright.
  return {{x0, y0, u0, v0, o, o, o, o},
          {x1, y0, u1, v0, o, o, o, o},
          {x0, y1, u0, v1, o, o, o, o},
          {x1, y1, u1, v1, o, o, o, o}};
}

uint64_t GLES2Renderer::textureId(Texture2D* texture) const {
  if (!texture) return kWhiteId;
  GLTextureHandle* handle = ownCopy(*texture);
  // 0 marks a picture not uploaded yet. Once it arrives the number changes, so a section drawn
  // without it no longer matches its signature and is drawn again.
  return handle ? handle->id : 0;
}

}  // namespace rex
