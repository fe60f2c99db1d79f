// Reads one of the catalogue's compiled-in tables: a JSON array of row
// objects. Every field is checked as it is read, and a row that carries a
// key nobody read is refused, so a typo in a data file fails loudly at
// start-up with the file, the row and the field in the message instead of
// quietly falling back to a default.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rt/value.h"

namespace slush {

class CatalogReader {
 public:
  struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // One row object of the table; reads are checked and remembered.
  class Row {
   public:
    // The row's "tag", which also names the row in later messages; with
    // `seen`, a tag already in it is refused and the new one added.
    std::string requireTag(std::set<std::string>* seen = nullptr);
    std::string requireString(std::string_view key);
    // A string that may be empty.
    std::string requireText(std::string_view key);
    std::string stringOr(std::string_view key, std::string fallback);
    // A string, or nullopt when the key is missing or null.
    std::optional<std::string> nullableString(std::string_view key);
    int requireInt(std::string_view key, int min, int max);
    int intOr(std::string_view key, int fallback, int min, int max);
    bool boolOr(std::string_view key, bool fallback);
    // A finite number from min to max.
    double requireNumber(std::string_view key, double min, double max);
    double numberOr(std::string_view key, double fallback, double min, double max);
    // A list of exactly `count` such numbers.
    std::vector<double> numberListOr(std::string_view key, std::vector<double> fallback, size_t count, double min,
                                     double max);
    // A 24-bit colour written "0xRRGGBB" or "#RRGGBB".
    std::uint32_t colorOr(std::string_view key, std::uint32_t fallback);
    // A list of such colours, at most `maxCount`.
    std::vector<std::uint32_t> colorListOr(std::string_view key, std::vector<std::uint32_t> fallback, size_t maxCount);
    // The object under `key`, read as a row of its own whose fields are
    // named "key.field" in messages (call its finish() too); nullopt when
    // the key is missing.
    std::optional<Row> objectOr(std::string_view key);
    // A field the table checks in its own way, counted as read; nullptr
    // when it is missing.
    const rt::Value* raw(std::string_view key);
    bool has(std::string_view key) const { return value_.hasOwn(key); }
    // The row as read, for records that keep it.
    const rt::Value& value() const { return value_; }
    // Refuses keys that were never read; call after the last read.
    void finish();
    // Names the row in later messages, e.g. by its tag.
    void setLabel(std::string label) { label_ = std::move(label); }
    [[noreturn]] void fail(std::string_view message) const;
    // Refuses the value of one field (`key` may carry an index, "list[2]").
    [[noreturn]] void failField(std::string_view key, std::string_view message) const;

   private:
    friend class CatalogReader;
    Row(const CatalogReader& reader, size_t index);
    Row(const Row& parent, const rt::Value& value, std::string prefix);
    const rt::Value* field(std::string_view key);
    std::string fieldName(std::string_view key) const { return prefix_ + std::string(key); }

    const CatalogReader& reader_;
    const rt::Value& value_;
    size_t index_;
    std::string label_;
    std::string prefix_;  // "order." for the fields of a nested object
    std::vector<std::string> read_;
  };

  // `source` names the table in messages. Throws Error when the text is
  // not JSON or not an array of objects.
  CatalogReader(std::string source, std::string_view json);
  // A table already parsed (checked the same way).
  CatalogReader(std::string source, rt::Value root);
  // The text of a table compiled into the game (game/data/tables/<fileName>);
  // throws Error when there is no such file.
  static std::string_view embeddedText(std::string_view fileName);

  const std::string& source() const { return source_; }
  // The rows as read.
  const rt::Value& rows() const { return root_; }
  size_t size() const { return root_.size(); }
  Row row(size_t index) const { return Row(*this, index); }
  // Reads every row with `readOne(Row&) -> T` and then refuses the keys it
  // did not read.
  template <typename T, typename ReadOne>
  std::vector<T> readRows(ReadOne readOne) const {
    std::vector<T> rows;
    rows.reserve(size());
    for (size_t i = 0; i < size(); ++i) {
      Row r = row(i);
      rows.push_back(readOne(r));
      r.finish();
    }
    return rows;
  }
  [[noreturn]] void fail(std::string_view message) const;

 private:
  void checkShape();

  std::string source_;
  rt::Value root_;
};

}  // namespace slush
