// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EventTrail.h"
#include "ShellResources.h"
#include "base/Geometry.h"
#include "headless/HeadlessHost.h"

namespace rex {
class Node;
}

// Boots the real game on the headless host with the fixture resources and walks it by input.
class ShellTest : public ::testing::Test {
 protected:
  struct Boot {
    uint64_t seed = 1;
    std::string language = "en";
    int frameWidth = 1136, frameHeight = 640;
    std::string firstRoot;  // a folder searched before the fixture (one of its variants)
  };

  void TearDown() override { host_.reset(); }

  // A fresh game, on its splash.
  void boot(const Boot& options);
  void boot() { boot(Boot{}); }
  rex::HeadlessHost& host() { return *host_; }

  // Each step waits until its screen is running and no transition is left.
  void toTitle();
  void toCorridor();
  void openGate();
  // Reads the gate's question, taps its answer (or a wrong one) on the keys.
  void answerGate(bool right);
  void settle();

  void frames(int n) { host_->frames(n); }
  void wait(double seconds) { host_->wait(seconds); }
  void back() { host_->back(); }
  void tap(rex::Vec2 p) { host_->tap(p); }
  void tap(rex::Node* node);

  std::string running() const { return host_->runningLayerClass(); }
  rex::Node* layer() const { return host_->runningLayer(); }
  rex::Node* byTags(const std::vector<int>& tags) const { return host_->findByTagPath(tags); }
  rex::Node* byImage(const std::string& image) const;
  int countImage(const std::string& image) const { return int(host_->findByImage(image).size()); }
  rex::Node* byClass(const std::string& className) const;
  // The label of the gate's question, and of the digits typed so far.
  std::string gateQuestion() const;

  // Events since boot (kept, not drained): all of them, or those of one kind.
  const std::vector<nlohmann::json>& events() { return trail_.all(*host_); }
  std::vector<nlohmann::json> events(const std::string& kind) { return since(0, kind); }
  // Index into events() to read from later with since().
  size_t mark() { return events().size(); }
  std::vector<nlohmann::json> since(size_t mark, const std::string& kind) {
    return trail_.since(*host_, mark, kind);
  }
  // The classes the scene events since `mark` went to, in order.
  std::vector<std::string> scenesSince(size_t mark) { return trail_.scenes(*host_, mark); }
  // Effects played since `mark` with this path.
  int effectsSince(size_t mark, const std::string& path) {
    return trail_.effects(*host_, mark, path);
  }
  bool loggedSince(size_t mark, const std::string& text) {
    return trail_.logged(*host_, mark, text);
  }

 private:
  Boot options_;
  std::unique_ptr<rex::HeadlessHost> host_;
  gametest::EventTrail trail_;
};

// The box of a node in world (screen) points.
rex::Rect worldBox(rex::Node* node);
rex::Vec2 centre(const rex::Rect& r);
// The numbers named in a gate question, in order (the test's own word lists).
std::vector<int> numbersIn(const std::string& question, const std::string& language);
