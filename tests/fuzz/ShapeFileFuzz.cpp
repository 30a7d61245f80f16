// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the shape-file loader as a property list, then builds a dynamic body
// from every shape it kept, drags each with a finger and lets the stage run: nothing a shape
// file holds may crash the game or abort Box2D.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "GB2ShapeCache-x/GB2ShapeCache.h"
#include "Test.h"
#include "base/Log.h"
#include "io/PlistReader.h"

namespace {

// Bounds the work one input can ask for, so the fuzzer spends its time on variety.
constexpr int kMaxBodies = 16;
constexpr int kSteps = 20;

void simulate(const rex::Value& bodies) {
  Test stage;
  stage.createScreenBounds(1136, 640, 0, 0);
  std::vector<b2Body*> built;
  for (const auto& [name, body] : bodies.asMap()) {
    if (int(built.size()) == kMaxBodies) break;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(2.0f + 2.0f * built.size(), 10.0f);
    b2Body* b = stage.world()->CreateBody(&def);
    GB2ShapeCache::sharedGB2ShapeCache()->addFixturesToBody(b, name);
    built.push_back(b);
  }
  for (b2Body* b : built) {
    stage.MouseDown(b->GetWorldCenter());
    stage.MouseMove(b->GetWorldCenter() + b2Vec2(1.0f, 1.0f));
    for (int i = 0; i < kSteps / int(built.size()) + 1; ++i) stage.step(1.0f / 60.0f);
    stage.MouseUp(b->GetWorldCenter());
  }
  for (int i = 0; i < kSteps; ++i) stage.step(1.0f / 60.0f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (rex::setLogToStderr(false), true);
  (void)quiet;
  rex::Value root =
      rex::PlistReader::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  GB2ShapeCache& cache = *GB2ShapeCache::sharedGB2ShapeCache();
  cache.reset();
  cache.addShapesWithDictionary(root.asMap(), "fuzz.plist");
  simulate(root["bodies"]);
  return 0;
}
