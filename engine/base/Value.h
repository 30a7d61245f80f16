// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rex {

class Value;
class ValueMap;
using ValueVector = std::vector<Value>;

// A property-list value: null, a text scalar, a map or a vector. Every scalar is text; the
// accessors parse it on demand (integers and reals as decimal text, booleans as "1"/"0").
class Value {
 public:
  enum class Type { Null, String, Map, Vector };

  Value() = default;
  Value(std::string s);
  Value(const char* s) : Value(std::string(s)) {}
  Value(ValueMap m);
  Value(ValueVector v);

  Type type() const { return type_; }
  bool isNull() const { return type_ == Type::Null; }
  bool isString() const { return type_ == Type::String; }
  bool isMap() const { return type_ == Type::Map; }
  bool isVector() const { return type_ == Type::Vector; }

  // Text of a scalar; empty for anything else.
  const std::string& asString() const;
  // Decimal parse of the text; 0 when it is not a number.
  int asInt() const;
  float asFloat() const;
  double asDouble() const;
  // "1", "true", "yes" or any non-zero number is true.
  bool asBool() const;
  // The map or vector; an empty one for any other type.
  const ValueMap& asMap() const;
  const ValueVector& asVector() const;

  // Map lookup; a null value when this is no map or the key is absent.
  const Value& operator[](const std::string& key) const;

  static const Value& null();

 private:
  Type type_ = Type::Null;
  std::string text_;
  std::shared_ptr<const ValueMap> map_;
  std::shared_ptr<const ValueVector> vector_;
};

// A dictionary that keeps its entries in the order they were written.
class ValueMap {
 public:
  using Entry = std::pair<std::string, Value>;

  // Inserts or replaces; a replaced key keeps its place.
  void set(const std::string& key, Value v);
  const Value* find(const std::string& key) const;
  bool contains(const std::string& key) const { return find(key) != nullptr; }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace rex
