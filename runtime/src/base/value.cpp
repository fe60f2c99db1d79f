#include "rt/value.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace rt {

namespace {
const Value kUndefined;

bool isBlank(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v';
}
}  // namespace

std::string numberToString(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  if (d == 0) return "0";
  if (std::fabs(d) < 1e21 && d == std::floor(d)) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 0);
    return std::string(buf, res.ptr);
  }
  char buf[64];
  double ad = std::fabs(d);
  std::to_chars_result res;
  if (ad >= 1e-6 && ad < 1e21) {
    res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
  } else {
    res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
  }
  std::string s(buf, res.ptr);
  // Script style exponent: 1e+21, 1.5e-7.
  auto e = s.find('e');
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
      if (b == e) return 0;
      std::string t = s.substr(b, e - b);
      if (t == "Infinity" || t == "+Infinity") return INFINITY;
      if (t == "-Infinity") return -INFINITY;
      if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        char* end = nullptr;
        unsigned long long v = std::strtoull(t.c_str() + 2, &end, 16);
        if (end && *end == 0) return static_cast<double>(v);
        return std::nan("");
      }
      double out = 0;
      const char* first = t.data();
      if (*first == '+') ++first;
      auto res = std::from_chars(first, t.data() + t.size(), out);
      if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return std::nan("");
      return out;
    }
    case Type::Array: {
      const auto& a = std::get<ValueArray>(v_);
      if (a.empty()) return 0;
      if (a.size() == 1) return a[0].asNumber();
      return std::nan("");
    }
    case Type::Object:
      return std::nan("");
  }
  return std::nan("");
}

double Value::numberOr(double fallback) const {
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
  return getArray().at(i);
}

void Value::push(Value v) {
  if (isNullish()) v_ = ValueArray{};
  getArray().push_back(std::move(v));
}

size_t Value::size() const {
  if (auto* a = std::get_if<ValueArray>(&v_)) return a->size();
  if (auto* o = std::get_if<ValueObject>(&v_)) return o->size();
  return 0;
}

bool Value::operator==(const Value& o) const {
  if (type() != o.type()) return false;
  switch (type()) {
    case Type::Undefined:
    case Type::Null:
      return true;
    case Type::Bool:
      return std::get<bool>(v_) == std::get<bool>(o.v_);
    case Type::Number:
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
      return nullptr;
    case Value::Type::Bool:
      return v.getBool();
    case Value::Type::Number: {
      double d = v.getNumber();
      if (!std::isfinite(d)) return nullptr;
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

Value fromJsonNode(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null:
      return Value::null();
    case nlohmann::json::value_t::boolean:
      return j.get<bool>();
    case nlohmann::json::value_t::number_integer:
      return static_cast<double>(j.get<int64_t>());
    case nlohmann::json::value_t::number_unsigned:
      return static_cast<double>(j.get<uint64_t>());
    case nlohmann::json::value_t::number_float:
      return j.get<double>();
    case nlohmann::json::value_t::string:
      return j.get<std::string>();
    case nlohmann::json::value_t::array: {
      ValueArray a;
      a.reserve(j.size());
      for (auto& e : j) a.push_back(fromJsonNode(e));
      return Value(std::move(a));
    }
    case nlohmann::json::value_t::object: {
      ValueObject o;
      for (auto it = j.begin(); it != j.end(); ++it) o.emplace(it.key(), fromJsonNode(it.value()));
      return Value(std::move(o));
    }
    default:
      return Value();
  }
}

}  // namespace

std::string Value::toJson(bool pretty) const {
  return toJsonNode(*this).dump(pretty ? 1 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Value Value::fromJson(std::string_view text, std::string* error, int maxDepth) {
  int depth = 0;
  bool tooDeep = false;
  nlohmann::json::parser_callback_t cb = [&](int d, nlohmann::json::parse_event_t ev, nlohmann::json&) {
    if (ev == nlohmann::json::parse_event_t::object_start || ev == nlohmann::json::parse_event_t::array_start) {
      depth = d + 1;
      if (depth > maxDepth) {
        tooDeep = true;
        return false;
      }
    }
    return !tooDeep;
  };
  try {
    auto j = nlohmann::json::parse(text.begin(), text.end(), cb, true, false);
    if (tooDeep) {
      if (error) *error = "nesting deeper than " + std::to_string(maxDepth);
      return Value();
    }
    if (j.is_discarded()) {
      if (error) *error = "document discarded";
      return Value();
    }
    return fromJsonNode(j);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return Value();
  }
}

}  // namespace rt
