// SPDX-License-Identifier: MIT
#include "io/PlistReader.h"

#include <pugixml.hpp>

#include <cstring>

#include "base/Log.h"
#include "io/FileUtils.h"

namespace rex {

namespace {

// Nesting deeper than any real property list is taken as a broken file, not followed.
constexpr int kMaxDepth = 64;

// Turns one element tree into a Value by recursion between convert and dict. The first failure
// sets failed, and each level above then returns an empty Value, so no half-built result gets out.
struct Converter {
  const std::string& origin;
  bool failed = false;

  Value convert(const pugi::xml_node& node, int depth) {
    // The root value has depth 0, so depth 64 is still accepted and 65 fails.
    if (depth > kMaxDepth) return fail("nested too deeply");
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) return dict(node, depth);
    if (std::strcmp(name, "array") == 0) {
      ValueVector items;
      for (auto child : node.children()) {
        // Stray text between elements is skipped, not treated as an error.
        if (child.type() != pugi::node_element) continue;
        items.push_back(convert(child, depth + 1));
        if (failed) return {};
      }
      return Value(std::move(items));
    }
    if (std::strcmp(name, "true") == 0) return Value("1");
    if (std::strcmp(name, "false") == 0) return Value("0");
    // Scalars stay text: a number is not parsed or checked here, and an empty element gives an
    // empty string.
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "integer") == 0 ||
        std::strcmp(name, "real") == 0 || std::strcmp(name, "date") == 0 ||
        std::strcmp(name, "data") == 0)
      return Value(std::string(node.child_value()));
    return fail(std::string("unknown element <") + name + ">");
  }

  // Pairs each key with the element after it. haveKey is true between the two, which catches two
  // keys in a row, a value with no key and a key left at the end.
  Value dict(const pugi::xml_node& node, int depth) {
    ValueMap map;
    std::string key;
    bool haveKey = false;
    for (auto child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      if (std::strcmp(child.name(), "key") == 0) {
        if (haveKey) return fail("key \"" + key + "\" without a value");
        key = child.child_value();
        haveKey = true;
        continue;
      }
      if (!haveKey) return fail("value without a key");
      Value v = convert(child, depth + 1);
      if (failed) return {};
      map.set(key, std::move(v));
      haveKey = false;
    }
    if (haveKey) return fail("key \"" + key + "\" without a value");
    return Value(std::move(map));
  }

  Value fail(const std::string& why) {
    // Only the first cause is logged.
    if (!failed) log("PLIST: %s is malformed: %s", origin.c_str(), why.c_str());
    failed = true;
    return {};
  }
};

}  // namespace

// Converts the first element under <plist> and ignores later siblings. Each failure is logged with
// origin and gives an empty Value.
Value PlistReader::parse(std::string_view xml, const std::string& origin) {
  pugi::xml_document doc;
  // Naming the encoding turns off pugixml's own detection, so the bytes are read as UTF-8.
  auto result = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    log("PLIST: %s cannot be parsed: %s at offset %td", origin.c_str(), result.description(),
        result.offset);
    return {};
  }
  pugi::xml_node root = doc.child("plist");
  if (!root) {
    log("PLIST: %s has no <plist> root", origin.c_str());
    return {};
  }
  for (auto child : root.children()) {
    if (child.type() != pugi::node_element) continue;
    Converter c{origin};
    Value v = c.convert(child, 0);
    return c.failed ? Value() : v;
  }
  log("PLIST: %s is empty", origin.c_str());
  return {};
}

Value PlistReader::readFile(const std::string& name) {
  auto contents = FileUtils::instance().getContents(name);
  if (!contents) {
    log("PLIST: file not found: %s", name.c_str());
    return {};
  }
  // The file name serves as origin, so that parse's log lines name the file.
  return parse(*contents, name);
}

ValueMap PlistReader::dictionaryFromFile(const std::string& name) {
  Value v = readFile(name);
  // readFile and parse have already logged a missing or malformed file; this covers a well-formed
  // one with the wrong root.
  if (v.isVector()) log("PLIST: %s holds an array, not a dictionary", name.c_str());
  return v.asMap();
}

ValueVector PlistReader::arrayFromFile(const std::string& name) {
  Value v = readFile(name);
  if (v.isMap()) log("PLIST: %s holds a dictionary, not an array", name.c_str());
  return v.asVector();
}

}  // namespace rex
