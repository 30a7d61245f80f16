// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GB2ShapeCache-x/GB2ShapeCache.h"
#include "base/Log.h"
#include "io/FileUtils.h"

namespace {

// A shape file as the shape editor writes it, around the given <key>name</key><dict>... bodies.
std::string shapeFile(const std::string& bodies, const std::string& ptm = "<real>32</real>",
                      const std::string& format = "<integer>1</integer>") {
  // The arguments are pasted in as they are, so ptm and format have to be whole elements. That
  // lets a test choose the element type as well as the value, for instance a ratio given as a
  // string.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
         "<key>bodies</key><dict>" +
         bodies + "</dict><key>metadata</key><dict><key>format</key>" + format +
         "<key>ptm_ratio</key>" + ptm + "</dict></dict></plist>";
}

// The fixtures argument is a run of finished dict elements with nothing between them, so a caller
// gives a body several fixtures by adding strings together.
std::string body(const std::string& name, const std::string& fixtures,
                 const std::string& anchor = "{0,0}") {
  return "<key>" + name + "</key><dict><key>anchorpoint</key><string>" + anchor +
         "</string><key>fixtures</key><array>" + fixtures + "</array></dict>";
}

// Fixture properties as written by the editor; `extra` adds or overrides keys.
std::string fixtureKeys(const std::string& extra = "") {
  // The extra keys come last, so a key they override stands twice in the dict. The tests count on
  // the later value winning: density 1 followed by density -1 has to be read as -1.
  return "<key>density</key><real>1</real><key>friction</key><real>0.2</real>"
         "<key>restitution</key><real>0</real><key>filter_categoryBits</key><integer>1</integer>"
         "<key>filter_maskBits</key><integer>65535</integer>"
         "<key>filter_groupIndex</key><integer>0</integer><key>isSensor</key><false/>" +
         extra;
}

// Each inner list is one polygon and each string one vertex in points. The text is not checked, so
// a test can hand malformed vertices such as "banana" to the loader.
std::string polygons(const std::vector<std::vector<std::string>>& list) {
  std::string xml = "<key>fixture_type</key><string>POLYGON</string><key>polygons</key><array>";
  for (auto& polygon : list) {
    xml += "<array>";
    for (auto& v : polygon) xml += "<string>" + v + "</string>";
    xml += "</array>";
  }
  return xml + "</array>";
}

std::string polygonFixture(const std::vector<std::vector<std::string>>& list,
                           const std::string& keys = fixtureKeys()) {
  return "<dict>" + keys + polygons(list) + "</dict>";
}

// Radius and position are in points, like polygon vertices: at 32 points per metre, radius 16 at
// {32,64} becomes 0.5 m at (1, 2).
std::string circleFixture(const std::string& radius, const std::string& position,
                          const std::string& keys = fixtureKeys()) {
  return "<dict>" + keys +
         "<key>fixture_type</key><string>CIRCLE</string><key>circle</key><dict>"
         "<key>radius</key><real>" +
         radius + "</real><key>position</key><string>" + position + "</string></dict></dict>";
}

// One metre square at the default ratio of 32, half a metre at 64. It is sound geometry, so a test
// that uses it with one bad property knows what caused a skip.
const std::vector<std::string> kSquare = {"{0,0}", "{32,0}", "{32,32}", "{0,32}"};

// The resource roots, the shape cache and the log settings are shared by the whole process. Each
// test therefore takes them over in SetUp and hands them back in TearDown, with its files in a
// temporary folder of its own.
class ShapeCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X's in place, so it needs a writable string, and the pattern
    // holds the real folder name only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "rex_shapes_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // The old roots must be saved before the next line replaces them, or TearDown would have
    // nothing to restore.
    oldRoots_ = rex::FileUtils::instance().resourceRoots();
    rex::FileUtils::instance().setResourceRoots({dir_.string()});
    // The cache outlives a single test, so shapes left by an earlier one could otherwise be found
    // under the same name.
    cache().reset();
    rex::setLogSink([this](const std::string& l) { lines_.push_back(l); });
    rex::setLogToStderr(false);
  }
  void TearDown() override {
    // The sink captures this test object and appends to its lines, so it has to be gone before the
    // object is destroyed.
    rex::setLogSink(nullptr);
    rex::setLogToStderr(true);
    cache().reset();
    rex::FileUtils::instance().setResourceRoots(oldRoots_);
    std::filesystem::remove_all(dir_);
  }

  static GB2ShapeCache& cache() { return *GB2ShapeCache::sharedGB2ShapeCache(); }

  void load(const std::string& name, const std::string& contents) {
    // The stream is a temporary that closes at the end of this statement, so the contents are on
    // disk before the cache reads them. Writing to an existing name replaces the file.
    std::ofstream(dir_ / name, std::ios::binary) << contents;
    // The bare name is enough because SetUp made the temporary folder the only resource root.
    cache().addShapesWithFile(name);
  }

  // The named shape's fixtures, created on a new dynamic body (newest first, as Box2D lists them).
  std::vector<b2Fixture*> fixturesOf(const std::string& shape) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    // The body stays in the world after the call. Tests that step the world simulate exactly the
    // bodies made here, and the returned fixture pointers hold as long as the world does.
    b2Body* b = world_.CreateBody(&def);
    cache().addFixturesToBody(b, shape);
    std::vector<b2Fixture*> list;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) list.push_back(f);
    return list;
  }

  int linesContaining(const std::string& text) const {
    int n = 0;
    // Adds one per matching line, however often the text occurs in it. The match is a plain
    // substring, so callers include the closing quote of a body name to keep "patient1" from
    // matching "patient10".
    for (auto& l : lines_) n += l.find(text) != std::string::npos;
    return n;
  }

  std::filesystem::path dir_;
  std::vector<std::string> lines_;
  b2World world_{b2Vec2(0.0f, -10.0f)};

 private:
  std::vector<std::string> oldRoots_;
};

