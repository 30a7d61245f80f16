// SPDX-License-Identifier: MIT
#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "base/Color.h"
#include "base/Log.h"
#include "render/DrawList.h"
#include "render/GLCheck.h"
#include "render/GLES2Renderer.h"
#include "render/OffscreenContext.h"
#include "render/PngWriter.h"
#include "render/Texture2D.h"

namespace rex {
namespace {

constexpr int kWidth = 64, kHeight = 48;
// The visible world is twice the framebuffer and does not start at 0: a point maps to pixel
// ((x - 10) / 2, (y - 20) / 2) counted from the bottom.
constexpr Rect kVisible(10, 20, 128, 96);

// A quad over the world rectangle r; uv (u0, v0)-(u1, v1) with v0 the image's top row.
Quad quad(Rect r, Color4B c, Rect uv = {0, 0, 1, 1}) {
  auto v = [&](float x, float y, float u, float t) {
    return Vertex{x, y, u, t, c.r, c.g, c.b, c.a};
  };
  return {v(r.minX(), r.minY(), uv.minX(), uv.maxY()), v(r.maxX(), r.minY(), uv.maxX(), uv.maxY()),
          v(r.minX(), r.maxY(), uv.minX(), uv.minY()), v(r.maxX(), r.maxY(), uv.maxX(), uv.minY())};
}

// An 8x8 image in four colours: red top-left, green top-right, blue bottom-left, yellow
// bottom-right (top row first, as the file would hold it).
RefPtr<Texture2D> quadrants() {
  std::vector<uint8_t> px;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      bool right = x >= 4, bottom = y >= 4;
      px.insert(px.end(), {uint8_t(bottom == right ? 200 : 0), uint8_t(right ? 200 : 0),
                           uint8_t(bottom && !right ? 200 : 0), 255});
    }
  return Texture2D::createWithPixels(8, 8, std::move(px), "quadrants");
}

class OffscreenRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = OffscreenContext::create(kWidth, kHeight);
    if (!context_) GTEST_SKIP() << "no off-screen GLES2 context on this machine";
    renderer_ = GLES2Renderer::create();
    ASSERT_TRUE(renderer_);
    renderer_->setClearColor({0, 0, 64, 255});
  }
  void TearDown() override {
    renderer_.reset();  // before its context
    context_.reset();
  }

  void render(const DrawList& list, int width = kWidth, int height = kHeight,
              Rect visible = kVisible) {
    renderer_->beginFrame(width, height, visible);
    renderer_->draw(list);
    renderer_->endFrame();
    int w = 0, h = 0;
    ASSERT_TRUE(renderer_->readPixels(pixels_, w, h));
    ASSERT_EQ(w, width);
    ASSERT_EQ(h, height);
  }

  // The pixel under world point (x, y).
  Color4B at(float x, float y) const {
    int px = int((x - kVisible.minX()) / 2), row = kHeight - 1 - int((y - kVisible.minY()) / 2);
    const uint8_t* p = &pixels_[(size_t(row) * kWidth + size_t(px)) * 4];
    return {p[0], p[1], p[2], p[3]};
  }

  void expectNear(Color4B got, Color4B want, const char* where) const {
    auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    EXPECT_TRUE(near(got.r, want.r) && near(got.g, want.g) && near(got.b, want.b) &&
                near(got.a, want.a))
        << where << ": got " << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
        << int(got.a) << " want " << int(want.r) << "," << int(want.g) << "," << int(want.b) << ","
        << int(want.a);
  }

  std::unique_ptr<OffscreenContext> context_;
  std::unique_ptr<GLES2Renderer> renderer_;
  std::vector<uint8_t> pixels_;
};

