// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PictureFolderTest.h"
#include "render/Texture2D.h"
#include "render/TextureMemory.h"

namespace rex {
namespace {

namespace fs = std::filesystem;

// Exercises the CPU side of a texture's life with small files and no renderer: the header is read
// at creation, the pixels are decoded when first asked for, then dropped and decoded again. The
// base fixture gives each test its own folder and collects log lines in lines_, so tests can check
// both what a texture holds and how often a failure is reported.
class TextureTest : public PictureFolderTest {
 protected:
  TextureTest() : PictureFolderTest("rex_texture_") {}

  // A 3x2 image whose pixel (x, y) is (x*80, y*100, 7, 255).
  std::vector<uint8_t> gradient() const {
    // Rows run top to bottom, four bytes per pixel, 24 in all. Pixel (2, 1) starts at byte (1*3 +
    // 2)*4 = 20 and is 160, 100, 7, 255.
    std::vector<uint8_t> px;
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) px.insert(px.end(), {uint8_t(x * 80), uint8_t(y * 100), 7, 255});
    return px;
  }
  // The size is fixed at 3x2, so px must hold at least 24 bytes; a shorter vector would be read
  // past its end.
  std::string writePng(const std::string& name, const std::vector<uint8_t>& px) {
    std::string path = (dir_ / name).string();
    EXPECT_TRUE(stbi_write_png(path.c_str(), 3, 2, 4, px.data(), 3 * 4));
    return path;
  }
};

// An empty handle is enough for the memory count to see a GPU copy, so no GL context is needed.
struct FakeGpuCopy : Texture2D::GpuHandle {};

// Bytes the process holds in textures beyond what it held at the start of the test.
class HeldBytes {
 public:
  // The subtraction is unsigned: falling below the starting level wraps to a huge number and fails
  // the comparison instead of passing unnoticed.
  size_t now() const { return TextureMemory::snapshot().bytes - start_; }
  size_t textures() const { return TextureMemory::snapshot().textures - startTextures_; }

 private:
  // Taken when the object is constructed, so declare it before creating the textures to be
  // measured.
  size_t start_ = TextureMemory::snapshot().bytes;
  size_t startTextures_ = TextureMemory::snapshot().textures;
};

TEST_F(TextureTest, TextureMemoryCountsEveryCopyWhileItIsHeld) {
  const size_t image = 3 * 2 * 4;
  HeldBytes held;
  {
    auto tex = Texture2D::createFromFile(writePng("g.png", gradient()));
    EXPECT_EQ(held.now(), 0u) << "a header alone holds no pixels";
    tex->pixels();
    EXPECT_EQ(held.now(), image);
    EXPECT_EQ(held.textures(), 1u);
    tex->setGpuHandle(std::make_unique<FakeGpuCopy>());
    EXPECT_EQ(held.now(), 2 * image) << "decoded and GPU copies both count";
    tex->dropDecodedPixels();
    EXPECT_EQ(held.now(), image);
    tex->setGpuHandle(nullptr);
    EXPECT_EQ(held.now(), 0u);
    // The texture object is still alive here: the count follows textures that hold bytes, not
    // objects.
    EXPECT_EQ(held.textures(), 0u);
    tex->pixels();
    tex->setGpuHandle(std::make_unique<FakeGpuCopy>());
    auto made = Texture2D::createWithPixels(3, 2, gradient(), "made");
    // 24 bytes decoded and 24 on the GPU for tex, plus 24 for made: 72 bytes, yet two textures,
    // since one with two copies counts once.
    EXPECT_EQ(held.now(), 3 * image);
    EXPECT_EQ(held.textures(), 2u);
  }
  EXPECT_EQ(held.now(), 0u) << "destroyed textures give everything back";
  EXPECT_EQ(held.textures(), 0u);
}

TEST_F(TextureTest, KnowsItsSizeAtOnceAndDecodesOnDemand) {
  auto px = gradient();
  auto tex = Texture2D::createFromFile(writePng("g.png", px));
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->pixelsWide(), 3);
  EXPECT_EQ(tex->pixelsHigh(), 2);
  EXPECT_EQ(tex->contentSize(), Size(3, 2));
  EXPECT_FALSE(tex->isDecoded());
  EXPECT_EQ(tex->pixels(), px);

  // Dropped pixels of a file-backed texture come back from the file on the next read.
  tex->dropDecodedPixels();
  EXPECT_FALSE(tex->isDecoded());
  EXPECT_EQ(tex->pixels(), px);
  EXPECT_TRUE(lines_.empty());
}

