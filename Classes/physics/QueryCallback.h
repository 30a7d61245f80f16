// SPDX-License-Identifier: MIT
#pragma once

#include <box2d/box2d.h>

// Finds the first fixture of a dynamic body whose own shape contains a point (in metres); the
// world's query hands over candidates whose bounding boxes overlap the point.
class QueryCallback : public b2QueryCallback {
 public:
  explicit QueryCallback(const b2Vec2& point) : point_(point) {}

  bool ReportFixture(b2Fixture* fixture) override;

  // The fixture found, or null.
  b2Fixture* fixture() const { return fixture_; }

 private:
  b2Vec2 point_;
  b2Fixture* fixture_ = nullptr;
};
