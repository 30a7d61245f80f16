// SPDX-License-Identifier: MIT
#pragma once

#include <box2d/box2d.h>

#include <span>
#include <string>

// Checks that shape data read from a file is safe to hand to Box2D. Debian's Box2D is built with
// its assertions on, so a shape it cannot take aborts the whole game; these checks are stricter
// than every assertion a shape, and the mass data of a dynamic body built from it, runs into.
// Each returns an empty text when the data is sound, otherwise why it is not.
namespace shapecheck {

// Smallest area of a shape, m²: Box2D needs more than FLT_EPSILON; a shape below its slop squared
// (0.0256 square points at 32 points per metre) is no shape of this game.
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;
// How far a shape may reach from its body's origin, metres (32,000 points at 32 points per metre).
constexpr float kMaxReach = 1000.0f;
// Box2D works out a dynamic body's mass again after every fixture added: it sums the rotational
// inertia about the body origin and then moves it to the centre of mass, in float. When the
// fixtures so far are small against their distance from the origin, the difference cancels to
// zero or below and Box2D aborts. Measured, that happens below a ratio of about 1.5e-7 between the
// inertia about the centre of mass and the inertia about the origin; this keeps a wide margin for
// bodies that sum many shapes. Bodies that pass at every fixture keep passing when a game puts
// several of them on one Box2D body.
constexpr double kMinInertiaRatio = 1e-5;
// Densities a dynamic body can be given, kg/m²; 0 is always allowed (a massless tag). Outside this
// range Box2D's mass data underflows or overflows.
constexpr float kMinDensity = 1e-6f;
constexpr float kMaxDensity = 1e6f;

// Friction and restitution: Box2D mixes them by product and by maximum, so one bad number spoils
// every contact of the body (a NaN friction leaves the solver with NaN and every step after it
// in time of impact). Beyond these ranges a body skates, sticks or gains energy at every bounce.
constexpr float kMaxFriction = 10.0f;
constexpr float kMaxRestitution = 1.0f;
// Points per metre of a shape file: Box2D is tuned for bodies of 0.1 to 10 metres, and the game's
// pictures are tens to hundreds of points across.
constexpr float kMinPointsPerMetre = 1.0f;
constexpr float kMaxPointsPerMetre = 1000.0f;

// A convex polygon given to b2PolygonShape::Set, in metres, in any order.
std::string polygonProblem(std::span<const b2Vec2> points);
// A circle of radius r around centre, in metres.
std::string circleProblem(float radius, b2Vec2 centre);
// A fixture density.
std::string densityProblem(float density);
// A fixture's friction and restitution.
std::string materialProblem(float friction, float restitution);
// A shape file's points per metre.
std::string ratioProblem(float pointsPerMetre);

// The mass data of a body as its fixtures are added one after the other, in the order the shape
// library will create them.
class BodyMass {
 public:
  // Counts a checked shape in, unless the body would then be too small for its distance from its
  // origin: then it says so and leaves the body as it was. Densities of 0 or less do not count.
  std::string add(const b2Shape& shape, float density);

 private:
  double mass_ = 0, mx_ = 0, my_ = 0, inertia_ = 0;
};

}  // namespace shapecheck