// The fixture must hold a polygon, as the cast is unchecked. Vertices are searched at every index
// because Box2D may start the outline elsewhere than the file does. The comparison is exact, so
// callers expect values a float holds exactly, such as 64 / 32 = 2.
bool hasVertex(const b2Fixture* f, b2Vec2 v) {
  auto* poly = static_cast<const b2PolygonShape*>(f->GetShape());
  for (int i = 0; i < poly->m_count; ++i)
    if (poly->m_vertices[i].x == v.x && poly->m_vertices[i].y == v.y) return true;
  return false;
}

TEST_F(ShapeCacheTest, EveryPolygonOfAFixtureBecomesAFixtureWithTheSameProperties) {
  // Every value differs from the one in fixtureKeys, friction is written as a string, the mask is
  // too large for a signed 16-bit number and the group is negative, so a wrong type or a lost key
  // shows.
  std::string keys =
      "<key>density</key><real>2.5</real><key>friction</key><string>0.75</string>"
      "<key>restitution</key><real>0.25</real><key>filter_categoryBits</key><integer>4</integer>"
      "<key>filter_maskBits</key><integer>65531</integer>"
      "<key>filter_groupIndex</key><integer>-3</integer><key>isSensor</key><true/>";
  load("gear.plist", shapeFile(body("gear",
                                    polygonFixture({{"{0,0}", "{64,-32}", "{64,32}"},
                                                    {"{0,0}", "{-64,0}", "{-32,-32}"},
                                                    {"{0,0}", "{-32,32}", "{-64,32}", "{-64,16}"}},
                                                   keys),
                                    "{0.5,0.25}")));
  auto fixtures = fixturesOf("gear");
  ASSERT_EQ(fixtures.size(), 3u);
  for (b2Fixture* f : fixtures) {
    EXPECT_EQ(f->GetShape()->GetType(), b2Shape::e_polygon);
    EXPECT_FLOAT_EQ(f->GetDensity(), 2.5f);
    EXPECT_FLOAT_EQ(f->GetFriction(), 0.75f);
    EXPECT_FLOAT_EQ(f->GetRestitution(), 0.25f);
    EXPECT_TRUE(f->IsSensor());
    EXPECT_EQ(f->GetFilterData().categoryBits, 4);
    EXPECT_EQ(f->GetFilterData().maskBits, 65531);
    EXPECT_EQ(f->GetFilterData().groupIndex, -3);
  }
  // File order is kept: Box2D lists the last fixture created first.
  EXPECT_TRUE(hasVertex(fixtures[2], b2Vec2(2.0f, -1.0f)));
  // The second polygon's {-32,-32} divided by 32. The check after it knows the third polygon by
  // its four vertices, as the other two have three.
  EXPECT_TRUE(hasVertex(fixtures[1], b2Vec2(-1.0f, -1.0f)));
  EXPECT_EQ(static_cast<const b2PolygonShape*>(fixtures[0]->GetShape())->m_count, 4);
  // The anchor point comes back as written, not divided by the points per metre.
  EXPECT_EQ(cache().anchorPointForShape("gear"), rex::Vec2(0.5f, 0.25f));
  EXPECT_TRUE(lines_.empty());
}

