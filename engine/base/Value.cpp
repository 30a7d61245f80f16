// SPDX-License-Identifier: MIT
#include "base/Value.h"

#include <strings.h>
#include <cstdlib>

namespace rex {

namespace {
// Typed reading of property-list data that does not fail on a wrong type: accessors return
// references, so a mismatch or absent key yields one of these shared empty objects. Chained
// lookups therefore need no checks in between.
const std::string kEmptyText;
const ValueMap kEmptyMap;
const ValueVector kEmptyVector;
const Value kNull;
}  // namespace

Value::Value(std::string s) : type_(Type::String), text_(std::move(s)) {}
// The map is immutable once wrapped, so copies of a Value can share it instead of duplicating the
// tree.
Value::Value(ValueMap m) : type_(Type::Map), map_(std::make_shared<const ValueMap>(std::move(m))) {}
Value::Value(ValueVector v)
    : type_(Type::Vector), vector_(std::make_shared<const ValueVector>(std::move(v))) {}

const std::string& Value::asString() const {
  return isString() ? text_ : kEmptyText;
}

int Value::asInt() const {
  if (!isString()) return 0;
  // Parsing stops at the first character that does not fit: "12px" gives 12 and "3.7" gives 3.
  return static_cast<int>(std::strtol(text_.c_str(), nullptr, 10));
}

double Value::asDouble() const {
  if (!isString()) return 0;
  return std::strtod(text_.c_str(), nullptr);
}

float Value::asFloat() const {
  return static_cast<float>(asDouble());
}

bool Value::asBool() const {
  if (!isString()) return false;
  const char* t = text_.c_str();
  if (strcasecmp(t, "true") == 0 || strcasecmp(t, "yes") == 0) return true;
  // Other text counts by its number, so "0", "no" and an empty string are false.
  return asDouble() != 0;
}

const ValueMap& Value::asMap() const {
  return isMap() ? *map_ : kEmptyMap;
}

const ValueVector& Value::asVector() const {
  return isVector() ? *vector_ : kEmptyVector;
}

const Value& Value::operator[](const std::string& key) const {
  if (!isMap()) return kNull;
  const Value* v = map_->find(key);
  return v ? *v : kNull;
}

const Value& Value::null() {
  return kNull;
}

void ValueMap::set(const std::string& key, Value v) {
  for (auto& e : entries_) {
    if (e.first == key) {
      e.second = std::move(v);
      return;
    }
  }
  // Appending may reallocate, which invalidates pointers obtained earlier from find.
  entries_.emplace_back(key, std::move(v));
}

const Value* ValueMap::find(const std::string& key) const {
  // A linear scan, so lookup cost grows with the number of entries.
  for (auto& e : entries_)
    if (e.first == key) return &e.second;
  return nullptr;
}

}  // namespace rex
