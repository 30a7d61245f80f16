// SPDX-License-Identifier: MIT
// The frame profiler: frames grouped by where they were drawn, reduced to p50 / p99 / max, and
// the --profile option of the headless modes writing it (skipped where there is no EGL).
#include <gtest/gtest.h>

#include <fstream>

#include "DriverProcess.h"
#include "TestResources.h"
#include "headless/FrameProfiler.h"
#include "render/OffscreenContext.h"

namespace rex::test {
namespace {

using nlohmann::json;

// Checks frame profiling at two levels. The first tests fill a FrameProfiler with made-up samples
// and compare its JSON, its table and its worst-frame figures with values worked out by hand. The
// later ones run the executable with the profile option and read back the file it wrote, and they
// are skipped where no off-screen context can be created. Samples are grouped by their place, so
// the text given as where decides which section a frame counts in.
FrameSample frame(const std::string& where, double logicMs, size_t textureBytes = 0) {
  FrameSample s;
  s.where = where;
  s.logicMs = logicMs;
  s.textureBytes = textureBytes;
  return s;
}

TEST(FrameProfiler, GroupsFramesByWhereInTheOrderTheyFirstShow) {
  FrameProfiler p;
  // The second "Title" comes after other places and must join the first section: four frames,
  // three sections. A transition counts as a place of its own.
  for (const char* where : {"Title", "Title -> Corridor (Fade)", "Corridor", "Title"})
    p.add(frame(where, 1));
  json j = p.toJson();
  ASSERT_EQ(j["sections"].size(), 3u);
  EXPECT_EQ(j["sections"][0]["where"], "Title");
  EXPECT_EQ(j["sections"][0]["frames"], 2);
  EXPECT_EQ(j["sections"][1]["where"], "Title -> Corridor (Fade)");
  EXPECT_EQ(j["sections"][2]["where"], "Corridor");
  EXPECT_EQ(j["frames"], 4);
}

TEST(FrameProfiler, ReducesEachSectionToPercentilesAndKeepsTheWorstFrameAndPeak) {
  FrameProfiler p;
  // 1 .. 100 ms in a shuffled order: p50 is 50, p99 is 99, the largest 100.
  for (int i = 0; i < 100; ++i) {
    // 37 and 100 share no factor, so each value from 1 to 100 comes up exactly once: 1, 38, 75, 12
    // and so on.
    int ms = (i * 37) % 100 + 1;
    FrameSample s = frame("Game", 0, size_t(ms) << 20);
    s.glMs = ms;
    // Ties the time to the duration, so the 100 ms frame is the one at 10.00 s wherever it falls
    // in the order added.
    s.time = ms / 10.0;
    p.add(s);
  }
  // A quick, small frame elsewhere, which must change neither the figures of "Game" nor the
  // overall worst frame and peak.
  p.add(frame("Menu", 3, 5));
  json game = p.toJson()["sections"][0];
  // Logic time is zero in these samples, so the frame time must take in the GL time. The median is
  // a real sample, 50, not the 50.5 midway between the two middle ones.
  EXPECT_EQ(game["frame_ms"], json({{"p50", 50.0}, {"p99", 99.0}, {"max", 100.0}}));
  EXPECT_EQ(game["gl_ms"]["p99"], 99.0);
  EXPECT_EQ(game["logic_ms"]["max"], 0.0);
  EXPECT_EQ(game["texture_bytes_max"], size_t(100) << 20);
  EXPECT_DOUBLE_EQ(p.worstFrameMs(), 100);
  EXPECT_EQ(p.worstFrameWhere(), "Game at 10.00 s");
  EXPECT_EQ(p.textureBytesPeak(), size_t(100) << 20);
  EXPECT_EQ(p.toJson()["worst_frame_where"], "Game at 10.00 s");
  std::string table = p.table();
  EXPECT_NE(table.find("Game"), std::string::npos);
  EXPECT_NE(table.find("Menu"), std::string::npos);
  EXPECT_NE(table.find("worst frame 100.00 ms"), std::string::npos) << table;
}

TEST(FrameProfiler, AnEmptyProfileSaysSo) {
  FrameProfiler p;
  EXPECT_EQ(p.toJson()["frames"], 0);
  EXPECT_EQ(p.toJson()["sections"], json::array());
  EXPECT_EQ(p.worstFrameWhere(), "");
}

// A file that is absent or malformed gives a discarded value instead of an exception, which
// callers can detect with is_object().
json readJson(const std::string& path) {
  std::ifstream in(path);
  return json::parse(in, nullptr, false);
}

TEST(ProfileOption, EveryHeadlessModeWritesTheProfileOfEveryFrame) {
  if (!OffscreenContext::create(16, 16)) GTEST_SKIP() << "no off-screen GLES2 here";
  TestResources res;
  res.addImage("Default-Landscape.png", 400, 200, 0xff0000ff);
  std::string out = makeTempFolder();
  struct Case {
    std::vector<std::string> mode;
    std::string input;
  };
  // Only the drive mode reads commands; the other two get empty input and are bounded by their own
  // arguments.
  const std::vector<Case> cases = {
      {{"--drive"}, "frames 90\nquit\n"},
      {{"--monkey", "40", "--hang-seconds", "0"}, ""},
      {{"--autoplay", "--time-limit", "1"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode.front());
    std::string file = out + "/profile" + c.mode.front() + ".json";
    std::vector<std::string> args = {"--headless"};
    args.insert(args.end(), c.mode.begin(), c.mode.end());
    for (const char* a : {"--resources", res.path().c_str(), "--profile", file.c_str()})
      args.push_back(a);
    RunResult r = runRexclinic(args, c.input);
    json profile = readJson(file);
    ASSERT_TRUE(profile.is_object()) << r.err;
    EXPECT_GT(profile["frames"].get<int>(), 0);
    EXPECT_GT(profile["worst_frame_ms"].get<double>(), 0);
    EXPECT_FALSE(profile["worst_frame_where"].get<std::string>().empty());
    // The splash picture was drawn: at least its own bytes were alive at the peak.
    EXPECT_GE(profile["texture_bytes_peak"].get<size_t>(), size_t(400 * 200 * 4));
    ASSERT_FALSE(profile["sections"].empty());
    // Sections keep the order in which places first appear, so the splash leads.
    EXPECT_EQ(profile["sections"][0]["where"], "Intro");
    EXPECT_NE(r.err.find("worst frame"), std::string::npos) << "the table goes to stderr";
  }
}

TEST(ProfileOption, DriveProfilesExactlyTheFramesItRanAndKeepsStdoutForReplies) {
  if (!OffscreenContext::create(16, 16)) GTEST_SKIP() << "no off-screen GLES2 here";
  TestResources res;
  std::string file = makeTempFolder() + "/p.json";
  RunResult r =
      runRexclinic({"--headless", "--drive", "--resources", res.path(), "--profile", file},
                   "frames 7\nwait 0.5\nquit\n");
  EXPECT_EQ(r.status, 0);
  // 7 frames plus 0.5 s at 60 a second, which is 30, make 37; quit adds none.
  EXPECT_EQ(readJson(file)["frames"], 37);
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);)
    EXPECT_TRUE(json::parse(line, nullptr, false).contains("ok")) << line;
}

TEST(ProfileOption, AProfileThatCannotBeWrittenIsReported) {
  if (!OffscreenContext::create(16, 16)) GTEST_SKIP() << "no off-screen GLES2 here";
  TestResources res;
  RunResult r = runRexclinic(
      {"--headless", "--drive", "--resources", res.path(), "--profile", "/nonexistent/dir/p.json"},
      "frames 2\n");
  // Losing the profile does not count as a failed run: the status stays 0 and only standard error
  // tells of it.
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("the profile is lost"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace rex::test
