// SPDX-License-Identifier: MIT
#include "GB2ShapeCache-x/GB2ShapeCache.h"

#include <cmath>
#include <vector>

#include "GB2ShapeCache-x/ShapeCheck.h"
#include "base/Log.h"
#include "io/FileUtils.h"
#include "io/GeometryText.h"
#include "io/PlistReader.h"

namespace {

// Reads one body of a shape file, with the file's points per metre.
class BodyReader {
 public:
  // Keeps references to both strings, so they must outlive the reader. Use one reader for each
  // body, since the mass totals it gathers belong to a single body.
  BodyReader(const std::string& origin, const std::string& body, float pointsPerMetre)
      : origin_(origin), body_(body), pointsPerMetre_(pointsPerMetre) {}

  BodyDef read(const rex::Value& body) {
    BodyDef def;
    // The anchor stays in points, unlike the shapes, which are converted to metres.
    def.anchor = rex::pointFromString(body["anchorpoint"].asString());
    if (!std::isfinite(def.anchor.x) || !std::isfinite(def.anchor.y)) {
      skip("Anchor point", "not a number; the sprite's corner is used");
      def.anchor = {};
    }
    for (const rex::Value& fixture : body["fixtures"].asVector()) addFixtures(fixture, def);
    return def;
  }

 private:
  // Density, friction and restitution are checked before any shape is built, so a bad value there
  // drops all the fixture's polygons at once. A bad polygon found later costs only itself.
  void addFixtures(const rex::Value& fixture, BodyDef& def) {
    const std::string& type = fixture["fixture_type"].asString();
    if (type != "POLYGON" && type != "CIRCLE") {
      rex::logAssert("Unknown fixtureType \"" + type + "\" in body \"" + body_ + "\" of " +
                     origin_);
      return;
    }
    b2FixtureDef definition = fixtureDefinition(fixture);
    if (std::string why = shapecheck::densityProblem(definition.density); !why.empty())
      return skip("Fixture", why);
    if (std::string why = shapecheck::materialProblem(definition.friction, definition.restitution);
        !why.empty())
      return skip("Fixture", why);
    int userValue = fixture["userdataCbValue"].asInt();
    if (type == "CIRCLE") {
      add(def, definition, circleShape(fixture["circle"]), userValue);
      return;
    }
    // A Box2D fixture holds one shape, so a file fixture with three polygons becomes up to three
    // definitions with the same filter, material and user value.
    for (const rex::Value& polygon : fixture["polygons"].asVector())
      add(def, definition, polygonShape(polygon), userValue);
  }

  void add(BodyDef& def, const b2FixtureDef& definition, std::unique_ptr<b2Shape> shape,
           int userValue) {
    // A null shape has already been reported by the function that refused it.
    if (!shape) return;
    // Each shape is judged together with those accepted before it, so file order can decide which
    // one is refused. A refused shape leaves the totals as they were, and one of zero density adds
    // nothing to them.
    if (std::string why = mass_.add(*shape, definition.density); !why.empty())
      return skip(shape->GetType() == b2Shape::e_circle ? "Circle" : "Polygon", why);
    def.fixtures.emplace_back(definition, std::move(shape), userValue);
  }

  static b2FixtureDef fixtureDefinition(const rex::Value& fixture) {
    b2FixtureDef def;
    // The casts keep the low 16 bits: 65535 and -1 both give a mask with every bit set, while a
    // group index of -1 stays negative.
    def.filter.categoryBits = static_cast<uint16>(fixture["filter_categoryBits"].asInt());
    def.filter.maskBits = static_cast<uint16>(fixture["filter_maskBits"].asInt());
    def.filter.groupIndex = static_cast<int16>(fixture["filter_groupIndex"].asInt());
    def.friction = fixture["friction"].asFloat();
    def.density = fixture["density"].asFloat();
    def.restitution = fixture["restitution"].asFloat();
    def.isSensor = fixture["isSensor"].asDouble() != 0;
    return def;
  }

  std::unique_ptr<b2Shape> polygonShape(const rex::Value& polygon) {
    std::vector<b2Vec2> points;
    for (const rex::Value& vertex : polygon.asVector()) points.push_back(metres(vertex));
    // This must come before Set, which asserts on outlines it cannot use instead of reporting
    // them.
    if (std::string why = shapecheck::polygonProblem(points); !why.empty()) {
      skip("Polygon", why);
      return nullptr;
    }
    auto shape = std::make_unique<b2PolygonShape>();
    // Set builds the convex hull of the points, so either winding order in the file works, but a
    // concave outline would lose its hollows.
    shape->Set(points.data(), static_cast<int32>(points.size()));
    return shape;
  }

