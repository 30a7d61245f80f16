// SPDX-License-Identifier: MIT
#pragma once

#include "../GameTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "YK/YK_FilingPlaces.h"
#include "base/Geometry.h"
#include "headless/HeadlessHost.h"

namespace rex {
class Node;
}

// The cavity filling started straight away on the headless host with the built resources, and
// played by touch. The steps bring it from one instrument to the next the way a child would.
class FilingGame : public ::testing::Test {
 public:
  void TearDown() override;

  // A fresh game; `firstRoot` is searched for resources before the built folder.
  void boot(uint64_t seed, const std::string& firstRoot = "");
  // The first seed from 1 on that puts the cavity on that spot (0..3).
  void bootWithCavityAt(int spot, const std::string& firstRoot = "");

  rex::HeadlessHost& host() { return *host_; }
  rex::Node* tagged(int tag) const;
  rex::Vec2 at(int tag) const;
  std::string imageOf(int tag) const;
  // Children of the layer that show this image.
  std::vector<rex::Node*> showing(const std::string& image) const;
  int germCount() const;
  bool overlayShown() const;

  void frames(int n) { host_->frames(n); }
  void wait(double seconds) { host_->wait(seconds); }
  // Each touch is dispatched by the frame that follows it.
  void down(rex::Vec2 p);
  void move(rex::Vec2 p);
  void up(rex::Vec2 p);

  // Where the finger holds an instrument so that its working point lands on p.
  static rex::Vec2 brushOver(rex::Vec2 p, rex::Node* brush);
  static rex::Vec2 gunOver(rex::Vec2 p, rex::Node* gun);
  static rex::Vec2 bitOn(rex::Vec2 p) { return p - yk_filing::kBitFromFinger; }
  static rex::Vec2 lampOn(rex::Vec2 filling, rex::Node* lamp);

  // One instrument after the other, each finished by touch; each returns when the next
  // instrument is ready to be taken.
  void brushGermsAway();
  void washFoamAway();
  void suckWaterUp();
  void drillCavity();
  void attachFiller();
  void pressFillingIn();

  // Events since boot, kept; counts of effects played and scene changes since a mark.
  const std::vector<nlohmann::json>& log();
  size_t mark() { return log().size(); }
  int effects(size_t since, const std::string& path);
  std::vector<std::string> effectOrder(size_t since);
  // Effects stopped since a mark.
  int effectStops(size_t since);
  std::vector<std::string> scenes(size_t since);

  rex::Vec2 finger_;

 private:
  std::unique_ptr<rex::HeadlessHost> host_;
  gametest::EventTrail trail_;
};
