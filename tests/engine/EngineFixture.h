// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "base/Ref.h"
#include "core/Director.h"
#include "render/Texture2D.h"
#include "scene/Scene.h"

namespace rex::test {

// A torn-down director before and after each test (no view, no renderer), and the log captured
// instead of printed.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::instance().reset();
    setLogToStderr(false);
    setLogSink([this](const std::string& line) { logs_.push_back(line); });
    liveAtStart_ = Ref::liveCount();
  }
  void TearDown() override {
    Director::instance().reset();
    setLogSink(nullptr);
    setLogToStderr(true);
  }

  Director& director() { return Director::instance(); }
  void frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) director().mainLoop(dt);
  }
  RefPtr<Scene> runScene() {
    auto scene = Scene::create();
    director().runWithScene(scene);
    return scene;
  }
  // A solid texture made in memory.
  static RefPtr<Texture2D> texture(int w, int h, const std::string& name = "test") {
    return Texture2D::createWithPixels(w, h, std::vector<uint8_t>(size_t(w) * h * 4, 255), name);
  }
  // Engine objects made since the test began and still alive.
  int64_t leakedObjects() const { return Ref::liveCount() - liveAtStart_; }

  std::vector<std::string> logs_;
  int64_t liveAtStart_ = 0;
};

}  // namespace rex::test