TEST_F(ShapeCacheTest, EachFileKeepsItsOwnRatioAndALaterFileReplacesAName) {
  load("first.plist", shapeFile(body("first", polygonFixture({kSquare})) +
                                body("shared", circleFixture("16", "{32,64}"))));
  load("second.plist", shapeFile(body("second", polygonFixture({kSquare})) +
                                     body("shared", polygonFixture({kSquare})),
                                 "<real>64</real>"));
  // The getter reports the ratio of the file loaded last, yet shapes loaded before keep theirs:
  // the same 32-point corner is at 1 m in "first" (32 / 32) and at 0.5 m in "second" (32 / 64).
  EXPECT_FLOAT_EQ(cache().pointsPerMetre(), 64.0f);
  auto first = fixturesOf("first");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(hasVertex(first[0], b2Vec2(1.0f, 1.0f)));
  auto second = fixturesOf("second");
  ASSERT_EQ(second.size(), 1u);
  EXPECT_TRUE(hasVertex(second[0], b2Vec2(0.5f, 0.5f)));
  auto shared = fixturesOf("shared");
  // One fixture, not two: the later body replaces the earlier one of that name instead of adding
  // to it.
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0]->GetShape()->GetType(), b2Shape::e_polygon);

  // Loading the first file again brings its circle back: radius and centre in metres.
  cache().addShapesWithFile("first.plist");
  shared = fixturesOf("shared");
  ASSERT_EQ(shared.size(), 1u);
  auto* circle = static_cast<const b2CircleShape*>(shared[0]->GetShape());
  ASSERT_EQ(circle->GetType(), b2Shape::e_circle);
  EXPECT_FLOAT_EQ(circle->m_radius, 0.5f);
  EXPECT_FLOAT_EQ(circle->m_p.x, 1.0f);
  EXPECT_FLOAT_EQ(circle->m_p.y, 2.0f);
  EXPECT_TRUE(fixturesOf("never loaded").empty());
  EXPECT_EQ(cache().anchorPointForShape("never loaded"), rex::Vec2());
}

TEST_F(ShapeCacheTest, SensorFlagAndUserValueFromEveryWayOfWritingThem) {
  struct Case {
    const char* isSensor;
    const char* userValue;  // the "userdataCbValue" element, or empty for none
    bool sensor;
    int value;
  };
  // The string "0" and the real 0.0 must both read as false, so neither the presence of the key
  // nor non-empty text is enough to make a sensor.
  const Case cases[] = {
      {"<false/>", "", false, 0},
      {"<string>0</string>", "<integer>7</integer>", false, 7},
      {"<real>0.0</real>", "<string>-2</string>", false, -2},
      {"<true/>", "", true, 0},
      {"<string>1</string>", "<integer>12</integer>", true, 12},
  };
  std::string bodies;
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Built without fixtureKeys, so friction, restitution and the filter keys are missing here and
    // the fixture must still load.
    std::string keys =
        "<key>density</key><real>1</real><key>isSensor</key>" + std::string(cases[i].isSensor);
    // With no element given the key is left out altogether, and the expected value of 0 checks the
    // default.
    if (*cases[i].userValue) keys += "<key>userdataCbValue</key>" + std::string(cases[i].userValue);
    bodies += body("b" + std::to_string(i), polygonFixture({kSquare}, keys));
  }
  load("flags.plist", shapeFile(bodies));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const BodyDef* def = cache().bodyDef("b" + std::to_string(i));
    ASSERT_NE(def, nullptr) << i;
    ASSERT_EQ(def->fixtures.size(), 1u) << i;
    EXPECT_EQ(def->fixtures[0].definition.isSensor, cases[i].sensor) << cases[i].isSensor;
    EXPECT_EQ(def->fixtures[0].userValue, cases[i].value) << i;
    // Checks that the flag also reaches the real Box2D fixture and not just the stored definition.
    EXPECT_EQ(fixturesOf("b" + std::to_string(i))[0]->IsSensor(), cases[i].sensor) << i;
  }
}

