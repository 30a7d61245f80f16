// SPDX-License-Identifier: MIT
// The largest size each picture is drawn at: quads measured against their texture's pixels
// whatever their turn, mirror or frame, and the host's --drawn-sizes file.
#include <gtest/gtest.h>

#include <fstream>

#include "DriverProcess.h"
#include "ProbeScene.h"
#include "TestResources.h"
#include "headless/DrawnSizes.h"
#include "render/DrawList.h"

namespace rex::test {
namespace {

using nlohmann::json;

// Builds quads with known corners and texture coordinates, passes them through a DrawList into
// DrawnSizes, and checks the JSON that comes out. A DrawnSizes gathers over all the lists added to
// it, keeping one entry per picture with the largest width and height seen. The texture's name
// matters, since it becomes the entry's name and a label's texture is left out. The last two tests
// go through the host and the command line instead.
RefPtr<Texture2D> picture(const std::string& name, int w, int h) {
  return Texture2D::createWithPixels(w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4), name);
}

// A quad with its corners at points bl, br, tl (tr completing the parallelogram) showing the
// texture from (u0, v0) at bl to (u1, v1) at tr, v = 0 the top row.
Quad quad(Vec2 bl, Vec2 br, Vec2 tl, float u0, float v0, float u1, float v1, bool turned = false) {
  // For bl (10,10), br (210,10) and tl (10,110) this gives (210,110).
  Vec2 tr = br + (tl - bl);
  auto at = [](Vec2 p, float u, float v) { return Vertex{p.x, p.y, u, v, 255, 255, 255, 255}; };
  // Here v changes along the bottom edge and u along the left one, so the picture's width is
  // measured up the left edge: a quad 50 wide and 100 high shows it 100 wide and 50 high.
  if (turned)  // the picture's left column along the texture's top row
    return {at(bl, u0, v0), at(br, u0, v1), at(tl, u1, v0), at(tr, u1, v1)};
  // The bottom corners take v1 because v grows downwards while y grows upwards.
  return {at(bl, u0, v1), at(br, u1, v1), at(tl, u0, v0), at(tr, u1, v0)};
}

// A fatal gtest assertion cannot be used in a function that returns a value, so a wrong count is
// recorded as a failure and an empty list gives a null json.
json only(const DrawnSizes& sizes) {
  json pictures = sizes.toJson()["pictures"];
  EXPECT_EQ(pictures.size(), 1u) << pictures.dump();
  return pictures.empty() ? json() : pictures[0];
}

TEST(DrawnSizes, MeasuresAQuadInPointsAgainstTheWholeTexturesPixels) {
  auto tex = picture("rex.png", 200, 100);
  struct Case {
    const char* what;
    Quad q;
    float wide, high;
  };
  // The expected size is that of the whole texture, so an edge is divided by the share of the
  // texture it spans: 100 points over u 0.5 to 1 make 100 / 0.5 = 200, and 200 points over 0 to
  // 0.5 make 400. Edges are measured by length, so a mirrored or turned quad gives no negative or
  // swapped size.
  const Case cases[] = {
      {"as its pixels", quad({10, 10}, {210, 10}, {10, 110}, 0, 0, 1, 1), 200, 100},
      {"halved", quad({10, 10}, {110, 10}, {10, 60}, 0, 0, 1, 1), 100, 50},
      {"wider only", quad({0, 0}, {300, 0}, {0, 100}, 0, 0, 1, 1), 300, 100},
      {"mirrored", quad({210, 10}, {10, 10}, {210, 110}, 0, 0, 1, 1), 200, 100},
      {"turned a quarter, halved", quad({50, 0}, {50, 100}, {0, 0}, 0, 0, 1, 1), 100, 50},
      {"stored turned in its sheet", quad({0, 0}, {50, 0}, {0, 100}, 0, 0, 1, 1, true), 100, 50},
      {"a quarter of it, as its pixels", quad({0, 0}, {100, 0}, {0, 50}, 0.5f, 0.5f, 1, 1), 200,
       100},
      {"a quarter of it, doubled", quad({0, 0}, {200, 0}, {0, 100}, 0, 0, 0.5f, 0.5f), 400, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawList list;
    list.addQuad(tex.get(), c.q);
    // Fresh for each case, since a larger earlier quad would otherwise hide a smaller one.
    DrawnSizes sizes;
    sizes.add(list, 0, 0, 1136, 640, "Screen");
    json p = only(sizes);
    EXPECT_EQ(p["pixels"], json({200, 100}));
    EXPECT_NEAR(p["drawn"][0].get<double>(), c.wide, 0.01);
    EXPECT_NEAR(p["drawn"][1].get<double>(), c.high, 0.01);
  }
}

TEST(DrawnSizes, KeepsTheLargestSizeOfEachAxisAndWhereItWasDrawn) {
  auto tex = picture("door.png", 100, 100);
  DrawnSizes sizes;
  auto frame = [&](Quad q, const char* where) {
    DrawList list;
    list.addQuad(tex.get(), q);
    sizes.add(list, 0, 0, 1136, 640, where);
  };
  frame(quad({0, 0}, {50, 0}, {0, 150}, 0, 0, 1, 1), "Tall");
  frame(quad({0, 0}, {120, 0}, {0, 80}, 0, 0, 1, 1), "Wide");
  frame(quad({0, 0}, {10, 0}, {0, 10}, 0, 0, 1, 1), "Small");
  json p = only(sizes);
  // Width and height come from different frames: 120 from Wide and 150 from Tall. The share is
  // drawn size over pixels, 120 / 100 = 1.2, and the Small frame changes nothing.
  EXPECT_EQ(p["drawn"], json({120.0, 150.0}));
  EXPECT_EQ(p["share"], json({1.2, 1.5}));
  EXPECT_EQ(p["where"], json({"Wide", "Tall"}));
}

TEST(DrawnSizes, CountsOnlyPictureFilesInSight) {
  auto file = picture("shown.png", 10, 10);
  auto text = picture("label: Hello", 10, 10);
  DrawList list;
  // It ends at x = -400, outside the view that starts at 0. Counted, it would raise the result to
  // 100 x 100.
  list.addQuad(file.get(), quad({-500, 0}, {-400, 0}, {-500, 100}, 0, 0, 1, 1));  // left of sight
  list.addQuad(nullptr, quad({0, 0}, {500, 0}, {0, 500}, 0, 0, 1, 1));            // a colour
  list.addQuad(text.get(), quad({0, 0}, {500, 0}, {0, 500}, 0, 0, 1, 1));
  // The texture span is zero on both axes, so there is nothing to divide the edges by.
  list.addQuad(file.get(), quad({0, 0}, {10, 0}, {0, 10}, 0.5f, 0.5f, 0.5f, 0.5f));  // no texels
  // Partly in sight is enough, and the size is not clipped: the width counts as 20 although 5 of
  // it lie left of the view.
  list.addQuad(file.get(), quad({-5, 0}, {15, 0}, {-5, 20}, 0, 0, 1, 1));
  DrawnSizes sizes;
  sizes.add(list, 0, 0, 1136, 640, "Screen");
  json p = only(sizes);
  EXPECT_EQ(p["name"], "shown.png");
  EXPECT_EQ(p["drawn"], json({20.0, 20.0}));
}

json readJson(const std::string& path) {
  std::ifstream in(path);
  // With exceptions turned off, text that does not parse gives a discarded value instead of
  // throwing.
  return json::parse(in, nullptr, false);
}

TEST(DrawnSizesOption, TheHostWritesThePicturesOfEveryFrameItRan) {
  std::string file = makeTempFolder() + "/drawn.json";
  {
    HeadlessOptions options = probeOptions();
    options.drawnSizesPath = file;
    // The host is destroyed at the end of this block, before the file is read.
    HeadlessHost host(options);
    host.frames(3);
  }
  // The probe's 20 x 10 picture stands in a group scaled twice.
  json pictures = readJson(file)["pictures"];
  ASSERT_EQ(pictures.size(), 1u) << pictures.dump();
  EXPECT_EQ(pictures[0]["name"], "probe.png");
  EXPECT_EQ(pictures[0]["drawn"], json({40.0, 20.0}));
  EXPECT_EQ(pictures[0]["where"], json({"ProbeLayer", "ProbeLayer"}));
}

TEST(DrawnSizesOption, AFileThatCannotBeWrittenIsReported) {
  TestResources res;
  RunResult r = runRexclinic({"--headless", "--drive", "--resources", res.path(), "--drawn-sizes",
                              "/nonexistent/dir/d.json"},
                             "frames 2\n");
  // Losing the report does not fail the run, while leaving out the option's argument below ends it
  // with status 2.
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("the drawn sizes are lost"), std::string::npos) << r.err;
  r = runRexclinic({"--headless", "--drive", "--drawn-sizes"}, "");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--drawn-sizes needs the file"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace rex::test
