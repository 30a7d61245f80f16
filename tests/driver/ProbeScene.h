// SPDX-License-Identifier: MIT
#pragma once

// A small scene for the host tests: its layer reports what reaches it through the log, and so
// through the host's events ("probe began 0 10.0 20.0", "probe back", ...).
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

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

inline constexpr int kGroupTag = 3;
inline constexpr int kProbeTag = 7;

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

inline HeadlessOptions probeOptions() {
  HeadlessOptions o;
  o.delegate = [] { return std::make_unique<ProbeDelegate>(); };
  return o;
}

// The probe's log lines among the events, with their times.
inline std::vector<std::pair<double, std::string>> probeLines(const nlohmann::json& events) {
  std::vector<std::pair<double, std::string>> lines;
  for (const nlohmann::json& e : events) {
    if (e["kind"] != "log") continue;
    std::string text = e["text"];
    if (text.rfind("probe ", 0) == 0) lines.emplace_back(e["t"].get<double>(), text.substr(6));
  }
  return lines;
}

inline std::vector<std::string> probeTexts(const nlohmann::json& events) {
  std::vector<std::string> texts;
  for (auto& [t, text] : probeLines(events)) texts.push_back(text);
  return texts;
}

}  // namespace rex::test
