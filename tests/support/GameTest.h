// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EventTrail.h"
#include "GameRegistry.h"
#include "base/Geometry.h"
#include "headless/HeadlessHost.h"

namespace rex {
class Node;
}

namespace gametest {

// A scenario on a headless host booted straight into one mini-game of the registry, with the
// built resources. Each touch step is followed by one frame, so that the game sees it before
// the next; every event is kept from boot on.
class GameTest : public ::testing::Test {
 public:
  struct Boot {
    uint64_t seed = 1;
    int frameWidth = 1136, frameHeight = 640;
    std::vector<std::string> firstRoots = {};  // searched before the built resources, in order
  };

 protected:
  void TearDown() override { host_.reset(); }

  // A fresh host running the game at once; fails the test when another screen comes up.
  void boot(const GameEntry& game, const Boot& options);
  void boot(const GameEntry& game) { boot(game, Boot{}); }

  void frames(int n) { host_->frames(n); }
  void wait(double s) { host_->wait(s); }
  void down(rex::Vec2 p, int id = 0);
  void move(rex::Vec2 p, int id = 0);
  void up(rex::Vec2 p, int id = 0);
  // The back key, seen by the next frame.
  void back();
  // A finger down at `from`, then led through the points in turn six points a frame, as a child
  // drags, until `done` holds; it stays down where it is then, and that point is returned.
  rex::Vec2 lead(rex::Vec2 from, const std::vector<rex::Vec2>& way,
                 const std::function<bool()>& done);
  // A finger takes what lies at `from` and throws it along `way`: within one frame it is far
  // past the screen's edge, and lets go there.
  void fling(rex::Vec2 from, rex::Vec2 way);
  // The pull on `node` in m/s^2, from three looks `apart` frames apart: under a steady pull the
  // second difference of its position is g (apart dt)^2, whatever its speed already was.
  rex::Vec2 measuredPull(const rex::Node* node, int apart);
  // The visible area of the screen the game runs on, in design points.
  rex::Rect visibleArea() const;

  // The running layer's child with that tag, or null.
  rex::Node* tagged(int tag) const;
  // The completion overlays on the screen.
  std::vector<rex::Node*> overlays() const;
  // The entry reason of the department screen the game left to, or -1 while none is showing.
  int leaveReason() const;

  // Events since boot, kept; what happened since a mark.
  const std::vector<nlohmann::json>& log() { return trail_.all(*host_); }
  size_t mark() { return log().size(); }
  int effects(size_t since, const std::string& path) { return trail_.effects(*host_, since, path); }
  std::vector<std::string> effectsPlayed(size_t since) {
    return trail_.effectsPlayed(*host_, since);
  }
  std::vector<std::string> scenes(size_t since) { return trail_.scenes(*host_, since); }

  std::unique_ptr<rex::HeadlessHost> host_;
  EventTrail trail_;

 private:
  rex::Size frame_;  // of the screen booted on, in pixels
};

}  // namespace gametest
