// SPDX-License-Identifier: MIT
// Pictures decoded ahead on the worker: the same pixels as decoding on demand, a frame that does
// not wait never stalls on them (held, or drawn without them), uploads bounded per frame. A
// picture's file is swapped for a named pipe to keep its decoding pending for as long as a test
// needs: the worker blocks reading it until the test writes the PNG in.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "PictureFolderTest.h"
#include "base/Log.h"
#include "render/DrawList.h"
#include "render/GLES2Renderer.h"
#include "render/OffscreenContext.h"
#include "render/Texture2D.h"
#include "render/TextureDecoder.h"
#include "render/TextureMemory.h"

namespace rex {
namespace {

namespace fs = std::filesystem;

constexpr int kSide = 16;
constexpr Rect kFrame(0, 0, kSide, kSide);

std::vector<uint8_t> solid(int w, int h, Color4B c) {
  std::vector<uint8_t> px;
  for (int i = 0; i < w * h; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
  return px;
}

Quad wholeFrame() {
  auto v = [](float x, float y, float u, float t) {
    return Vertex{x, y, u, t, 255, 255, 255, 255};
  };
  return {v(0, 0, 0, 1), v(kSide, 0, 1, 1), v(0, kSide, 0, 0), v(kSide, kSide, 1, 0)};
}

class TextureDecodeTest : public PictureFolderTest {
 protected:
  TextureDecodeTest() : PictureFolderTest("rex_decode_") {}

  void TearDown() override {
    if (writer_.joinable()) writer_.join();
    if (!released_ && !pipe_.empty()) release();  // never leave the worker blocked on the pipe
    renderer_.reset();
    context_.reset();
    PictureFolderTest::TearDown();
  }

  bool startRenderer() {
    renderer_.reset();  // before its context
    context_.reset();
    context_ = OffscreenContext::create(kSide, kSide);
    if (!context_) return false;
    renderer_ = GLES2Renderer::create();
    if (renderer_) renderer_->setClearColor({0, 0, 255, 255});
    return renderer_ != nullptr;
  }

  std::string writePng(const std::string& name, int w, int h, Color4B c) {
    std::string path = (dir_ / name).string();
    auto px = solid(w, h, c);
    EXPECT_TRUE(stbi_write_png(path.c_str(), w, h, 4, px.data(), w * 4));
    return path;
  }

  // A texture whose file becomes a pipe after its header was read: its decoding ahead stays
  // pending until release() writes the PNG into the pipe.
  RefPtr<Texture2D> blockedTexture(Color4B c) {
    std::string path = writePng("blocked.png", kSide, kSide, c);
    std::ifstream in(path, std::ios::binary);
    png_.assign(std::istreambuf_iterator<char>(in), {});
    auto tex = Texture2D::createFromFile(path);
    fs::remove(path);
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    pipe_ = path;
    tex->decodeAhead();
    return tex;
  }
  // Writes the PNG into the pipe from another thread, after a delay.
  void feedPipe(std::chrono::milliseconds delay) {
    released_ = true;
    writer_ = std::thread([this, delay] {
      std::this_thread::sleep_for(delay);
      int fd = open(pipe_.c_str(), O_WRONLY);
      if (fd >= 0) {
        EXPECT_EQ(write(fd, png_.data(), png_.size()), ssize_t(png_.size()));
        close(fd);
      }
    });
  }
  void release() {
    feedPipe(std::chrono::milliseconds(0));
    writer_.join();
    TextureDecoder::instance().waitUntilIdle();
  }
  // One frame-filling quad of the picture, the frame's texture-readiness settings.
  DrawList showing(Texture2D* tex, bool mayHold) {
    renderer_->setWaitForTextures(false);
    renderer_->setMayHoldFrames(mayHold);
    DrawList list;
    list.addQuad(tex, wholeFrame());
    return list;
  }

  Color4B frame(const DrawList& list) {
    renderer_->beginFrame(kSide, kSide, kFrame);
    renderer_->draw(list);
    renderer_->endFrame();
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    EXPECT_TRUE(renderer_->readPixels(px, w, h));
    return {px[0], px[1], px[2], px[3]};
  }

  std::string pipe_;
  std::vector<char> png_;
  std::thread writer_;
  bool released_ = false;
  std::unique_ptr<OffscreenContext> context_;
  std::unique_ptr<GLES2Renderer> renderer_;
};

TEST_F(TextureDecodeTest, DecodingAheadGivesThePixelsDecodingOnDemandGives) {
  struct Case {
    const char* what;
    std::string path;
  };
  const std::vector<Case> cases = {
      {"good", writePng("a.png", 5, 3, {10, 20, 30, 40})},
      {"damaged past its header", writePng("b.png", 5, 3, {1, 2, 3, 4})},
  };
  {
    std::fstream(cases[1].path, std::ios::in | std::ios::out | std::ios::binary).seekp(40)
        << "xxxxxxxx";
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto onDemand = Texture2D::createFromFile(c.path);
    auto ahead = Texture2D::createFromFile(c.path);
    ASSERT_TRUE(onDemand && ahead);
    ahead->decodeAhead();
    TextureDecoder::instance().waitUntilIdle();
    EXPECT_FALSE(ahead->decodePending());
    EXPECT_EQ(ahead->pixels(), onDemand->pixels());
  }
  EXPECT_EQ(lines_.size(), 2u) << "the damaged file is reported by each texture once";
}

TEST_F(TextureDecodeTest, TexturesGoneBeforeTheirDecodingEndsLeaveNothingBehind) {
  const size_t bytesBefore = TextureMemory::snapshot().bytes;
  std::string path = writePng("many.png", 64, 64, {9, 9, 9, 255});
  for (int round = 0; round < 50; ++round) {
    auto tex = Texture2D::createFromFile(path);
    tex->decodeAhead();
    if (round % 2) TextureDecoder::instance().waitUntilIdle();  // done but never taken
  }
  TextureDecoder::instance().waitUntilIdle();
  EXPECT_EQ(TextureMemory::snapshot().bytes, bytesBefore);
}

TEST_F(TextureDecodeTest, AFrameThatDoesNotWaitIsHeldOrDrawnWithoutAPictureStillDecoding) {
  if (!startRenderer()) GTEST_SKIP() << "no off-screen GLES2 here";
  auto tex = blockedTexture({255, 0, 0, 255});
  DrawList list = showing(tex.get(), false);
  EXPECT_EQ(frame(list), Color4B(0, 0, 255, 255)) << "drawn without it: the clear colour";
  EXPECT_FALSE(renderer_->frameHeld());
  renderer_->setMayHoldFrames(true);
  frame(list);
  EXPECT_TRUE(renderer_->frameHeld());
  EXPECT_TRUE(tex->decodePending());

  release();
  EXPECT_EQ(frame(list), Color4B(255, 0, 0, 255));
  EXPECT_FALSE(renderer_->frameHeld());
}

TEST_F(TextureDecodeTest, AHeldFrameGivesUpAfterAFewFrames) {
  if (!startRenderer()) GTEST_SKIP() << "no off-screen GLES2 here";
  auto tex = blockedTexture({255, 0, 0, 255});
  DrawList list = showing(tex.get(), true);
  int held = 0;
  for (int i = 0; i < 60 && (frame(list), renderer_->frameHeld()); ++i) ++held;
  EXPECT_GT(held, 0);
  EXPECT_LT(held, 60) << "a picture that never comes must not freeze the screen";
  release();
}

TEST_F(TextureDecodeTest, AWaitingFrameDrawsThePictureOnceItIsDecoded) {
  if (!startRenderer()) GTEST_SKIP() << "no off-screen GLES2 here";
  auto tex = blockedTexture({0, 255, 0, 255});
  DrawList list = showing(tex.get(), true);
  renderer_->setWaitForTextures(true);
  feedPipe(std::chrono::milliseconds(20));
  EXPECT_EQ(frame(list), Color4B(0, 255, 0, 255));
}

TEST_F(TextureDecodeTest, AFrameThatDoesNotWaitUploadsABoundedAmount) {
  if (!startRenderer()) GTEST_SKIP() << "no off-screen GLES2 here";
  // Three pictures of 4.4 MB: more than one does not fit one frame's uploads.
  std::vector<RefPtr<Texture2D>> big;
  DrawList list;
  for (int i = 0; i < 3; ++i) {
    big.push_back(
        Texture2D::createWithPixels(1100, 1000, solid(1100, 1000, {0, 0, 0, 255}), "big"));
    list.addQuad(big.back().get(), wholeFrame());
  }
  struct Case {
    bool wait;
    std::vector<size_t> uploadedAfterEachFrame;
  };
  for (const Case& c : {Case{false, {1, 2, 3}}, Case{true, {3, 3, 3}}}) {
    SCOPED_TRACE(c.wait ? "waiting" : "not waiting");
    ASSERT_TRUE(startRenderer());
    renderer_->setWaitForTextures(c.wait);
    for (size_t expected : c.uploadedAfterEachFrame) {
      frame(list);
      EXPECT_EQ(renderer_->textureCount(), expected);
    }
    for (auto& t : big) t->setGpuHandle(nullptr);  // uploaded afresh by the next renderer
  }
}

}  // namespace
}  // namespace rex
