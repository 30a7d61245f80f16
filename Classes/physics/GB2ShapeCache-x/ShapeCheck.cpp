// SPDX-License-Identifier: MIT
#include "GB2ShapeCache-x/ShapeCheck.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace shapecheck {

namespace {

std::string number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", double(v));
  return text;
}

bool finite(b2Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

float cross(b2Vec2 a, b2Vec2 b) {
  return a.x * b.y - a.y * b.x;
}
float lengthSquared(b2Vec2 v) {
  return v.x * v.x + v.y * v.y;
}

// Drops points closer than Box2D's weld distance to an earlier point, in float and in the same
// order as b2PolygonShape::Set, so the count left is the count it sees.
int weld(std::span<const b2Vec2> in, b2Vec2* out) {
  constexpr float kWeld = 0.5f * b2_linearSlop;
  int n = 0;
  for (b2Vec2 p : in) {
    bool unique = true;
    for (int j = 0; j < n && unique; ++j) unique = b2DistanceSquared(p, out[j]) >= kWeld * kWeld;
    if (unique) out[n++] = p;
  }
  return n;
}

// Gift-wrapping hull over ps[0..n), the way Set builds it: from the rightmost (then lowest) point,
// each step taking the most clockwise candidate, the farthest of collinear ones. Returns the hull
// size, or 0 when the walk does not close within the vertex limit (Set asserts there).
int hull(const b2Vec2* ps, int n, b2Vec2* out) {
  int first = 0;
  for (int i = 1; i < n; ++i)
    if (ps[i].x > ps[first].x || (ps[i].x == ps[first].x && ps[i].y < ps[first].y)) first = i;
  int m = 0;
  for (int current = first;;) {
    if (m == b2_maxPolygonVertices) return 0;
    out[m] = ps[current];
    int next = 0;
    for (int j = 1; j < n; ++j) {
      if (next == current) {
        next = j;
        continue;
      }
      b2Vec2 r = ps[next] - out[m];
      b2Vec2 v = ps[j] - out[m];
      float c = cross(r, v);
      if (c < 0.0f || (c == 0.0f && lengthSquared(v) > lengthSquared(r))) next = j;
    }
    ++m;
    current = next;
    if (current == first) return m;
  }
}

// The area Box2D computes for the centroid and the mass (a fan from the first vertex, in float).
float fanArea(const b2Vec2* vs, int m) {
  float area = 0.0f;
  for (int i = 0; i < m; ++i) {
    b2Vec2 e1 = vs[i] - vs[0];
    b2Vec2 e2 = (i + 1 < m ? vs[i + 1] : vs[0]) - vs[0];
    area += 0.5f * cross(e1, e2);
  }
  return area;
}

}  // namespace

std::string polygonProblem(std::span<const b2Vec2> points) {
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices)
    return std::to_string(points.size()) + " vertices (3 to " +
           std::to_string(b2_maxPolygonVertices) + " allowed)";
  for (b2Vec2 p : points) {
    if (!finite(p)) return "a vertex is not a number";
    if (std::hypot(double(p.x), double(p.y)) > kMaxReach) return "reaches too far from the body";
  }
  b2Vec2 welded[b2_maxPolygonVertices];
  int n = weld(points, welded);
  if (n < 3) return "fewer than 3 distinct vertices";
  b2Vec2 outline[b2_maxPolygonVertices];
  int m = hull(welded, n, outline);
  if (m < 3) return "its vertices lie on one line";
  for (int i = 0; i < m; ++i)
    if (lengthSquared(outline[(i + 1) % m] - outline[i]) <= b2_epsilon * b2_epsilon)
      return "an edge of zero length";
  if (!(fanArea(outline, m) > kMinArea)) return "no area";
  return {};
}

std::string circleProblem(float radius, b2Vec2 centre) {
  if (!std::isfinite(radius) || !finite(centre)) return "not a number";
  if (radius <= 0) return "radius " + number(radius);
  if (std::numbers::pi_v<double> * radius * radius < kMinArea) return "no area";
  double distance = std::hypot(double(centre.x), double(centre.y));
  if (distance + radius > kMaxReach) return "reaches too far from the body";
  return {};
}

std::string BodyMass::add(const b2Shape& shape, float density) {
  if (density <= 0) return {};
  b2MassData m;
  shape.ComputeMass(&m, density);
  double mass = mass_ + m.mass;
  double mx = mx_ + double(m.mass) * m.center.x, my = my_ + double(m.mass) * m.center.y;
  double inertia = inertia_ + m.I;
  if (!(inertia - (mx * mx + my * my) / mass >= kMinInertiaRatio * inertia))
    return "too small for its distance from the body origin";
  mass_ = mass;
  mx_ = mx;
  my_ = my;
  inertia_ = inertia;
  return {};
}

std::string densityProblem(float density) {
  if (density == 0.0f) return {};
  if (!(density >= kMinDensity && density <= kMaxDensity))
    return "density " + number(density) + " (0 or " + number(kMinDensity) + " to " +
           number(kMaxDensity) + " allowed)";
  return {};
}

std::string materialProblem(float friction, float restitution) {
  if (!(friction >= 0 && friction <= kMaxFriction))
    return "friction " + number(friction) + " (0 to " + number(kMaxFriction) + " allowed)";
  if (!(restitution >= 0 && restitution <= kMaxRestitution))
    return "restitution " + number(restitution) + " (0 to " + number(kMaxRestitution) + " allowed)";
  return {};
}

std::string ratioProblem(float pointsPerMetre) {
  if (!(pointsPerMetre >= kMinPointsPerMetre && pointsPerMetre <= kMaxPointsPerMetre))
    return "points per metre " + number(pointsPerMetre) + " (" + number(kMinPointsPerMetre) +
           " to " + number(kMaxPointsPerMetre) + " allowed)";
  return {};
}

}  // namespace shapecheck
