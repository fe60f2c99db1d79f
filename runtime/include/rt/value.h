// Value: a dynamically typed value (undefined, null, bool, number, string,
// array, object) used for saves, parameter objects and per-clip named values.
// Values have value semantics: copying a Value copies its whole tree.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace rt {

class Value;
using ValueArray = std::vector<Value>;
using ValueObject = std::map<std::string, Value, std::less<>>;

struct ValueTypeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Value {
 public:
  enum class Type { Undefined, Null, Bool, Number, String, Array, Object };

  Value() = default;
  Value(std::nullptr_t) : v_(NullTag{}) {}
  Value(bool b) : v_(b) {}
  Value(double d) : v_(d) {}
  Value(int i) : v_(static_cast<double>(i)) {}
  Value(unsigned u) : v_(static_cast<double>(u)) {}
  Value(long i) : v_(static_cast<double>(i)) {}
  Value(unsigned long u) : v_(static_cast<double>(u)) {}
  Value(long long i) : v_(static_cast<double>(i)) {}
  Value(unsigned long long u) : v_(static_cast<double>(u)) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(ValueArray a) : v_(std::move(a)) {}
  Value(ValueObject o) : v_(std::move(o)) {}

  static Value undefined() { return Value(); }
  static Value null() { return Value(nullptr); }
  static Value array(std::initializer_list<Value> items = {}) { return Value(ValueArray(items)); }
  static Value object() { return Value(ValueObject{}); }
  // Object from key/value pairs.
  static Value object(std::initializer_list<std::pair<const std::string, Value>> kv) { return Value(ValueObject(kv)); }

  Type type() const { return static_cast<Type>(v_.index()); }
  const char* typeName() const;
  bool isUndefined() const { return type() == Type::Undefined; }
  bool isNull() const { return type() == Type::Null; }
  // Undefined or null.
  bool isNullish() const { return isUndefined() || isNull(); }
  bool isBool() const { return type() == Type::Bool; }
  bool isNumber() const { return type() == Type::Number; }
  bool isString() const { return type() == Type::String; }
  bool isArray() const { return type() == Type::Array; }
  bool isObject() const { return type() == Type::Object; }

  // Script truth test: undefined, null, false, 0, NaN and "" are false;
  // every array and object (even an empty one) is true.
  bool truthy() const;
  explicit operator bool() const { return truthy(); }

  // Script-like conversions. asNumber: bool 0/1, numeric string parsed
  // (blank -> 0), null -> 0, anything else NaN.
  double asNumber() const;
  // The number when this is a finite number, else `fallback`.
  double numberOr(double fallback) const;
  // asString: numbers print like a script does (3, 0.5, 1e+21, NaN),
  // bools as true/false, null "null", undefined "undefined",
  // arrays joined with commas, objects "[object Object]".
  std::string asString() const;
  // The string when this is a string, else `fallback`.
  std::string stringOr(std::string fallback) const;
  bool boolOr(bool fallback) const;

  // Typed access; throws ValueTypeError on the wrong type.
  bool getBool() const;
  double getNumber() const;
  const std::string& getString() const;
  const ValueArray& getArray() const;
  ValueArray& getArray();
  const ValueObject& getObject() const;
  ValueObject& getObject();

  // Object access. get() of a missing key, or on a non-object, is undefined.
  bool hasOwn(std::string_view key) const;
  const Value& get(std::string_view key) const;
  // Sets a key; an undefined or null value becomes an empty object first.
  // Throws ValueTypeError on other non-objects.
  void set(std::string_view key, Value v);
  bool erase(std::string_view key);
  // Mutable member access, creating the key (and the object) when missing.
  Value& operator[](std::string_view key);
  std::vector<std::string> keys() const;

  // Array access. at() out of range (or on a non-array) is undefined.
  const Value& at(size_t i) const;
  Value& atMut(size_t i);  // throws ValueTypeError / std::out_of_range
  void push(Value v);      // an undefined or null value becomes an empty array first
  // Number of array elements or object keys; 0 for anything else.
  size_t size() const;
  // Returns a copy; kept for readability where the script deep-copies.
  Value deepCopy() const { return *this; }

  // Deep structural equality. NaN never equals NaN; 0 equals -0.
  bool operator==(const Value& o) const;
  bool operator!=(const Value& o) const { return !(*this == o); }

  // JSON. Non-finite numbers and undefined are written as null. Object keys
  // are written in sorted order, so the output is stable.
  std::string toJson(bool pretty = false) const;
  // Parses JSON; on a syntax error returns undefined and sets *error.
  // Nesting deeper than maxDepth is an error.
  static Value fromJson(std::string_view text, std::string* error = nullptr, int maxDepth = 64);

 private:
  struct NullTag {
    bool operator==(const NullTag&) const { return true; }
  };
  std::variant<std::monostate, NullTag, bool, double, std::string, ValueArray, ValueObject> v_;
};

// Formats a number the way the script runtime prints it.
std::string numberToString(double d);

}  // namespace rt
