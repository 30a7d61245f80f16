// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the property-list reader and reads every value it gives back in every
// way the game reads values: nothing a plist file holds may crash the reader or its values.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/Log.h"
#include "io/GeometryText.h"
#include "io/PlistReader.h"

namespace {

// Reads the value as the game's screens and loaders do: as text, numbers, a flag, geometry,
// and by key.
void readAll(const rex::Value& v) {
  switch (v.type()) {
    case rex::Value::Type::String: {
      volatile double sink = v.asInt() + v.asFloat() + v.asDouble() + (v.asBool() ? 1 : 0);
      const rex::Rect r = rex::rectFromString(v.asString());
      sink = sink + r.size.width + rex::pointFromString(v.asString()).x +
             rex::sizeFromString(v.asString()).height;
      (void)sink;
      break;
    }
    case rex::Value::Type::Map:
      for (const auto& [key, child] : v.asMap()) {
        readAll(child);
        (void)v[key].type();
      }
      break;
    case rex::Value::Type::Vector:
      for (const rex::Value& child : v.asVector()) readAll(child);
      break;
    case rex::Value::Type::Null:
      (void)v.asString().size();
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (rex::setLogToStderr(false), true);
  (void)quiet;
  readAll(rex::PlistReader::parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                  "fuzz.plist"));
  return 0;
}
