/*
 * Implements a dynamic value with script-like conversions and JSON input and output. The as...
 * methods convert whatever is held, the ...Or methods return a fallback on another type, and the
 * typed getters throw ValueTypeError. Reading a missing key or index gives a shared undefined
 * value, so lookups can be chained, while set(), push() and operator[] first turn a nullish value
 * into a container. JSON text becomes Values directly through ValueBuilder; the way back goes
 * through a tree made by toJsonNode().
 */
#include "rt/value.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace rt {

namespace {
// get() and at() return references, so a miss needs an object that outlives the call.
const Value kUndefined;

bool isBlank(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v';
}
}  // namespace

std::string numberToString(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  // Negative zero compares equal to 0 and so loses its sign here.
  if (d == 0) return "0";
  // Whole numbers below 1e21 are written out in full: at most 21 digits and a sign, which fits the
  // buffer.
  if (std::fabs(d) < 1e21 && d == std::floor(d)) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 0);
    return std::string(buf, res.ptr);
  }
  char buf[64];
  double ad = std::fabs(d);
  std::to_chars_result res;
  if (ad >= 1e-6 && ad < 1e21) {
    // Without a precision, to_chars writes the shortest digits that read back as the same double,
    // so 0.1 stays 0.1.
    res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
  } else {
    res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
  }
  std::string s(buf, res.ptr);
  // Script style exponent: 1e+21, 1.5e-7.
  auto e = s.find('e');
  // to_chars writes at least two exponent digits: 1.5e-07 is split into 1.5 and -07, loses the
  // leading zero and becomes 1.5e-7.
  if (e != std::string::npos) {
    std::string mant = s.substr(0, e);
    std::string ex = s.substr(e + 1);
    char sign = '+';
    if (!ex.empty() && (ex[0] == '+' || ex[0] == '-')) {
      sign = ex[0];
      ex = ex.substr(1);
    }
    while (ex.size() > 1 && ex[0] == '0') ex.erase(0, 1);
    s = mant + "e" + sign + ex;
  }
  return s;
}

const char* Value::typeName() const {
  switch (type()) {
    case Type::Undefined:
      return "undefined";
    case Type::Null:
      return "null";
    case Type::Bool:
      return "bool";
    case Type::Number:
      return "number";
    case Type::String:
      return "string";
    case Type::Array:
      return "array";
    case Type::Object:
      return "object";
  }
  return "?";
}

bool Value::truthy() const {
  switch (type()) {
    case Type::Undefined:
    case Type::Null:
      return false;
    case Type::Bool:
      return std::get<bool>(v_);
    case Type::Number: {
      double d = std::get<double>(v_);
      return d != 0 && !std::isnan(d);
    }
    case Type::String:
      return !std::get<std::string>(v_).empty();
    case Type::Array:
    case Type::Object:
      // Containers count as true even when empty, unlike an empty string.
      return true;
  }
  return false;
}

double Value::asNumber() const {
  switch (type()) {
    case Type::Undefined:
      return std::nan("");
    case Type::Null:
      return 0;
    case Type::Bool:
      return std::get<bool>(v_) ? 1 : 0;
    case Type::Number:
      return std::get<double>(v_);
    case Type::String: {
      const std::string& s = std::get<std::string>(v_);
      size_t b = 0, e = s.size();
      while (b < e && isBlank(s[b])) ++b;
      while (e > b && isBlank(s[e - 1])) --e;
      // An empty or blank string is 0, not NaN.
      if (b == e) return 0;
      std::string t = s.substr(b, e - b);
      if (t == "Infinity" || t == "+Infinity") return INFINITY;
      if (t == "-Infinity") return -INFINITY;
      // 0x1F gives 31. The digits must reach the end of the text, otherwise the result is NaN.
      if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        char* end = nullptr;
        unsigned long long v = std::strtoull(t.c_str() + 2, &end, 16);
        if (end && *end == 0) return static_cast<double>(v);
        return std::nan("");
      }
      double out = 0;
      const char* first = t.data();
      // from_chars does not accept a leading plus sign.
      if (*first == '+') ++first;
      auto res = std::from_chars(first, t.data() + t.size(), out);
      // The whole text must be used up: 12px stops at the p and gives NaN.
      if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return std::nan("");
      return out;
    }
    case Type::Array: {
      const auto& a = std::get<ValueArray>(v_);
      if (a.empty()) return 0;
      // A single element stands for the array, so an array holding the string 7 gives 7.
      if (a.size() == 1) return a[0].asNumber();
      return std::nan("");
    }
    case Type::Object:
      return std::nan("");
  }
  return std::nan("");
}

double Value::numberOr(double fallback) const {
  // NaN and the infinities also yield the fallback, and a string of digits is not converted.
  if (isNumber() && std::isfinite(std::get<double>(v_))) return std::get<double>(v_);
  return fallback;
}