  std::unique_ptr<b2Shape> circleShape(const rex::Value& circle) {
    // Radius and centre are both scaled: a radius of 16 points at 32 points per metre becomes 0.5
    // m.
    float radius = circle["radius"].asFloat() / pointsPerMetre_;
    b2Vec2 centre = metres(circle["position"]);
    if (std::string why = shapecheck::circleProblem(radius, centre); !why.empty()) {
      skip("Circle", why);
      return nullptr;
    }
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_radius = radius;
    shape->m_p = centre;
    return shape;
  }

  // The division relies on the ratio having been checked before the reader is made.
  b2Vec2 metres(const rex::Value& pointText) const {
    rex::Vec2 p = rex::pointFromString(pointText.asString()) / pointsPerMetre_;
    return {p.x, p.y};
  }

  // Only reports; the caller does the leaving out.
  void skip(const char* what, const std::string& why) {
    rex::logAssert(std::string(what) + " skipped in body \"" + body_ + "\" of " + origin_ + ": " +
                   why);
  }

  const std::string& origin_;
  const std::string& body_;
  float pointsPerMetre_;
  shapecheck::BodyMass mass_;
};

}  // namespace

GB2ShapeCache* GB2ShapeCache::sharedGB2ShapeCache() {
  static GB2ShapeCache* cache = new GB2ShapeCache();
  return cache;
}

void GB2ShapeCache::addShapesWithFile(const std::string& plist) {
  // Checked apart from reading, so that a missing file and an empty one give different messages.
  if (rex::FileUtils::instance().fullPathForFilename(plist).empty()) {
    rex::logAssert("Shape-file not found: " + plist);
    return;
  }
  rex::ValueMap file = rex::PlistReader::dictionaryFromFile(plist);
  if (file.empty()) {
    rex::logAssert("plist file empty or not existing: " + plist);
    return;
  }
  addShapesWithDictionary(file, plist);
}

void GB2ShapeCache::addShapesWithDictionary(const rex::ValueMap& file, const std::string& origin) {
  const rex::Value* metadata = file.find("metadata");
  // Without metadata the null value stands in, so the lookups below need no check of their own.
  const rex::Value& meta = metadata ? *metadata : rex::Value::null();
  int format = meta["format"].asInt();
  const rex::Value* bodies = file.find("bodies");
  if (!bodies) {
    rex::logAssert("Shape-file has no bodies: " + origin);
    return;
  }
  float pointsPerMetre = meta["ptm_ratio"].asFloat();
  if (std::string why = shapecheck::ratioProblem(pointsPerMetre); !why.empty()) {
    rex::logAssert("Shape-file " + origin + " is unusable: " + why);
    return;
  }
  // Stored only after the check, so a refused file leaves the earlier ratio and shapes in place.
  pointsPerMetre_ = pointsPerMetre;
  // Another format number is only logged, and the bodies are still read.
  if (format != 1)
    rex::logAssert("Format not supported: " + origin + " has format " + std::to_string(format));
  // A body is stored even if all its fixtures were dropped, so its name is then known but adds
  // nothing. An earlier shape of that name is replaced whole, not merged.
  for (const auto& [name, body] : bodies->asMap())
    bodyDefs_.insert_or_assign(name, BodyReader(origin, name, pointsPerMetre_).read(body));
}

void GB2ShapeCache::addFixturesToBody(b2Body* body, const std::string& shape) const {
  const BodyDef* def = bodyDef(shape);
  if (!def) return;
  // CreateFixture clones the shape, so one stored definition can serve many bodies, and a later
  // reset() or reload does not touch bodies already built.
  for (const FixtureDef& fixture : def->fixtures) body->CreateFixture(&fixture.definition);
}

rex::Vec2 GB2ShapeCache::anchorPointForShape(const std::string& shape) const {
  const BodyDef* def = bodyDef(shape);
  return def ? def->anchor : rex::Vec2();
}

// Map entries do not move when others are added, so the pointer stays valid until reset(). Loading
// the same name again changes what it points at, and pointers to the old fixtures are then gone.
const BodyDef* GB2ShapeCache::bodyDef(const std::string& shape) const {
  auto it = bodyDefs_.find(shape);
  return it == bodyDefs_.end() ? nullptr : &it->second;
}
