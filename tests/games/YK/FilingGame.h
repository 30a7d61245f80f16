// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameTest.h"
#include "YK/YK_FilingPlaces.h"
#include "base/Geometry.h"
#include "headless/HeadlessHost.h"

namespace rex {
class Node;
}

// The cavity filling started straight away on the headless host with the built resources, and
// played by touch. The steps bring it from one instrument to the next the way a child would.
class FilingGame : public gametest::GameTest {
 public:
  // A fresh game; `firstRoot` is searched for resources before the built folder.
  void boot(uint64_t seed, const std::string& firstRoot = "");
  // The first seed from 1 on that puts the cavity on that spot (0..3).
  void bootWithCavityAt(int spot, const std::string& firstRoot = "");

  rex::HeadlessHost& host() { return *host_; }
  rex::Vec2 at(int tag) const;
  std::string imageOf(int tag) const;
  // Children of the layer that show this image.
  std::vector<rex::Node*> showing(const std::string& image) const;
  int germCount() const;
  bool overlayShown() const;

  // Each touch is dispatched by the frame that follows it; the finger is kept.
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

  std::vector<std::string> effectOrder(size_t since) { return effectsPlayed(since); }
  // Effects stopped since a mark.
  int effectStops(size_t since);

  rex::Vec2 finger_;
};