TEST_F(ShapeCacheTest, BrokenFilesAreReportedAndLoadNothing) {
  struct Case {
    const char* file;
    std::string contents;  // empty name for the file: not written at all
    const char* message;
  };
  // The 150 characters kept of truncated.plist end inside the closing tag of the anchor point,
  // after the body's name. A loader that kept what it had parsed so far could leave a body "cut"
  // behind, which the last check rules out.
  const Case cases[] = {
      {"missing.plist", "", "Assert failed: Shape-file not found: missing.plist"},
      {"empty.plist", "", "Assert failed: plist file empty or not existing: empty.plist"},
      {"text.plist", "this is no property list", "plist file empty or not existing"},
      {"emptydict.plist", "<plist version=\"1.0\"><dict/></plist>",
       "plist file empty or not existing"},
      {"array.plist", "<plist version=\"1.0\"><array><string>x</string></array></plist>",
       "plist file empty or not existing"},
      {"truncated.plist", shapeFile(body("cut", polygonFixture({kSquare}))).substr(0, 150),
       "plist file empty or not existing"},
      {"nobodies.plist",
       "<plist version=\"1.0\"><dict><key>metadata</key><dict><key>format</key><integer>1"
       "</integer></dict></dict></plist>",
       "Shape-file has no bodies: nobodies.plist"},
  };
  for (const Case& c : cases) {
    // Several cases share one message, so lines of the previous case would spoil the count.
    lines_.clear();
    // The missing file is told by its name, not by empty contents: empty.plist has none either,
    // but must exist to reach its own message.
    if (std::string(c.file) != "missing.plist")
      std::ofstream(dir_ / c.file, std::ios::binary) << c.contents;
    cache().addShapesWithFile(c.file);
    EXPECT_EQ(linesContaining(c.message), 1) << c.file;
  }
  EXPECT_TRUE(fixturesOf("cut").empty());
}

TEST_F(ShapeCacheTest, AnotherFormatIsReportedAndLoadedAllTheSame) {
  load("v2.plist", shapeFile(body("box", polygonFixture({kSquare})), "<real>32</real>",
                             "<integer>2</integer>"));
  // The "Assert failed" text is just a logged line here; loading goes on and the box is usable
  // afterwards.
  EXPECT_EQ(linesContaining("Assert failed: Format not supported: v2.plist"), 1);
  EXPECT_EQ(fixturesOf("box").size(), 1u);
}