TEST_F(OffscreenRenderTest, DrawsColouredTexturedAndCrossFadedQuads) {
  auto tex = quadrants();
  DrawList list;
  list.addQuad(nullptr, quad({10, 20, 32, 96}, {255, 0, 0, 255}));      // red left column
  list.addQuad(nullptr, quad({10, 20, 32, 32}, {255, 255, 255, 128}));  // half white over it
  list.addQuad(tex.get(), quad({42, 52, 32, 32}, {255, 255, 255, 255}));
  list.addQuad(tex.get(), quad({74, 52, 32, 32}, {128, 255, 255, 255}));  // tinted
  // Cross-fade: a green column with a half-blue top, composited at half opacity.
  list.beginOffscreen();
  list.addQuad(nullptr, quad({106, 20, 32, 96}, {0, 255, 0, 255}));
  list.addQuad(nullptr, quad({106, 84, 32, 32}, {0, 0, 255, 128}));
  list.endOffscreen(128);
  // A section at full opacity must look exactly as if drawn directly.
  list.beginOffscreen();
  list.addQuad(nullptr, quad({10, 84, 32, 32}, {255, 255, 255, 128}));
  list.endOffscreen(255);
  render(list);

  const struct {
    Vec2 point;
    Color4B colour;
    const char* where;
  } expected[] = {
      {{20, 70}, {255, 0, 0, 255}, "solid red"},
      {{20, 30}, {255, 128, 128, 255}, "half white over red stays opaque"},
      {{50, 76}, {200, 0, 0, 255}, "image top-left"},
      {{66, 76}, {0, 200, 0, 255}, "image top-right"},
      {{50, 60}, {0, 0, 200, 255}, "image bottom-left"},
      {{66, 60}, {200, 200, 0, 255}, "image bottom-right"},
      {{82, 76}, {100, 0, 0, 255}, "tinted image top-left"},
      {{98, 60}, {100, 200, 0, 255}, "tinted image bottom-right"},
      {{90, 100}, {0, 0, 64, 255}, "clear colour"},
      {{120, 40}, {0, 128, 32, 255}, "green faded over the clear colour"},
      {{120, 100}, {0, 64, 96, 255}, "green and half blue faded together"},
      {{20, 100}, {255, 128, 128, 255}, "section at full opacity"},
  };
  for (auto& e : expected) expectNear(at(e.point.x, e.point.y), e.colour, e.where);

  // Solid quads, the image run, two solid runs in sections and their two composites.
  EXPECT_EQ(list.drawCallCount(), 6u);
  EXPECT_EQ(renderer_->drawCalls(), list.drawCallCount());

  if (HasFailure()) {
    auto png = std::filesystem::temp_directory_path() /
               ("rex_offscreen_failure_" + std::to_string(::getpid()) + ".png");
    writePng(png.string(), pixels_, kWidth, kHeight);
    ADD_FAILURE() << "frame written to " << png;
  }
}

TEST_F(OffscreenRenderTest, NestedSectionsCompoundTheirOpacities) {
  DrawList list;
  list.beginOffscreen();
  list.addQuad(nullptr, quad(kVisible, {255, 255, 255, 255}));
  list.beginOffscreen();
  list.addQuad(nullptr, quad({10, 20, 64, 96}, {0, 0, 0, 255}));  // left half
  list.endOffscreen(128);
  list.endOffscreen(128);
  render(list);
  // Inner: black at half over white = grey; outer: that at half over the clear colour.
  expectNear(at(30, 60), {64, 64, 96, 255}, "left");
  expectNear(at(110, 60), {128, 128, 160, 255}, "right");
  EXPECT_EQ(renderer_->drawCalls(), 4u);

  // The next frame reuses the targets and starts from the clear colour.
  DrawList empty;
  render(empty);
  expectNear(at(30, 60), {0, 0, 64, 255}, "cleared");
}

