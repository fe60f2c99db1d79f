// A JSON tree that remembers where each value stood (for error messages)
// and keeps object members in their written order. A key written twice is
// kept twice, so the loader can report it with the symbol and field it
// belongs to. Comments ("// ..." and "/* ... */") may stand wherever white
// space may.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rt/value.h"

namespace rt::assets {

struct JNode {
  enum Type { Null, Bool, Number, String, Array, Object };
  Type type = Null;
  int line = 0;
  bool boolean = false;
  double number = 0;
  std::string str;
  std::vector<JNode> items;                            // Array
  std::vector<std::pair<std::string, JNode>> members;  // Object, in written order
  std::vector<int> keyLines;                           // Object: line of each key

  bool isNull() const { return type == Null; }
  bool isBool() const { return type == Bool; }
  bool isNumber() const { return type == Number; }
  bool isString() const { return type == String; }
  bool isArray() const { return type == Array; }
  bool isObject() const { return type == Object; }
  const char* typeName() const;

  // The first member of that key.
  const JNode* find(std::string_view key) const;
  // The first key that is written more than once, or null.
  const std::string* duplicateKey(int* line = nullptr) const;
  JNode* findMut(std::string_view key);
  // Sets or replaces a member (keeps the order of an existing key).
  void set(std::string key, JNode value);
  void erase(std::string_view key);

  static JNode makeString(std::string s, int line = 0);
  static JNode makeNumber(double d, int line = 0);
  static JNode makeBool(bool b, int line = 0);
  static JNode makeObject(int line = 0);
  static JNode makeArray(int line = 0);

  Value toValue() const;
};

struct JParseError {
  int line = 0;
  std::string message;
};

// Parses one document. False with *error on bad syntax.
bool parseJson(std::string_view text, JNode& out, JParseError* error, int maxDepth = 64);

}  // namespace rt::assets
