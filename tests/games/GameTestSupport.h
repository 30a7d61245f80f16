// SPDX-License-Identifier: MIT
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "AppDelegate.h"
#include "GameManager.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "headless/HeadlessHost.h"

// What the mini-games' scenario tests share.
namespace gametest {

// Boots straight into one mini-game of a department, as its game button would start it.
template <class GameLayer, int kDepartment>
class StraightToGame : public AppDelegate {
 public:
  bool applicationDidFinishLaunching() override {
    rex::Director& director = rex::Director::instance();
    if (rex::GLView* view = director.glView())
      view->setDesignResolutionSize(kDesignWidth, kDesignHeight, kScreenPolicy);
    director.setAnimationInterval(1.0 / 60);
    GameManager::shareGameManger()->setGameIndex(kDepartment);
    director.runWithScene(GameLayer::scene());
    return true;
  }
};

// A scenario on a headless host that the test boots; each touch step is followed by one frame,
// so that the game sees it before the next.
class HostTest : public ::testing::Test {
 protected:
  void TearDown() override { host_.reset(); }

  void frames(int n) { host_->frames(n); }
  void wait(double s) { host_->wait(s); }
  void down(rex::Vec2 p) {
    host_->touchDown(p);
    frames(1);
  }
  void move(rex::Vec2 p) {
    host_->touchMove(p);
    frames(1);
  }
  void up(rex::Vec2 p) {
    host_->touchUp(p);
    frames(1);
  }

  std::unique_ptr<rex::HeadlessHost> host_;
};

// A resource folder of the test's own, searched before the built one; removed with the object.
class TempResourceFolder {
 public:
  explicit TempResourceFolder(const std::string& name)
      : dir_(std::filesystem::temp_directory_path() /
             ("rex-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
  }
  ~TempResourceFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  TempResourceFolder(const TempResourceFolder&) = delete;
  TempResourceFolder& operator=(const TempResourceFolder&) = delete;

  const std::filesystem::path& path() const { return dir_; }
  std::string root() const { return dir_.string(); }

 private:
  std::filesystem::path dir_;
};

// Every event of a run, kept from boot on, so that a test counts what happened since a mark.
class EventTrail {
 public:
  void clear() { events_.clear(); }

  const std::vector<nlohmann::json>& all(rex::HeadlessHost& host) {
    for (nlohmann::json& e : host.events()) events_.push_back(std::move(e));
    return events_;
  }

  // Paths of the effects started since a mark, in order.
  std::vector<std::string> effectsPlayed(rex::HeadlessHost& host, size_t since) {
    std::vector<std::string> out;
    const auto& events = all(host);
    for (size_t i = since; i < events.size(); ++i) {
      const nlohmann::json& e = events[i];
      if (e["kind"] == "effect" && e["op"] == "play") out.push_back(e["path"]);
    }
    return out;
  }

  int effects(rex::HeadlessHost& host, size_t since, const std::string& path) {
    int n = 0;
    for (const std::string& played : effectsPlayed(host, since)) n += played == path;
    return n;
  }

  // The layer classes the director changed to since a mark.
  std::vector<std::string> scenes(rex::HeadlessHost& host, size_t since) {
    std::vector<std::string> out;
    const auto& events = all(host);
    for (size_t i = since; i < events.size(); ++i)
      if (events[i]["kind"] == "scene") out.push_back(events[i]["to"]);
    return out;
  }

 private:
  std::vector<nlohmann::json> events_;
};

}  // namespace gametest
