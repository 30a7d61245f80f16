// SPDX-License-Identifier: MIT
// The headless host's C++ API, in process, with the probe scene.
#include <gtest/gtest.h>

#include <filesystem>

#include "HostCalls.h"
#include "ProbeScene.h"
#include "TestResources.h"
#include "base/Clock.h"
#include "headless/HeadlessHost.h"
#include "io/UserDefault.h"

namespace rex::test {
namespace {

using nlohmann::json;

// Drives a HeadlessHost directly, without a child process, and reads the effects back through its
// status, tree, finders and events. The probe scene reports what reaches it as events, which
// probeTexts and probeLines turn into plain text to compare. Reading the events empties them, so
// several tests read once at the start to drop those of the start-up. The clock and the user
// settings are reached through global functions, and the tests keep just one host alive at a time.
TEST(HeadlessHost, FramesAreExactlyASixtiethInVirtualTime) {
  HeadlessHost host(probeOptions());
  double start = clock().timeOfDay();
  host.frames(6);
  EXPECT_EQ(host.frameCount(), 6);
  EXPECT_DOUBLE_EQ(host.time(), 0.1);
  EXPECT_NEAR(clock().timeOfDay() - start, 0.1, 1e-6);
  host.wait(0.1);  // ceil(0.1 x 60) is 6, not 7, despite 0.1 not being exact in binary
  EXPECT_EQ(host.frameCount(), 12);
  host.wait(0.001);
  EXPECT_EQ(host.frameCount(), 13);
  auto* probe = static_cast<ProbeLayer*>(host.runningLayer());
  ASSERT_NE(probe, nullptr);
  EXPECT_FLOAT_EQ(probe->lastDt, 1.0f / 60);
  // An hour of play later the time of day is still right to the microsecond.
  host.frames(60 * 60 * 60);
  EXPECT_NEAR(clock().timeOfDay() - start, 3600 + 13.0 / 60, 1e-6);
  json status = host.status();
  EXPECT_EQ(status["scene"], "ProbeLayer");
  EXPECT_EQ(status["transition"], false);
  EXPECT_EQ(host.runningLayerClass(), "ProbeLayer");
}

TEST(HeadlessHost, InputReachesTheGameAtTheNextFrameInOrder) {
  HeadlessHost host(probeOptions());
  host.frames(1);
  // Drops what the start and the first frame produced, so that the lists below hold only the
  // input's effects.
  host.events();
  host.touchDown({10, 20}, 2);
  host.touchMove({15, 25}, 2);
  host.back();
  host.accel(0.25f, -0.5f, -0.75f);
  // Input is only queued by the calls above; this read would show anything delivered early.
  EXPECT_TRUE(probeTexts(host.events()).empty()) << "dispatched before the next frame";
  host.frames(1);
  host.touchUp({30, 40}, 2);
  host.touchDown({1, 2}, 0);
  host.touchCancel({1, 2}, 0);
  host.frames(1);
  // One list for all kinds of input proves that touches, keys and tilt keep the order of the calls
  // between them, not just within each kind. The first number of a touch is its id, the next two
  // its position.
  EXPECT_EQ(probeTexts(host.events()),
            (std::vector<std::string>{"began 2 10.0 20.0", "moved 2 15.0 25.0", "back",
                                      "accel 0.25 -0.50 -0.75", "ended 2 30.0 40.0",
                                      "began 0 1.0 2.0", "cancelled 0 1.0 2.0"}));
}

TEST(HeadlessHost, TapAndDragSpreadTheirTouchesOverFrames) {
  HeadlessHost host(probeOptions());
  host.events();
  host.tap({100, 200});
  host.drag({0, 0}, {90, 30}, 3);
  // Frame numbers with the text expected in each. The tap goes down in frame 1 and up in frame 2.
  // The drag's three steps are 30 by 10 each; its first move shares frame 3 with the touch down,
  // and the release takes a frame of its own, 6.
  std::vector<std::pair<double, std::string>> expected = {
      {1, "began 0 100.0 200.0"}, {2, "ended 0 100.0 200.0"}, {3, "began 0 0.0 0.0"},
      {3, "moved 0 30.0 10.0"},   {4, "moved 0 60.0 20.0"},   {5, "moved 0 90.0 30.0"},
      {6, "ended 0 90.0 30.0"},
  };
  // Turns frame numbers into the seconds that events carry: frame 3 becomes 0.05. The binding has
  // to be a reference for the list itself to change.
  for (auto& [frame, text] : expected) frame /= 60;
  auto got = probeLines(host.events());
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].second, expected[i].second);
    EXPECT_NEAR(got[i].first, expected[i].first, 1e-9) << got[i].second;
  }
  EXPECT_EQ(host.frameCount(), 6);
}

