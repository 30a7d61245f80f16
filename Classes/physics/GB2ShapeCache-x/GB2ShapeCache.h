// SPDX-License-Identifier: MIT
#pragma once

#include <box2d/box2d.h>

#include <functional>
#include <map>
#include <string>

#include "GB2ShapeCache-x/BodyDef.h"
#include "base/Geometry.h"
#include "base/Value.h"

// The process-wide library of physics body shapes. A game loads its shape file once when it
// enters the stage and then attaches a named shape's fixtures to each body it creates. Body names
// are global across files: a name loaded again (from any file) replaces the earlier shape.
//
// Shape files are property lists: "metadata" {"format" 1, "ptm_ratio" points per metre} and
// "bodies" {name: {"anchorpoint" "{x,y}", "fixtures" [...]}}; each fixture carries its filter
// bits, friction, density, restitution, "isSensor", an optional "userdataCbValue" and either
// "POLYGON" "polygons" (arrays of "{x,y}", each a convex polygon of its own) or "CIRCLE"
// "circle" {"radius", "position"}, all in points. Bad input is reported through the assertion
// log and skipped, and never reaches Box2D: a missing or empty file loads nothing, an unknown
// fixture type or a shape Box2D cannot take (see ShapeCheck.h) drops that fixture and the rest of
// its body still loads.
//
// Main thread only.
class GB2ShapeCache {
 public:
  // The one library, made on first use and never destroyed.
  static GB2ShapeCache* sharedGB2ShapeCache();

  GB2ShapeCache(const GB2ShapeCache&) = delete;
  GB2ShapeCache& operator=(const GB2ShapeCache&) = delete;

  // Loads every body of the shape file (a resource name).
  void addShapesWithFile(const std::string& plist);
  // Loads every body of an already read shape file; `origin` names it in log lines.
  void addShapesWithDictionary(const rex::ValueMap& file, const std::string& origin);

  // Creates the named shape's fixtures on body, in file order; an unknown name adds nothing.
  // Box2D forbids this while the world steps (inside contact call-backs).
  void addFixturesToBody(b2Body* body, const std::string& shape) const;
  // The named shape's anchor point; (0, 0) for an unknown name.
  rex::Vec2 anchorPointForShape(const std::string& shape) const;
  // The stored shape, or null for an unknown name.
  const BodyDef* bodyDef(const std::string& shape) const;

  // Forgets every shape.
  void reset() { bodyDefs_.clear(); }

  // Points per metre of the file loaded last (0 before any).
  float pointsPerMetre() const { return pointsPerMetre_; }

 private:
  GB2ShapeCache() = default;

  std::map<std::string, BodyDef, std::less<>> bodyDefs_;
  float pointsPerMetre_ = 0;
};
