// SPDX-License-Identifier: MIT
// The headless host's C++ API, in process, with a small delegate whose scene reports what reaches
// it through the log (and so through the host's events).
#include <gtest/gtest.h>

#include <filesystem>

#include "HostCalls.h"
#include "TestResources.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "core/Application.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "core/Touch.h"
#include "headless/HeadlessHost.h"
#include "io/UserDefault.h"
#include "render/Texture2D.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace rex::test {
namespace {

using nlohmann::json;

constexpr int kGroupTag = 3;
constexpr int kProbeTag = 7;

// Logs every touch, back key, tilt and lifecycle call it gets, and one random draw at start.
class ProbeLayer : public Layer {
 public:
  static RefPtr<ProbeLayer> create() {
    auto layer = makeRef<ProbeLayer>();
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    layer->setAccelerometerEnabled(true);
    // A group moved and scaled, holding a 20 x 10 sprite: its world box shows both.
    auto group = Node::create();
    group->setPosition(100, 50);
    group->setScale(2);
    auto sprite = Sprite::createWithTexture(
        Texture2D::createWithPixels(20, 10, std::vector<uint8_t>(20 * 10 * 4, 255), "probe.png"));
    sprite->setPosition(10, 5);
    group->addChild(sprite, 4, kProbeTag);
    layer->addChild(group, 1, kGroupTag);
    layer->scheduleUpdate();
    return layer;
  }
  const char* className() const override { return "ProbeLayer"; }

  void update(float dt) override { lastDt = dt; }
  void onTouchesBegan(const std::vector<Touch*>& t) override { report("began", t); }
  void onTouchesMoved(const std::vector<Touch*>& t) override { report("moved", t); }
  void onTouchesEnded(const std::vector<Touch*>& t) override { report("ended", t); }
  void onTouchesCancelled(const std::vector<Touch*>& t) override { report("cancelled", t); }
  void keyBackClicked() override { log("probe back"); }
  void didAccelerate(const Acceleration& a) override {
    log("probe accel %.2f %.2f %.2f", a.x, a.y, a.z);
  }

  float lastDt = 0;

 private:
  void report(const char* what, const std::vector<Touch*>& touches) {
    for (Touch* t : touches)
      log("probe %s %d %.1f %.1f", what, t->id(), t->location().x, t->location().y);
  }
};

class ProbeDelegate : public ApplicationDelegate {
 public:
  bool applicationDidFinishLaunching() override {
    Director& director = Director::instance();
    director.glView()->setDesignResolutionSize(1136, 640, ResolutionPolicy::NoBorder);
    log("probe random %u", random().arc4random());
    UserDefault::instance().setBoolForKey("probe", true);
    auto scene = Scene::create();
    scene->addChild(ProbeLayer::create());
    director.runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override { log("probe background"); }
  void applicationWillEnterForeground() override { log("probe foreground"); }
};

HeadlessOptions probeOptions() {
  HeadlessOptions o;
  o.delegate = [] { return std::make_unique<ProbeDelegate>(); };
  return o;
}

// The probe's log lines among the events, with their times.
std::vector<std::pair<double, std::string>> probeLines(const json& events) {
  std::vector<std::pair<double, std::string>> lines;
  for (const json& e : events) {
    if (e["kind"] != "log") continue;
    std::string text = e["text"];
    if (text.rfind("probe ", 0) == 0) lines.emplace_back(e["t"].get<double>(), text.substr(6));
  }
  return lines;
}

std::vector<std::string> probeTexts(const json& events) {
  std::vector<std::string> texts;
  for (auto& [t, text] : probeLines(events)) texts.push_back(text);
  return texts;
}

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
  host.events();
  host.touchDown({10, 20}, 2);
  host.touchMove({15, 25}, 2);
  host.back();
  host.accel(0.25f, -0.5f, -0.75f);
  EXPECT_TRUE(probeTexts(host.events()).empty()) << "dispatched before the next frame";
  host.frames(1);
  host.touchUp({30, 40}, 2);
  host.touchDown({1, 2}, 0);
  host.touchCancel({1, 2}, 0);
  host.frames(1);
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
  std::vector<std::pair<double, std::string>> expected = {
      {1, "began 0 100.0 200.0"}, {2, "ended 0 100.0 200.0"}, {3, "began 0 0.0 0.0"},
      {3, "moved 0 30.0 10.0"},   {4, "moved 0 60.0 20.0"},   {5, "moved 0 90.0 30.0"},
      {6, "ended 0 90.0 30.0"},
  };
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
  EXPECT_EQ(probeTexts(host.events()), (std::vector<std::string>{"background", "foreground"}));
}

TEST(HeadlessHost, SameSeedSameDrawsAndEachHostGetsAFreshWritableFolder) {
  std::string firstFolder, firstDraw;
  {
    HeadlessOptions o = probeOptions();
    o.seed = 9;
    HeadlessHost host(o);
    firstFolder = host.writablePath();
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(firstFolder) / "UserDefault.xml"));
    json events = host.events();
    firstDraw = probeTexts(events).at(0);
    bool sawSetting = false;
    for (const json& e : events)
      sawSetting = sawSetting || (e["kind"] == "userdefault" && e["key"] == "probe" &&
                                  e["value"] == "true" && e["t"] == 0);
    EXPECT_TRUE(sawSetting) << events;
  }
  EXPECT_FALSE(std::filesystem::exists(firstFolder)) << "the temporary folder was left behind";
  HeadlessOptions o = probeOptions();
  o.seed = 9;
  HeadlessHost again(o);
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
      calls.push_back({{"call", e["call"]}, {"arg", e["arg"]}});
    }
    EXPECT_EQ(calls, c.expected);
  }
}

}  // namespace
}  // namespace rex::test