TEST(HeadlessHost, TreeAndFindersLocateNodesByImageAndTags) {
  HeadlessHost host(probeOptions());
  host.frames(1);
  Node* probe = host.findByTagPath({kGroupTag, kProbeTag});
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(host.findByImage("probe.png"), std::vector<Node*>{probe});
  // A path must match at every level: this one fails at its last tag, the next one at its first.
  EXPECT_EQ(host.findByTagPath({kGroupTag, 99}), nullptr);
  EXPECT_EQ(host.findByTagPath({99, kProbeTag}), nullptr);
  EXPECT_EQ(host.findNodes([](Node& n) { return n.tag() == kGroupTag; }).size(), 1u);

  json tree = host.tree();
  EXPECT_EQ(tree["class"], "Scene");
  json layer = tree["children"][0];
  EXPECT_EQ(layer["class"], "ProbeLayer");
  json group = layer["children"][0];
  EXPECT_EQ(group["tag"], kGroupTag);
  EXPECT_EQ(group["z"], 1);
  EXPECT_EQ(group["scale"], json({2, 2}));
  json sprite = group["children"][0];
  EXPECT_EQ(sprite["class"], "Sprite");
  EXPECT_EQ(sprite["tag"], kProbeTag);
  EXPECT_EQ(sprite["z"], 4);
  EXPECT_EQ(sprite["image"], "probe.png");
  EXPECT_EQ(sprite["x"], 10);
  EXPECT_EQ(sprite["y"], 5);
  // Centred at (10, 5) in a group at (100, 50) scaled by 2: world box from (100, 50), 40 x 20.
  EXPECT_EQ(sprite["box"], json({100, 50, 40, 20}));
}

TEST(HeadlessHost, PauseAndResumeReachTheDelegate) {
  HeadlessHost host(probeOptions());
  host.events();
  host.pause();
  host.resume();
  // No frame is run in between, so both calls must reach the delegate at once, unlike touches and
  // the back key.
  EXPECT_EQ(probeTexts(host.events()), (std::vector<std::string>{"background", "foreground"}));
}

TEST(HeadlessHost, SameSeedSameDrawsAndEachHostGetsAFreshWritableFolder) {
  std::string firstFolder, firstDraw;
  {
    HeadlessOptions o = probeOptions();
    o.seed = 9;
    HeadlessHost host(o);
    firstFolder = host.writablePath();
    // Forces the settings to disk now, so that the file can be looked for in this host's own
    // folder.
    EXPECT_TRUE(rex::UserDefault::instance().flush());
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(firstFolder) / "UserDefault.xml"));
    // Kept in a variable because both the draw and the setting are looked up in it, and a second
    // read would come back empty.
    json events = host.events();
    firstDraw = probeTexts(events).at(0);
    bool sawSetting = false;
    for (const json& e : events)
      sawSetting = sawSetting || (e["kind"] == "userdefault" && e["key"] == "probe" &&
                                  e["value"] == "true" && e["t"] == 0);
    EXPECT_TRUE(sawSetting) << events;
  }
  // The block above has ended the first host, and its folder must go with it.
  EXPECT_FALSE(std::filesystem::exists(firstFolder)) << "the temporary folder was left behind";
  HeadlessOptions o = probeOptions();
  o.seed = 9;
  HeadlessHost again(o);
  // The seed fixes the game's draws but not the folder's name, so two runs with one seed do not
  // share settings.
  EXPECT_NE(again.writablePath(), firstFolder);
  EXPECT_EQ(probeTexts(again.events()).at(0), firstDraw);
}

TEST(HeadlessHost, HostCallsAreRecordedUnlessTheHostLacksThem) {
  struct Case {
    const char* name;
    bool missingActivity;
    std::set<std::string> missingMethods;
    json expected;
  };
  // Without the activity neither call is recorded; with one method missing, only that call is lost
  // and the other still gets through.
  const Case cases[] = {
      {"all there",
       false,
       {},
       {{{"call", "exitGame1"}, {"arg", nullptr}}, {{"call", "openUrl"}, {"arg", 4}}}},
      {"no activity", true, {}, json::array()},
      {"no exitGame1", false, {"exitGame1"}, {{{"call", "openUrl"}, {"arg", 4}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessOptions o = probeOptions();
    o.missingActivity = c.missingActivity;
    o.missingMethods = c.missingMethods;
    HeadlessHost host(o);
    host.events();
    HostCalls::exitGame();
    HostCalls::openUrl(4);
    json calls = json::array();
    for (json e : host.events()) {
      if (e["kind"] != "host") continue;
      // Keeps just the call and its argument, leaving out fields such as the time, so the result
      // can be compared whole and in order.
      calls.push_back({{"call", e["call"]}, {"arg", e["arg"]}});
    }
    EXPECT_EQ(calls, c.expected);
  }
}

}  // namespace
}  // namespace rex::test
