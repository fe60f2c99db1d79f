/*
 * Turns table text into checked rows. The constructor parses the JSON and confirms its shape, then
 * the Row getters note each key they ask for, present or not, and finish() compares those notes
 * with the keys the row really has. A failed check throws an Error naming the table, so no getter
 * returns a value it has refused. Rows hold references into the reader's parsed root, so the
 * reader must stay alive and in place while they are used.
 */
#include "data/CatalogReader.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "embedded_catalog.h"
#include "rt/assets.h"

namespace slush {

CatalogReader::CatalogReader(std::string source, std::string_view json) : source_(std::move(source)) {
  std::string error;
  root_ = rt::Value::fromJson(json, &error);
  if (!error.empty()) fail("not valid JSON: " + error);
  checkShape();
}

CatalogReader::CatalogReader(std::string source, rt::Value root) : source_(std::move(source)), root_(std::move(root)) {
  checkShape();
}

// Checked once here so that Row can look up keys without testing the type again; row numbers in
// messages count from 0.
void CatalogReader::checkShape() {
  if (!root_.isArray()) fail("expected an array of rows");
  for (size_t i = 0; i < root_.size(); ++i)
    if (!root_.at(i).isObject()) Row(*this, i).fail("expected an object");
}

std::string_view CatalogReader::embeddedText(std::string_view fileName) {
  for (const auto& file : rt_embedded_catalog())
    if (file.path == fileName) return file.data;
  throw Error("catalogue table " + std::string(fileName) + " is not compiled into the game");
}

void CatalogReader::fail(std::string_view message) const {
  throw Error("catalogue table " + source_ + ": " + std::string(message));
}

CatalogReader::Row::Row(const CatalogReader& reader, size_t index)
    : reader_(reader), value_(reader.root_.at(index)), index_(index) {}

CatalogReader::Row::Row(const Row& parent, const rt::Value& value, std::string prefix)
    : reader_(parent.reader_),
      value_(value),
      index_(parent.index_),
      label_(parent.label_),
      prefix_(std::move(prefix)) {}

void CatalogReader::Row::fail(std::string_view message) const {
  std::string where = "row " + std::to_string(index_);
  // The label appears once requireTag or setLabel has run; until then only the index identifies
  // the row.
  if (!label_.empty()) where += " (" + label_ + ")";
  reader_.fail(where + ": " + std::string(message));
}

void CatalogReader::Row::failField(std::string_view key, std::string_view message) const {
  fail("field '" + fieldName(key) + "': " + std::string(message));
}

// Unlike has(), this marks the key as read, so the caller takes over its whole check: finish()
// will no longer object to it.
const rt::Value* CatalogReader::Row::raw(std::string_view key) {
  return field(key);
}

std::optional<CatalogReader::Row> CatalogReader::Row::objectOr(std::string_view key) {
  const rt::Value* v = field(key);
  if (!v) return std::nullopt;
  if (!v->isObject()) fail("field '" + fieldName(key) + "' must be an object");
  // The nested row starts with an empty read list of its own, so the parent's finish() covers only
  // the outer key. Prefixes add up: an object 'b' inside 'a' reports its field as 'a.b.field'.
  return Row(*this, *v, fieldName(key) + ".");
}

const rt::Value* CatalogReader::Row::field(std::string_view key) {
  // Noted even when absent, which is harmless: finish() only looks at keys the row has.
  read_.emplace_back(key);
  if (!value_.hasOwn(key)) return nullptr;
  return &value_.get(key);
}

std::string CatalogReader::Row::requireTag(std::set<std::string>* seen) {
  std::string tag = requireString("tag");
  // Set before the duplicate check, so that its message already carries the tag.
  label_ = tag;
  if (seen && !seen->insert(tag).second) fail("the tag appears twice");
  return tag;
}

std::string CatalogReader::Row::requireString(std::string_view key) {
  const rt::Value* v = field(key);
  if (!v) fail("missing field '" + fieldName(key) + "'");
  if (!v->isString() || v->getString().empty()) fail("field '" + fieldName(key) + "' must be a non-empty string");
  return v->getString();
}

std::string CatalogReader::Row::requireText(std::string_view key) {
  const rt::Value* v = field(key);
  if (!v) fail("missing field '" + fieldName(key) + "'");
  if (!v->isString()) fail("field '" + fieldName(key) + "' must be a text");
  return v->getString();
}

// The fallback covers a missing key only; a present null or empty string is refused, and the
// fallback itself is not checked.
std::string CatalogReader::Row::stringOr(std::string_view key, std::string fallback) {
  const rt::Value* v = field(key);
  if (!v) return fallback;
  if (!v->isString() || v->getString().empty()) fail("field '" + fieldName(key) + "' must be a non-empty string");
  return v->getString();
}

// Unlike stringOr, an explicit null counts as no value; an empty string is still refused.
std::optional<std::string> CatalogReader::Row::nullableString(std::string_view key) {
  const rt::Value* v = field(key);
  if (!v || v->isNull()) return std::nullopt;
  if (!v->isString() || v->getString().empty())
    fail("field '" + fieldName(key) + "' must be a non-empty string or null");
  return v->getString();
}

int CatalogReader::Row::requireInt(std::string_view key, int min, int max) {
  const rt::Value* v = field(key);
  if (!v) fail("missing field '" + fieldName(key) + "'");
  // A value that is not a number becomes NAN, so the isfinite test refuses it too. With a range of
  // 1 to 12, 3.5 fails because its floor is 3, 13 fails on the upper bound, and 12.0 passes; the
  // cast is then exact.
  const double d = v->isNumber() ? v->getNumber() : NAN;
  if (!std::isfinite(d) || std::floor(d) != d || d < min || d > max)
    fail("field '" + fieldName(key) + "' must be a whole number from " + std::to_string(min) + " to " +
         std::to_string(max));
  return static_cast<int>(d);
}

// Absence is settled here so that requireInt can treat a present key strictly: null or a wrong
// type fails instead of giving the fallback.
int CatalogReader::Row::intOr(std::string_view key, int fallback, int min, int max) {
  if (!value_.hasOwn(key)) {
    read_.emplace_back(key);
    return fallback;
  }
  return requireInt(key, min, max);
}

bool CatalogReader::Row::boolOr(std::string_view key, bool fallback) {
  const rt::Value* v = field(key);
  if (!v) return fallback;
  if (!v->isBool()) fail("field '" + fieldName(key) + "' must be true or false");
  return v->getBool();
}

double CatalogReader::Row::requireNumber(std::string_view key, double min, double max) {
  if (!value_.hasOwn(key)) {
    read_.emplace_back(key);
    fail("missing field '" + fieldName(key) + "'");
  }
  return numberOr(key, 0, min, max);
}

double CatalogReader::Row::numberOr(std::string_view key, double fallback, double min, double max) {
  const rt::Value* v = field(key);
  if (!v) return fallback;
  const double d = v->isNumber() ? v->getNumber() : NAN;
  if (!std::isfinite(d) || d < min || d > max)
    fail("field '" + fieldName(key) + "' must be a number from " + rt::Value(min).toJson() + " to " +
         rt::Value(max).toJson());
  return d;
}

std::vector<double> CatalogReader::Row::numberListOr(std::string_view key, std::vector<double> fallback, size_t count,
                                                     double min, double max) {
  const rt::Value* v = field(key);
  if (!v) return fallback;
  // One message serves each way the list can be wrong: not a list, the wrong length, or an element
  // that is no number or out of range.
  const std::string what = "field '" + fieldName(key) + "' must be a list of " + std::to_string(count) +
                           " numbers from " + rt::Value(min).toJson() + " to " + rt::Value(max).toJson();
  if (!v->isArray() || v->size() != count) fail(what);
  std::vector<double> out;
  for (size_t i = 0; i < v->size(); ++i) {
    const double d = v->at(i).isNumber() ? v->at(i).getNumber() : NAN;
    if (!std::isfinite(d) || d < min || d > max) fail(what);
    out.push_back(d);
  }
  return out;
}

namespace {

// A colour written "0xRRGGBB" or "#RRGGBB" (no palette names: tables are
// read apart from the art).
bool parseColor(const rt::Value& v, std::uint32_t& out) {
  static const std::map<std::string, uint32_t, std::less<>> noPalette;
  return v.isString() && rt::parseAssetColor(v.getString(), noPalette, out);
}

}  // namespace

std::uint32_t CatalogReader::Row::colorOr(std::string_view key, std::uint32_t fallback) {
  const rt::Value* v = field(key);
  if (!v) return fallback;
  std::uint32_t c = 0;
  if (!parseColor(*v, c)) fail("field '" + fieldName(key) + "' must be a colour written \"0xRRGGBB\"");
  return c;
}

std::vector<std::uint32_t> CatalogReader::Row::colorListOr(std::string_view key, std::vector<std::uint32_t> fallback,
                                                           size_t maxCount) {
  const rt::Value* v = field(key);
  if (!v) return fallback;
  const std::string what = "field '" + fieldName(key) + "' must be a list of at most " + std::to_string(maxCount) +
                           " colours written \"0xRRGGBB\"";
  // An empty list is accepted and returned as empty, not replaced by the fallback.
  if (!v->isArray() || v->size() > maxCount) fail(what);
  std::vector<std::uint32_t> out;
  for (size_t i = 0; i < v->size(); ++i) {
    std::uint32_t c = 0;
    if (!parseColor(v->at(i), c)) fail(what);
    out.push_back(c);
  }
  return out;
}

void CatalogReader::Row::finish() {
  // A misspelt 'prise' where the table's code asks for an optional 'price' first yields the
  // fallback there, then is caught here as unknown. Repeated notes of one key do no harm.
  for (const auto& key : value_.keys())
    if (std::find(read_.begin(), read_.end(), key) == read_.end()) fail("unknown field '" + fieldName(key) + "'");
}

}  // namespace slush
