// SPDX-License-Identifier: MIT
#pragma once

#include <box2d/box2d.h>

#include <span>
#include <string>

// Checks that shape data read from a file is safe to hand to Box2D. Debian's Box2D is built with
// its assertions on, so a shape it cannot take aborts the whole game; these checks are stricter
// than every assertion the shape (and the mass data of a dynamic body built from it) runs into.
// Each returns an empty text when the data is sound, otherwise why it is not.
namespace shapecheck {

// Smallest area of a shape, m²: Box2D needs more than FLT_EPSILON; a shape below its slop squared
// (0.0256 square points at 32 points per metre) is no shape of this game.
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;
// How far a shape may reach from its body's origin, metres (32,000 points at 32 points per metre).
constexpr float kMaxReach = 1000.0f;
// A body's rotational inertia is summed about its origin and then moved to its centre of mass, in
// float; for a shape small against its distance from the origin that difference cancels to zero
// or below and Box2D aborts. Measured, it goes wrong below a ratio of about 1.5e-7 between the
// squared radius of gyration and the squared distance; this keeps a wide margin for bodies that
// sum many shapes.
constexpr double kMinGyrationRatio = 1e-5;
// Densities a dynamic body can be given, kg/m²; 0 is always allowed (a massless tag). Outside this
// range Box2D's mass data underflows or overflows.
constexpr float kMinDensity = 1e-6f;
constexpr float kMaxDensity = 1e6f;

// A convex polygon given to b2PolygonShape::Set, in metres, in any order.
std::string polygonProblem(std::span<const b2Vec2> points);
// A circle of radius r around centre, in metres.
std::string circleProblem(float radius, b2Vec2 centre);
// A fixture density.
std::string densityProblem(float density);

}  // namespace shapecheck