// Each fixture of this table would abort the game inside Box2D or make no sense to it. Each is
// skipped with one line naming its body, and the good fixture beside it still loads.
TEST_F(ShapeCacheTest, FixturesBox2DCannotTakeAreSkippedAndTheRestOfTheBodyLoads) {
  struct Case {
    const char* why;
    std::string fixture;
  };
  // Rows that override a key use sound geometry, so that property alone causes the skip. Some rows
  // turn on size: the "coincident" vertices are 0.01 / 32, about 0.0003 m apart, well under
  // Box2D's linear slop of 0.005 m.
  const Case cases[] = {
      {"two vertices", polygonFixture({{"{0,0}", "{32,0}"}})},
      {"nine vertices", polygonFixture({{"{0,0}", "{10,-5}", "{20,-8}", "{30,-5}", "{40,0}",
                                         "{40,10}", "{30,15}", "{20,18}", "{10,15}"}})},
      {"collinear", polygonFixture({{"{0,0}", "{32,0}", "{64,0}", "{16,0}"}})},
      {"coincident", polygonFixture({{"{0,0}", "{0.01,0}", "{0,0.01}"}})},
      {"nearly collinear", polygonFixture({{"{0,0}", "{64,0}", "{32,0.000001}"}})},
      {"not a number", polygonFixture({{"{0,0}", "{nan,0}", "{0,32}"}})},
      {"unreadable vertices", polygonFixture({{"{0,0}", "banana", "{0,32}", "{}"}})},
      {"far away", polygonFixture({{"{1e9,0}", "{1.1e9,0}", "{1e9,1e8}"}})},
      {"circle without radius", circleFixture("0", "{0,0}")},
      {"negative density",
       polygonFixture({kSquare}, fixtureKeys("<key>density</key><real>-1</real>"))},
      {"denormal density",
       polygonFixture({kSquare}, fixtureKeys("<key>density</key><real>1e-40</real>"))},
      {"huge density",
       polygonFixture({kSquare}, fixtureKeys("<key>density</key><real>1e38</real>"))},
      {"unknown type",
       "<dict>" + fixtureKeys() + "<key>fixture_type</key><string>EDGE</string></dict>"},
      // Numbers Box2D takes without a word and then turns every step of the world into NaN.
      {"friction -inf",
       polygonFixture({kSquare}, fixtureKeys("<key>friction</key><real>-inf</real>"))},
      {"friction nan",
       circleFixture("16", "{0,0}", fixtureKeys("<key>friction</key><real>nan</real>"))},
      {"friction huge",
       polygonFixture({kSquare}, fixtureKeys("<key>friction</key><real>1e30</real>"))},
      {"negative restitution",
       polygonFixture({kSquare}, fixtureKeys("<key>restitution</key><real>-0.5</real>"))},
      {"restitution inf",
       polygonFixture({kSquare}, fixtureKeys("<key>restitution</key><string>inf</string>"))},
      {"restitution that adds energy",
       polygonFixture({kSquare}, fixtureKeys("<key>restitution</key><real>3</real>"))},
      {"circle radius inf", circleFixture("inf", "{0,0}")},
      {"circle centre nan", circleFixture("16", "{nan,0}")},
  };
  // The bad fixture goes before the good one, and all bodies share one file, so a loader that gave
  // up at the first bad fixture would fail on the rest of that body and on the bodies after it.
  std::string bodies;
  for (size_t i = 0; i < std::size(cases); ++i)
    bodies += body("patient" + std::to_string(i), cases[i].fixture + polygonFixture({kSquare}));
  load("broken.plist", shapeFile(bodies));
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Exactly one line per bad fixture, even where several of its vertices are unreadable.
    EXPECT_EQ(linesContaining("\"patient" + std::to_string(i) + "\" of broken.plist"), 1)
        << cases[i].why;
    EXPECT_EQ(fixturesOf("patient" + std::to_string(i)).size(), 1u) << cases[i].why;
  }
  EXPECT_EQ(linesContaining("Unknown fixtureType \"EDGE\""), 1);
}

TEST_F(ShapeCacheTest, AFileWhosePointsPerMetreAreNoSaneNumberLoadsNothing) {
  // The last two ratios are positive and finite, so testing for that is not enough: the accepted
  // range has a limit at both ends. At 0.001 the 32-point square would be 32000 m wide.
  for (const char* ratio : {"<real>0</real>", "<real>-32</real>", "<real>nan</real>",
                            "<string>inf</string>", "<real>1e30</real>", "<real>0.001</real>"}) {
    SCOPED_TRACE(ratio);
    lines_.clear();
    load("ratio.plist", shapeFile(body("scaled", polygonFixture({kSquare})), ratio));
    EXPECT_EQ(linesContaining("Shape-file ratio.plist is unusable: points per metre"), 1);
    EXPECT_TRUE(fixturesOf("scaled").empty());
  }
}