std::string Value::asString() const {
  switch (type()) {
    case Type::Undefined:
      return "undefined";
    case Type::Null:
      return "null";
    case Type::Bool:
      return std::get<bool>(v_) ? "true" : "false";
    case Type::Number:
      return numberToString(std::get<double>(v_));
    case Type::String:
      return std::get<std::string>(v_);
    case Type::Array: {
      std::string out;
      const auto& a = std::get<ValueArray>(v_);
      for (size_t i = 0; i < a.size(); ++i) {
        if (i) out += ',';
        // Nullish elements leave their place blank: 1, null, 3 becomes 1,,3. Inner arrays are
        // joined the same way.
        if (!a[i].isNullish()) out += a[i].asString();
      }
      return out;
    }
    case Type::Object:
      return "[object Object]";
  }
  return "";
}

std::string Value::stringOr(std::string fallback) const {
  if (isString()) return std::get<std::string>(v_);
  return fallback;
}

bool Value::boolOr(bool fallback) const {
  if (isBool()) return std::get<bool>(v_);
  return fallback;
}

// Forms the whole body of a getter: returns the held value, or throws naming the wanted and the
// found type. The same text serves const and non-const getters.
#define RT_VALUE_GET(T, name, what)             \
  if (auto* p = std::get_if<T>(&v_)) return *p; \
  throw ValueTypeError(std::string("Value: expected ") + what + ", found " + typeName());

bool Value::getBool() const {
  RT_VALUE_GET(bool, getBool, "bool")
}
double Value::getNumber() const {
  RT_VALUE_GET(double, getNumber, "number")
}
const std::string& Value::getString() const {
  RT_VALUE_GET(std::string, getString, "string")
}
const ValueArray& Value::getArray() const {RT_VALUE_GET(ValueArray, getArray, "array")} ValueArray& Value::getArray() {
  RT_VALUE_GET(ValueArray, getArray, "array")
}
const ValueObject& Value::getObject() const {
    RT_VALUE_GET(ValueObject, getObject, "object")} ValueObject& Value::getObject() {
  RT_VALUE_GET(ValueObject, getObject, "object")
}
#undef RT_VALUE_GET

// Tells a key that stores undefined from a missing one, which get() does not.
bool Value::hasOwn(std::string_view key) const {
  auto* o = std::get_if<ValueObject>(&v_);
  return o && o->find(key) != o->end();
}

const Value& Value::get(std::string_view key) const {
  auto* o = std::get_if<ValueObject>(&v_);
  if (!o) return kUndefined;
  auto it = o->find(key);
  return it == o->end() ? kUndefined : it->second;
}

void Value::set(std::string_view key, Value v) {
  if (isNullish()) v_ = ValueObject{};
  // Throws if the value is neither nullish nor an object, so a number or string is never silently
  // replaced.
  auto& o = getObject();
  auto it = o.find(key);
  if (it == o.end())
    o.emplace(std::string(key), std::move(v));
  else
    it->second = std::move(v);
}

bool Value::erase(std::string_view key) {
  auto* o = std::get_if<ValueObject>(&v_);
  if (!o) return false;
  auto it = o->find(key);
  if (it == o->end()) return false;
  o->erase(it);
  return true;
}

Value& Value::operator[](std::string_view key) {
  if (isNullish()) v_ = ValueObject{};
  auto& o = getObject();
  auto it = o.find(key);
  // A missing key is inserted as undefined, so even reading through this operator adds it; get()
  // does not.
  if (it == o.end()) it = o.emplace(std::string(key), Value()).first;
  return it->second;
}

std::vector<std::string> Value::keys() const {
  std::vector<std::string> out;
  if (auto* o = std::get_if<ValueObject>(&v_))
    for (auto& [k, _] : *o) out.push_back(k);
  return out;
}

const Value& Value::at(size_t i) const {
  auto* a = std::get_if<ValueArray>(&v_);
  if (!a || i >= a->size()) return kUndefined;
  return (*a)[i];
}

Value& Value::atMut(size_t i) {
  // Stricter than at(): a bad index throws std::out_of_range, and a value that is not an array
  // throws ValueTypeError.
  return getArray().at(i);
}

void Value::push(Value v) {
  if (isNullish()) v_ = ValueArray{};
  getArray().push_back(std::move(v));
}

size_t Value::size() const {
  if (auto* a = std::get_if<ValueArray>(&v_)) return a->size();
  if (auto* o = std::get_if<ValueObject>(&v_)) return o->size();
  // Strings have size 0 here, like every other value that is not a container.
  return 0;
}

bool Value::operator==(const Value& o) const {
  // Nothing is converted: the number 1 and the string 1 are unequal, and so are null and
  // undefined.
  if (type() != o.type()) return false;
  switch (type()) {
    case Type::Undefined:
    case Type::Null:
      return true;
    case Type::Bool:
      return std::get<bool>(v_) == std::get<bool>(o.v_);
    case Type::Number:
      // NaN is unequal to itself, so an array holding one is unequal to its own copy.
      return std::get<double>(v_) == std::get<double>(o.v_);
    case Type::String:
      return std::get<std::string>(v_) == std::get<std::string>(o.v_);
    case Type::Array:
      return std::get<ValueArray>(v_) == std::get<ValueArray>(o.v_);
    case Type::Object:
      return std::get<ValueObject>(v_) == std::get<ValueObject>(o.v_);
  }
  return false;
}

