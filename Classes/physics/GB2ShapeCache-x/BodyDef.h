// SPDX-License-Identifier: MIT
#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "base/Geometry.h"

// One fixture the shape library creates on a body: a complete Box2D fixture definition and the
// shape it points at, which this object owns (moving it keeps definition.shape valid).
struct FixtureDef {
  FixtureDef(const b2FixtureDef& def, std::unique_ptr<b2Shape> s, int value)
      : definition(def), shape(std::move(s)), userValue(value) {
    definition.shape = shape.get();
  }

  b2FixtureDef definition;
  std::unique_ptr<b2Shape> shape;
  // The file's "userdataCbValue" (0 when absent); kept for the games, not given to Box2D.
  int userValue;
};

// A named body of a shape file: its fixtures in file order and its anchor point (in points).
struct BodyDef {
  std::vector<FixtureDef> fixtures;
  rex::Vec2 anchor;
};