TEST_F(ShapeCacheTest, AnAnchorPointThatIsNoNumberIsReportedAndTheCornerUsed) {
  load("anchor.plist", shapeFile(body("lost", polygonFixture({kSquare}), "{nan,0.5}")));
  EXPECT_EQ(linesContaining("Anchor point skipped in body \"lost\" of anchor.plist"), 1);
  // One bad coordinate drops the whole anchor point: the sound 0.5 is not kept, and the fixture
  // still loads.
  EXPECT_EQ(cache().anchorPointForShape("lost"), rex::Vec2());
  EXPECT_EQ(fixturesOf("lost").size(), 1u);
}

// Box2D works out a dynamic body's mass after every fixture: a speck far from the body origin
// aborts it while the speck is all there is, and is harmless once a shape of real size is there.
TEST_F(ShapeCacheTest, ASpeckFarFromTheOriginLoadsOnlyBehindAShapeOfRealSize) {
  // At 32 points per metre this is a triangle with legs of about 0.009 m, some 30 m out on both
  // axes. The legs are longer than the linear slop, so its vertices are not welded; the trouble is
  // its tiny mass so far from the origin.
  const std::vector<std::string> speck = {"{960,960}", "{960.3,960}", "{960,960.3}"};
  load("specks.plist",
       shapeFile(body("speck", polygonFixture({speck})) +
                 body("dot", circleFixture("0.5", "{3200,0}")) +
                 body("speck first", polygonFixture({speck, kSquare})) +
                 body("speck second", polygonFixture({kSquare, speck})) +
                 body("massless",
                      polygonFixture({speck}, fixtureKeys("<key>density</key><real>0</real>")))));
  EXPECT_EQ(linesContaining("Polygon skipped in body \"speck\" of specks.plist: too small"), 1);
  EXPECT_EQ(linesContaining("Circle skipped in body \"dot\" of specks.plist: too small"), 1);
  EXPECT_EQ(linesContaining("body \"speck first\" of specks.plist: too small"), 1);
  // The three lines above are all there is: "speck second" loads in full because the square's mass
  // comes first, and "massless" because density 0 adds no mass to work out.
  EXPECT_EQ(lines_.size(), 3u);
  EXPECT_TRUE(fixturesOf("speck").empty());
  EXPECT_TRUE(fixturesOf("dot").empty());
  EXPECT_EQ(fixturesOf("speck first").size(), 1u);
  EXPECT_EQ(fixturesOf("speck second").size(), 2u);
  EXPECT_EQ(fixturesOf("massless").size(), 1u);
  // One second of simulation with every body made above. There is nothing to compare afterwards; a
  // failed Box2D assertion would abort the run.
  for (int i = 0; i < 60; ++i) world_.Step(1.0f / 60.0f, 8, 1);
}

// Shapes at the edges of what is allowed still load, and dynamic bodies made of all of them
// simulate.
TEST_F(ShapeCacheTest, UnusualButSoundShapesLoadAndSimulate) {
  // Five polygons, a circle and a square without mass make the seven fixtures expected below.
  // Eight vertices are Box2D's usual maximum, and the sliver is 0.2 / 32 = 0.00625 m high, just
  // over the linear slop.
  std::string fixtures =
      polygonFixture(
          {kSquare,
           {"{0,0}", "{32,0}", "{32,32}", "{32,32.01}"},  // welds to 3
           {"{0,0}", "{10,-5}", "{20,-8}", "{30,-5}", "{40,0}", "{30,15}", "{20,18}", "{10,15}"},
           {"{0,0}", "{64,0}", "{32,0.2}"},  // a sliver
           {"{640,640}", "{660,640}", "{640,660}"}}) +
      circleFixture("16", "{-32,0}") +
      polygonFixture({kSquare}, fixtureKeys("<key>density</key><real>0</real>"));
  load("odd.plist", shapeFile(body("odd", fixtures)));
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(lines_.empty()) << lines_.front();
  // Three bodies in the same place overlap, so the steps that follow also have to solve contacts
  // between these shapes.
  for (int i = 0; i < 3; ++i) ASSERT_EQ(fixturesOf("odd").size(), 7u);
  for (int i = 0; i < 120; ++i) world_.Step(1.0f / 60.0f, 8, 1);
}

}  // namespace