namespace {

nlohmann::json toJsonNode(const Value& v) {
  switch (v.type()) {
    case Value::Type::Undefined:
    case Value::Type::Null:
      // JSON has no undefined, so it is written as null and comes back as null.
      return nullptr;
    case Value::Type::Bool:
      return v.getBool();
    case Value::Type::Number: {
      double d = v.getNumber();
      // JSON cannot express NaN or the infinities.
      if (!std::isfinite(d)) return nullptr;
      // Stored as an integer so that 3 is written as 3 and not 3.0. The limit is 2 to the power
      // 53, up to which a double holds every whole number, well inside the range of int64_t.
      if (d == std::floor(d) && std::fabs(d) < 9007199254740992.0) return static_cast<int64_t>(d);
      return d;
    }
    case Value::Type::String:
      return v.getString();
    case Value::Type::Array: {
      nlohmann::json j = nlohmann::json::array();
      for (auto& e : v.getArray()) j.push_back(toJsonNode(e));
      return j;
    }
    case Value::Type::Object: {
      nlohmann::json j = nlohmann::json::object();
      for (auto& [k, e] : v.getObject()) j[k] = toJsonNode(e);
      return j;
    }
  }
  return nullptr;
}

}  // namespace

std::string Value::toJson(bool pretty) const {
  // An indent of -1 means a single line. Invalid UTF-8 is replaced instead of making dump() throw.
  return toJsonNode(*this).dump(pretty ? 1 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace {

// Builds Values straight from the parser's events, in one pass: no
// intermediate document, and no per-element work that grows with the size of
// the enclosing list (so a list of many small objects parses in linear time).
class ValueBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit ValueBuilder(int maxDepth) : maxDepth_(maxDepth) {}

  bool null() override { return put(Value::null()); }
  bool boolean(bool b) override { return put(Value(b)); }
  // Numbers are held as doubles, so integers beyond 2 to the power 53 may be rounded.
  bool number_integer(number_integer_t n) override { return put(Value(static_cast<double>(n))); }
  bool number_unsigned(number_unsigned_t n) override { return put(Value(static_cast<double>(n))); }
  bool number_float(number_float_t d, const string_t&) override { return put(Value(d)); }
  bool string(string_t& text) override { return put(Value(std::move(text))); }
  bool binary(binary_t&) override { return put(Value()); }
  bool start_object(std::size_t) override { return open(Value(ValueObject{})); }
  bool key(string_t& k) override {
    // Kept until place() stores the member's value. An inner object may then overwrite it, since
    // that object already has its place.
    key_ = std::move(k);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(Value(ValueArray{})); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    error_ = e.what();
    // Returning false stops the parser; fromJson() picks up the stored message.
    return false;
  }

  Value take() { return std::move(root_); }
  const std::string& error() const { return error_; }
  bool tooDeep() const { return tooDeep_; }

 private:
  // Places a finished value in the open container (or as the root) and
  // answers where it now lives.
  Value* place(Value v) {
    // No open container means this value is the document itself.
    if (stack_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Value& top = *stack_.back();
    if (top.isArray()) {
      ValueArray& a = top.getArray();
      a.push_back(std::move(v));
      return &a.back();
    }
    Value& slot = top.getObject()[key_];  // a repeated key: the last one wins
    slot = std::move(v);
    return &slot;
  }
  bool put(Value v) {
    place(std::move(v));
    return true;
  }
  bool open(Value container) {
    // Counts the container about to open: with a limit of 2, an array in an array passes and a
    // third level is refused. Plain values do not count.
    if (static_cast<int>(stack_.size()) + 1 > maxDepth_) {
      tooDeep_ = true;
      return false;
    }
    // The container is put in its final place while still empty and filled there, so close() only
    // has to pop the pointer.
    stack_.push_back(place(std::move(container)));
    return true;
  }
  bool close() {
    stack_.pop_back();
    return true;
  }

  int maxDepth_;
  Value root_;
  std::vector<Value*> stack_;  // open containers; a container's parent never moves it once it holds children
  std::string key_;
  std::string error_;
  bool tooDeep_ = false;
};

}  // namespace

// Returns undefined on failure, whereas the text null gives a null value, so the two can be told
// apart. The error string is written only on failure and may be left out.
Value Value::fromJson(std::string_view text, std::string* error, int maxDepth) {
  ValueBuilder builder(maxDepth);
  bool ok = false;
  try {
    // The last two arguments reject text after the document and do not allow comments.
    ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, true,
                                   false);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return Value();
  }
  // Must come before the check of ok: a refused depth also makes the parse fail, but leaves no
  // parser message to report.
  if (builder.tooDeep()) {
    if (error) *error = "nesting deeper than " + std::to_string(maxDepth);
    return Value();
  }
  if (!ok) {
    if (error) *error = builder.error().empty() ? "not a JSON document" : builder.error();
    return Value();
  }
  return builder.take();
}

}  // namespace rt
