// SPDX-License-Identifier: MIT
// Off-screen screenshots through the driver (skipped where the machine has no EGL).
#include <gtest/gtest.h>

#include <filesystem>

#include <stb/stb_image.h>

#include "DriverProcess.h"
#include "TestResources.h"
#include "render/OffscreenContext.h"

namespace rex::test {
namespace {

// Drives the host program as a child process and asks it for screenshots by text commands that are
// answered in JSON. The first test runs only where an off-screen context can be made here. It
// checks the replies, then decodes the written PNG and samples its pixels. The second takes the
// context away through the environment, and expects an error, no file and a run that still goes
// on.
bool offscreenGlAvailable() {
  return OffscreenContext::create(16, 16) != nullptr;
}

// Four bytes a pixel, row by row from the top. Pixel (568, 320) of a 1136 wide picture starts at
// byte (320 * 1136 + 568) * 4 = 1456352. There is no bounds check in at(), so test the size first.
struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
};

// Asking for 4 channels gives RGBA whatever the file holds, which at() relies on. A file that
// can't be decoded leaves rgba empty.
Image readPng(const std::string& path) {
  Image img;
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &img.w, &img.h, &channels, 4);
  if (data) img.rgba.assign(data, data + static_cast<size_t>(img.w) * img.h * 4);
  stbi_image_free(data);
  return img;
}

TEST(Screenshot, RendersTheCurrentFrameToAPng) {
  if (!offscreenGlAvailable()) GTEST_SKIP() << "no off-screen GLES2 (EGL surfaceless) here";
  TestResources res;
  // The splash picture, 400 x 200 in opaque red, centred on a black frame of 1136 x 640.
  res.addImage("Default-Landscape.png", 400, 200, 0xff0000ff);
  std::string out = makeTempFolder();
  std::string shot = out + "/shot.png";
  {
    DriverProcess p({"--headless", "--drive", "--resources", res.path()});
    p.send("frames 1");
    nlohmann::json reply = p.send("screenshot " + shot);
    EXPECT_EQ(reply, nlohmann::json({{"ok", true}, {"path", shot}}));
    // Rendering does not move time on.
    EXPECT_NEAR(p.send("frames 1")["time"].get<double>(), 2.0 / 60, 1e-9);
    // A path that can't be written must give an error reply and leave the driver able to answer
    // the quit.
    nlohmann::json bad = p.send("screenshot " + out + "/no/such/folder/shot.png");
    EXPECT_EQ(bad["ok"], false);
    EXPECT_TRUE(bad["error"].is_string());
    EXPECT_EQ(p.send("quit")["ok"], true);
  }
  Image img = readPng(shot);
  ASSERT_EQ(img.w, 1136);
  ASSERT_EQ(img.h, 640);
  // The picture covers x 368 to 767 and y 220 to 419, so the centre is inside it and (10, 10) is
  // well outside.
  const uint8_t* centre = img.at(568, 320);
  EXPECT_GT(centre[0], 200);
  EXPECT_LT(centre[1], 40);
  EXPECT_LT(centre[2], 40);
  EXPECT_EQ(centre[3], 255);
  const uint8_t* corner = img.at(10, 10);
  EXPECT_LT(corner[0] + corner[1] + corner[2], 60) << "outside the picture is the clear colour";
  std::filesystem::remove_all(out);
}

TEST(Screenshot, WithoutARendererItAnswersAnErrorAndTheRunGoesOn) {
  TestResources res;
  // No EGL vendor library to be found: no off-screen context can be made.
  DriverProcess p({"--headless", "--drive", "--resources", res.path()},
                  {"__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json",
                   "__EGL_VENDOR_LIBRARY_DIRS=/nonexistent"});
  std::string out = makeTempFolder();
  // The second attempt shows that a failed request leaves nothing behind that changes the next
  // answer.
  for (int attempt = 0; attempt < 2; ++attempt) {
    nlohmann::json reply = p.send("screenshot " + out + "/shot.png");
    EXPECT_EQ(reply["ok"], false);
    EXPECT_NE(reply.value("error", "").find("no renderer"), std::string::npos) << reply;
  }
  EXPECT_NEAR(p.send("frames 2")["time"].get<double>(), 2.0 / 60, 1e-9);
  EXPECT_FALSE(std::filesystem::exists(out + "/shot.png"));
  EXPECT_EQ(p.send("quit")["ok"], true);
  EXPECT_EQ(p.finish(), 0);
  std::filesystem::remove_all(out);
}

}  // namespace
}  // namespace rex::test