// Full-screen pictures skip the clear and opaque ones the blending: the pixels must be exactly
// what clearing and blending would give, and anything not fully opaque still blends.
TEST_F(OffscreenRenderTest, OpaquePicturesOverTheWholeFrameLookAsIfClearedAndBlended) {
  auto opaque = Texture2D::createWithPixels(2, 2, std::vector<uint8_t>(16, 255), "white");
  std::vector<uint8_t> seeThrough(16, 255);
  seeThrough[3] = 100;  // one pixel not opaque
  auto partly = Texture2D::createWithPixels(2, 2, seeThrough, "partly");
  const Rect whole = kVisible, wider(0, 0, 200, 200), short_(10, 20, 128, 90);
  struct Case {
    const char* what;
    Texture2D* texture;
    Rect r;
    Color4B tint;
    Color4B expected;  // at the top-right of the frame
  };
  const Case cases[] = {
      {"opaque picture over the frame", opaque.get(), whole, {0, 255, 0, 255}, {0, 255, 0, 255}},
      {"opaque picture beyond the frame", opaque.get(), wider, {0, 255, 0, 255}, {0, 255, 0, 255}},
      {"a picture short of the frame leaves the clear colour",
       opaque.get(),
       short_,
       {0, 255, 0, 255},
       {0, 0, 64, 255}},
      {"faded opaque picture blends over the clear colour",
       opaque.get(),
       whole,
       {0, 255, 0, 128},
       {0, 128, 32, 255}},
      {"solid colour over the frame", nullptr, whole, {255, 0, 0, 255}, {255, 0, 0, 255}},
      {"see-through solid colour blends", nullptr, whole, {255, 0, 0, 128}, {128, 0, 32, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The frame before leaves yellow behind: only a real clear or a covering picture hides it.
    DrawList before;
    before.addQuad(nullptr, quad(wider, {255, 255, 0, 255}));
    render(before);
    DrawList list;
    list.addQuad(c.texture, quad(c.r, c.tint));
    render(list);
    expectNear(at(130, 110), c.expected, c.what);
  }
  // A picture with one see-through pixel is blended: that pixel shows the clear colour through.
  DrawList list;
  list.addQuad(partly.get(), quad(whole, {255, 255, 255, 255}, {0, 0, 0.5f, 0.5f}));
  render(list);
  expectNear(at(20, 110), {100, 100, 138, 255}, "see-through pixel of a full-screen picture");
}

TEST_F(OffscreenRenderTest, ACrossFadeOfTwoFullScreenPicturesMixesThem) {
  auto red = Texture2D::createWithPixels(1, 1, {255, 0, 0, 255}, "red");
  auto green = Texture2D::createWithPixels(1, 1, {0, 255, 0, 255}, "green");
  for (uint8_t outOpacity : {uint8_t(255), uint8_t(128), uint8_t(1)}) {
    SCOPED_TRACE(int(outOpacity));
    DrawList before;
    before.addQuad(nullptr, quad(kVisible, {255, 255, 0, 255}));
    render(before);
    DrawList list;
    list.addQuad(red.get(), quad(kVisible, {255, 255, 255, 255}));
    list.beginOffscreen();
    list.addQuad(green.get(), quad(kVisible, {255, 255, 255, 255}));
    list.addQuad(nullptr, quad({10, 20, 32, 32}, {0, 0, 255, 128}));
    list.endOffscreen(outOpacity);
    render(list);
    int o = outOpacity;
    expectNear(at(130, 110), {uint8_t(255 - o), uint8_t(o), 0, 255}, "green over red");
    expectNear(at(20, 30), {uint8_t(255 - o), uint8_t(o / 2), uint8_t(o / 2), 255},
               "half blue on green over red");
  }
}

TEST_F(OffscreenRenderTest, ADestroyedTextureGivesItsGLTextureBack) {
  auto tex = quadrants();
  DrawList list;
  list.addQuad(tex.get(), quad({42, 52, 32, 32}, {255, 255, 255, 255}));
  render(list);
  GLint name = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
  ASSERT_TRUE(glIsTexture(GLuint(name)));
  EXPECT_EQ(renderer_->textureCount(), 1u);

  tex.reset();
  list.clear();
  render(list);
  EXPECT_FALSE(glIsTexture(GLuint(name)));
  EXPECT_EQ(renderer_->textureCount(), 0u);
}

TEST_F(OffscreenRenderTest, ATextureOutlivingItsRendererIsUploadedAgainByTheNext) {
  auto tex = quadrants();
  DrawList list;
  list.addQuad(tex.get(), quad({42, 52, 32, 32}, {255, 255, 255, 255}));
  render(list);
  renderer_ = GLES2Renderer::create();
  ASSERT_TRUE(renderer_);
  render(list);
  expectNear(at(50, 76), {200, 0, 0, 255}, "image top-left");
  expectNear(at(66, 60), {200, 200, 0, 255}, "image bottom-right");
  EXPECT_EQ(renderer_->textureCount(), 1u);
}

TEST_F(OffscreenRenderTest, ScreenshotsRoundTripThroughPng) {
  auto tex = quadrants();
  DrawList list;
  list.addQuad(tex.get(), quad({42, 52, 64, 32}, {255, 255, 255, 200}));
  render(list);
  auto path = std::filesystem::temp_directory_path() /
              ("rex_offscreen_roundtrip_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(writePng(path.string(), pixels_, kWidth, kHeight));
  int w = 0, h = 0, n = 0;
  stbi_uc* back = stbi_load(path.c_str(), &w, &h, &n, 4);
  ASSERT_TRUE(back);
  EXPECT_EQ(std::vector<uint8_t>(back, back + w * h * 4), pixels_);
  stbi_image_free(back);
  std::filesystem::remove(path);

  std::vector<std::string> lines;
  setLogSink([&](const std::string& l) { lines.push_back(l); });
  setLogToStderr(false);
  EXPECT_FALSE(writePng(path.string(), pixels_, kWidth + 1, kHeight));
  EXPECT_FALSE(writePng("/nonexistent-folder/x.png", pixels_, kWidth, kHeight));
  setLogSink(nullptr);
  setLogToStderr(true);
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(OffscreenRenderTest, GLErrorsAndRefusedContextsAreLogged) {
  std::vector<std::string> lines;
  setLogSink([&](const std::string& l) { lines.push_back(l); });
  setLogToStderr(false);
  glEnable(0x1234);  // not a capability
  EXPECT_FALSE(checkGLErrors("glEnable(0x1234)", "Here.cpp", 42));
  EXPECT_TRUE(checkGLErrors("nothing", "Here.cpp", 43));
  EXPECT_FALSE(OffscreenContext::create(0, 0));
  setLogSink(nullptr);
  setLogToStderr(true);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("GL_INVALID_ENUM"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("Here.cpp:42"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1].rfind("OFFSCREEN: ", 0), 0u) << lines[1];
}

// The pictures a run of frames draws; a frame may replace one.
struct Pictures {
  RefPtr<Texture2D> background = quadrants();
  RefPtr<Texture2D> sprite = Texture2D::createWithPixels(1, 1, {255, 0, 0, 255}, "red");
};

// One frame of a cross-fade as the director draws it: the incoming scene, then the outgoing
// one in a section. How many sections must come from their target unchanged (`kept`), how many
// must be drawn again only where they changed (`partly`).
struct FadeFrame {
  const char* what;
  std::function<void(DrawList&, Pictures&)> draw;
  size_t kept = 0, partly = 0;
  int width = kWidth, height = kHeight;
  Rect visible = kVisible;
};

constexpr Color4B kWhite{255, 255, 255, 255};

void incoming(DrawList& list) {
  list.addQuad(nullptr, quad({0, 0, 200, 200}, {40, 90, 160, 255}));
  list.addQuad(nullptr, quad({60, 40, 20, 50}, {250, 200, 0, 255}));
}

// An outgoing scene: its background over the whole frame, a sprite at (x, y).
void outgoing(DrawList& list, Pictures& p, float x, float y, uint8_t opacity,
              Color4B tint = kWhite) {
  incoming(list);
  list.beginOffscreen();
  list.addQuad(p.background.get(), quad({0, 0, 200, 200}, kWhite));
  list.addQuad(p.sprite.get(), quad({x, y, 24, 18}, tint));
  list.endOffscreen(opacity);
}

class KeptSectionTest : public OffscreenRenderTest {
 protected:
  // Every frame's pixels, the renderer keeping sections or not, clipping them or not.
  std::vector<std::vector<uint8_t>> play(const std::vector<FadeFrame>& frames, bool keep,
                                         bool clip) {
    renderer_ = GLES2Renderer::create();  // nothing kept from an earlier run
    renderer_->setClearColor({0, 0, 64, 255});
    renderer_->setKeepSections(keep);
    renderer_->setClipSections(clip);
    Pictures pictures;
    std::vector<std::vector<uint8_t>> shown;
    for (const FadeFrame& f : frames) {
      SCOPED_TRACE(f.what);
      DrawList list;
      f.draw(list, pictures);
      render(list, f.width, f.height, f.visible);
      if (keep) {
        EXPECT_EQ(renderer_->sectionsKept(), f.kept);
        EXPECT_EQ(renderer_->sectionsPartlyDrawn(), f.partly);
      }
      shown.push_back(pixels_);
    }
    return shown;
  }

  void expectSamePixels(const std::vector<FadeFrame>& frames,
                        const std::vector<std::vector<uint8_t>>& got,
                        const std::vector<std::vector<uint8_t>>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(got[i] == want[i]) << frames[i].what;
  }
};

// Every way the outgoing scene may change from frame to frame, and frames where it does not.
TEST_F(KeptSectionTest, AKeptSectionShowsExactlyWhatDrawingItAgainWould) {
  auto nested = [](float innerX, uint8_t innerOpacity, float outerX, uint8_t opacity) {
    return [=](DrawList& list, Pictures& p) {
      incoming(list);
      list.beginOffscreen();
      list.addQuad(p.background.get(), quad({0, 0, 200, 200}, kWhite));
      list.addQuad(nullptr, quad({outerX, 30, 30, 30}, {0, 200, 0, 255}));
      list.beginOffscreen();
      list.addQuad(nullptr, quad({innerX, 60, 40, 40}, {255, 255, 255, 255}));
      list.addQuad(nullptr, quad({innerX + 10, 70, 40, 40}, {0, 0, 0, 200}));
      list.endOffscreen(innerOpacity);
      list.endOffscreen(opacity);
    };
  };
  auto out = [](float x, uint8_t opacity, Color4B tint = kWhite) {
    return [=](DrawList& l, Pictures& p) { outgoing(l, p, x, 50, opacity, tint); };
  };
  // No background: one sprite stays, one moves (the section's bounds grow and shrink).
  auto two = [](float x, float y, uint8_t opacity) {
    return [=](DrawList& list, Pictures& p) {
      incoming(list);
      list.beginOffscreen();
      list.addQuad(p.sprite.get(), quad({20, 90, 16, 16}, kWhite));
      list.addQuad(nullptr, quad({x, y, 12, 10}, {0, 255, 0, 200}));
      list.endOffscreen(opacity);
    };
  };
  // Two sections side by side, each with a target of its own.
  auto siblings = [](float x, uint8_t opacity) {
    return [=](DrawList& list, Pictures& p) {
      incoming(list);
      list.beginOffscreen();
      list.addQuad(p.sprite.get(), quad({x, 30, 20, 20}, kWhite));
      list.endOffscreen(opacity);
      list.beginOffscreen();
      list.addQuad(nullptr, quad({100, 60, 30, 30}, {255, 0, 255, 180}));
      list.endOffscreen(opacity);
    };
  };
  const Color4B orange{255, 128, 0, 255}, faint{255, 128, 0, 100};
  const std::vector<FadeFrame> frames = {
      {"first frame", out(40, 250)},
      {"standing still", out(40, 240), 1},
      {"sprite moved", out(41.5f, 230), 0, 1},
      {"still again", out(41.5f, 220), 1},
      {"sprite shows another picture",
       [](DrawList& l, Pictures& p) {
         p.sprite = Texture2D::createWithPixels(1, 1, {0, 255, 255, 255}, "cyan");
         outgoing(l, p, 41.5f, 50, 210);
       },
       0, 1},
      {"sprite tinted", out(41.5f, 200, orange), 0, 1},
      {"sprite fading", out(41.5f, 190, faint), 0, 1},
      {"still while fading", out(41.5f, 180, faint), 1},
      {"frame resized", out(41.5f, 170, faint), 0, 0, kWidth / 2, kHeight / 2},
      {"still at the new size", out(41.5f, 160, faint), 1, 0, kWidth / 2, kHeight / 2},
      {"visible rectangle moved", out(41.5f, 150, faint), 0, 0, kWidth, kHeight, {14, 20, 128, 96}},
      {"a section nested in the outgoing scene", nested(50, 128, 20, 140)},
      {"both standing still", nested(50, 128, 20, 130), 1},
      {"the nested one fades: the outer is drawn, the nested one kept", nested(50, 90, 20, 120), 1},
      {"the outer one changes around the nested one", nested(50, 90, 25, 110), 1},
      {"the nested one moves beyond its bounds", nested(52, 90, 25, 100)},
      {"back to one section", out(41.5f, 140)},
      {"sprites without a background", two(30, 80, 250)},
      {"one moves away: the bounds grow", two(120, 30, 240)},
      {"it comes back: the bounds shrink", two(32, 78, 230), 0, 1},
      {"it moves within the bounds", two(24, 84, 220), 0, 1},
      {"half off the frame", two(134, 84, 210)},
      {"wholly off the frame: the bounds shrink", two(170, 84, 200), 0, 1},
      {"off the frame it moves on: nothing on screen changes", two(175, 84, 190), 1},
      {"two sections side by side", siblings(30, 250)},
      {"both standing still", siblings(30, 240), 2},
      {"the first one moves, the second stands still", siblings(34, 230), 1},
  };
  auto kept = play(frames, true, true);
  auto drawn = play(frames, false, true);
  expectSamePixels(frames, kept, drawn);
  // The frames differ from each other, so a target left stale shows.
  for (size_t i = 1; i < drawn.size(); ++i) EXPECT_TRUE(drawn[i] != drawn[i - 1]) << frames[i].what;
}

// A texture destroyed and another made at once may get the same address and the same GL name:
// neither may pass for the picture the target holds.
TEST_F(KeptSectionTest, ASectionIsDrawnAnewWhenItsPictureIsReplaced) {
  Pictures p;
  const Color4B colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
  for (int round = 0; round < 6; ++round) {
    const Color4B c = colours[round % 3];
    SCOPED_TRACE(round);
    p.sprite.reset();
    p.sprite = Texture2D::createWithPixels(1, 1, {c.r, c.g, c.b, 255}, "sprite");
    for (size_t frame = 0; frame < 2; ++frame) {
      DrawList list;
      outgoing(list, p, 40, 50, 255);
      render(list);
      EXPECT_EQ(renderer_->sectionsKept(), frame);
      expectNear(at(50, 60), c, "the sprite's picture");
    }
  }
}

// A frame that does not wait for textures draws a section without the picture over its upload
// budget; the next frame uploads it and must draw the section again with it.
TEST_F(KeptSectionTest, APictureUploadedLateIsDrawnIntoTheSection) {
  renderer_->setWaitForTextures(false);
  const int side = 1500;  // over a frame's upload budget on its own
  auto big = Texture2D::createWithPixels(side, side,
                                         std::vector<uint8_t>(size_t(side) * side * 4, 255), "big");
  Pictures p;
  auto frame = [&] {
    DrawList list;
    list.addQuad(big.get(), quad({0, 0, 10, 10}, kWhite));
    list.beginOffscreen();
    list.addQuad(p.background.get(), quad({0, 0, 200, 200}, kWhite));
    list.endOffscreen(255);
    render(list);
  };
  frame();
  expectNear(at(50, 60), {0, 0, 64, 255}, "the section's picture waits for the next frame");
  frame();
  EXPECT_EQ(renderer_->sectionsKept(), 0u);
  expectNear(at(50, 60), {0, 0, 200, 255}, "the picture, uploaded");
  frame();
  EXPECT_EQ(renderer_->sectionsKept(), 1u);
}

// A section is filled and composited only where its quads are; the frame must not tell.
TEST_F(KeptSectionTest, ASectionClippedToItsQuadsGivesThePixelsOfAWholeOne) {
  auto small = [](Rect r, Rect r2, uint8_t opacity) {
    return [=](DrawList& list, Pictures& p) {
      incoming(list);
      list.beginOffscreen();
      list.addQuad(p.background.get(), quad(r, {255, 255, 255, 230}));
      list.addQuad(nullptr, quad(r2, {255, 0, 255, 160}));
      list.endOffscreen(opacity);
    };
  };
  auto turned = [](DrawList& list, Pictures& p) {
    incoming(list);
    list.beginOffscreen();
    Quad q = quad({70, 60, 20, 20}, {255, 255, 255, 255});
    q.bl.x -= 7, q.tr.x += 7, q.br.y -= 7, q.tl.y += 7;  // a diamond
    list.addQuad(p.background.get(), q);
    list.endOffscreen(200);
  };
  const Rect odd(10.3f, 19.6f, 128 * 0.77f, 96 * 0.77f);  // not a whole number of points a pixel
  const std::vector<FadeFrame> frames = {
      {"a small section", small({40, 50, 30, 20}, {45, 55, 10, 3.3f}, 200)},
      {"on fractional points",
       small({40.3f, 50.7f, 30.2f, 19.9f}, {45.5f, 55.5f, 0.4f, 0.4f}, 128)},
      {"partly off the frame", small({-20, 100, 50, 30}, {120, 10, 40, 40}, 255)},
      {"wholly off the frame", small({-60, -60, 50, 30}, {300, 10, 40, 40}, 255)},
      {"over the whole frame", small({0, 0, 200, 200}, {45, 55, 10, 3}, 90)},
      {"turned", turned},
      {"a small section, odd scale", small({40.3f, 50.7f, 30.2f, 19.9f}, {45, 55, 1, 1}, 180), 0, 0,
       kWidth, kHeight, odd},
      {"turned, odd scale", turned, 0, 0, kWidth, kHeight, odd},
  };
  auto clipped = play(frames, false, true);
  auto whole = play(frames, false, false);
  expectSamePixels(frames, clipped, whole);
}

}  // namespace
}  // namespace rex
