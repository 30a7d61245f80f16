// SPDX-License-Identifier: MIT
#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"

namespace rex {

// One finger on the screen, from its touch-down to its lift. Locations are GL design points.
class Touch : public Ref {
 public:
  Touch(int id, Vec2 location)
      : id_(id), location_(location), previous_(location), start_(location) {}

  int id() const { return id_; }
  Vec2 location() const { return location_; }
  Vec2 previousLocation() const { return previous_; }
  Vec2 startLocation() const { return start_; }
  Vec2 delta() const { return location_ - previous_; }

  // The input dispatcher moves the touch as events arrive.
  void moveTo(Vec2 location) {
    previous_ = location_;
    location_ = location;
  }

 private:
  int id_;
  Vec2 location_, previous_, start_;
};

}  // namespace rex