TEST_F(TextureTest, UnreadableFilesGiveNullAndOneLogLine) {
  std::ofstream(dir_ / "text.png") << "not an image at all";
  const std::string paths[] = {(dir_ / "absent.png").string(), (dir_ / "text.png").string(),
                               dir_.string()};
  for (auto& path : paths) {
    SCOPED_TRACE(path);
    lines_.clear();
    EXPECT_FALSE(Texture2D::createFromFile(path));
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find(path), std::string::npos);

    std::string why;
    // Clears the first call's line, to show that a caller passing a string gets the reason there
    // and nothing in the log.
    lines_.clear();
    EXPECT_FALSE(Texture2D::createFromFile(path, &why));
    EXPECT_TRUE(lines_.empty());
    EXPECT_FALSE(why.empty());
  }
}

TEST_F(TextureTest, ADamagedBodyDecodesTransparentWithALogLine) {
  std::string path = writePng("cut.png", gradient());
  auto tex = Texture2D::createFromFile(path);
  ASSERT_TRUE(tex);
  // The signature and header chunk take 8 + 25 = 33 bytes, so 40 cuts inside the next chunk.
  // Cutting after creation matters: the size is already known, which gives 24 zero bytes.
  fs::resize_file(path, 40);  // the header survives, the image data does not
  EXPECT_EQ(tex->pixels(), std::vector<uint8_t>(3 * 2 * 4, 0));
  EXPECT_EQ(lines_.size(), 1u);
}

// A real 3x2 PNG whose header is rewritten to claim w x h (the decoder checks no CRC).
void claimSize(const std::string& path, uint32_t w, uint32_t h) {
  // Opening for both reading and writing keeps the existing contents; writing alone would truncate
  // the file.
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  // PNG stores sizes with the high byte first: 3000 becomes 0, 0, 11, 184.
  const unsigned char bytes[8] = {uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w),
                                  uint8_t(h >> 24), uint8_t(h >> 16), uint8_t(h >> 8), uint8_t(h)};
  f.seekp(16);  // after the signature, the chunk length and "IHDR"
  f.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

TEST_F(TextureTest, AHeaderClaimingAHugeSizeIsRefusedBeforeAnythingIsAllocated) {
  struct Case {
    uint32_t w, h;
    bool loads;
  } cases[] = {
      {32768, 32768, false},  // 4 GiB
      {16383, 16383, false},  // within some GPUs' side, 1 GiB decoded
      {5000, 8, false},       // one side beyond what every phone draws
      {4096, 4096, true},     // the largest accepted: 64 MiB
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    std::string path = writePng("claim.png", gradient());
    claimSize(path, c.w, c.h);
    lines_.clear();
    auto tex = Texture2D::createFromFile(path);
    // The 4096x4096 claim loads although the body holds only 3x2 pixels, because creation doesn't
    // decode it.
    EXPECT_EQ(bool(tex), c.loads);
    if (c.loads) continue;
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find(path), std::string::npos);
    // The decoder refuses the largest claims itself; the rest name the size they claim.
    if (c.w < 32768) {
      EXPECT_NE(lines_[0].find(std::to_string(c.w) + "x" + std::to_string(c.h)), std::string::npos)
          << lines_[0];
    }
  }
}

TEST_F(TextureTest, TheRenderersSmallerLimitHolds) {
  // The limit is static and outlives this test, so it is put back at the end. The checks in
  // between are EXPECT, not ASSERT, so a failure still reaches that line.
  int before = Texture2D::maxSide();
  Texture2D::setMaxSide(2048);
  std::string path = writePng("wide.png", gradient());
  // 3000 lies between the lowered limit and the 4096 accepted above, so only the new limit can
  // explain the refusal.
  claimSize(path, 3000, 10);
  std::string why;
  EXPECT_FALSE(Texture2D::createFromFile(path, &why));
  EXPECT_NE(why.find("2048"), std::string::npos);
  Texture2D::setMaxSide(before);
}

TEST_F(TextureTest, PixelsKeepTheirOnlyCopyAndMustMatchTheSize) {
  auto px = gradient();
  auto tex = Texture2D::createWithPixels(3, 2, px, "made");
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->name(), "made");
  // There is no file to decode from again, so dropping must leave these pixels in place.
  tex->dropDecodedPixels();
  EXPECT_EQ(tex->pixels(), px);

  // 2x2 needs 16 bytes and px has 24: too many is refused as well.
  EXPECT_FALSE(Texture2D::createWithPixels(2, 2, px, "short"));
  // Zero bytes do match 0x0, but an empty picture is still refused.
  EXPECT_FALSE(Texture2D::createWithPixels(0, 0, {}, "empty"));
  EXPECT_EQ(lines_.size(), 2u);
}

}  // namespace
}  // namespace rex
