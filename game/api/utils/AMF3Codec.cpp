/*
 * Turns a value tree into AMF 3 bytes and back. The Writer walks the tree recursively and appends
 * to one string; the Reader moves a single position through the bytes and rebuilds the tree.
 * Repeated texts, objects and traits are named by index in order of first appearance, so both
 * sides must enter texts and traits in their tables by the same rules, or later references point
 * at the wrong entry. The tables start empty, which is why each call of encode or decode makes its
 * own Writer or Reader. Reading errors leave through fail(), which adds the current byte position.
 */
#include "api/utils/AMF3Codec.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

namespace slush {

namespace {

// ------------------------------------------------------------------ writing

class Writer {
 public:
  std::string out;

  void value(const rt::Value& v) {
    switch (v.type()) {
      case rt::Value::Type::Undefined:
        byte(AMF3Codec::UNDEFINED_MARKER);
        break;
      case rt::Value::Type::Null:
        byte(AMF3Codec::NULL_MARKER);
        break;
      case rt::Value::Type::Bool:
        byte(v.getBool() ? AMF3Codec::TRUE_MARKER : AMF3Codec::FALSE_MARKER);
        break;
      case rt::Value::Type::Number:
        number(v.getNumber());
        break;
      case rt::Value::Type::String:
        byte(AMF3Codec::STRING_MARKER);
        string(v.getString());
        break;
      case rt::Value::Type::Array:
        byte(AMF3Codec::ARRAY_MARKER);
        u29((static_cast<uint32_t>(v.size()) << 1) | 1);
        string("");  // no named entries
        for (const rt::Value& item : v.getArray()) value(item);
        break;
      case rt::Value::Type::Object:
        object(v.getObject());
        break;
    }
  }

 private:
  void byte(uint8_t b) { out.push_back(static_cast<char>(b)); }

  // Seven bits go in a byte, with the high bit set while more bytes follow; a fourth byte carries
  // eight full bits, which makes 29. For example, 300 is 2 * 128 + 44 and goes out as 0x82 0x2C.
  void u29(uint32_t n) {
    if (n > 0x1FFFFFFF) throw AMF3Error("AMF 3: a length or count too large to write");
    if (n < 0x80) {
      byte(static_cast<uint8_t>(n));
    } else if (n < 0x4000) {
      byte(static_cast<uint8_t>((n >> 7) | 0x80));
      byte(static_cast<uint8_t>(n & 0x7F));
    } else if (n < 0x200000) {
      byte(static_cast<uint8_t>((n >> 14) | 0x80));
      byte(static_cast<uint8_t>(((n >> 7) & 0x7F) | 0x80));
      byte(static_cast<uint8_t>(n & 0x7F));
    } else {
      byte(static_cast<uint8_t>((n >> 22) | 0x80));
      byte(static_cast<uint8_t>(((n >> 15) & 0x7F) | 0x80));
      byte(static_cast<uint8_t>(((n >> 8) & 0x7F) | 0x80));
      byte(static_cast<uint8_t>(n & 0xFF));
    }
  }

  // The range test comes before the cast to int32_t, which would be undefined for a number that
  // does not fit. Minus zero goes out as a double because the integer form cannot hold its sign.
  void number(double d) {
    const bool whole = std::isfinite(d) && d == std::floor(d) && d >= AMF3Codec::INTEGER_MIN &&
                       d <= AMF3Codec::INTEGER_MAX && !(d == 0 && std::signbit(d));
    if (whole) {
      byte(AMF3Codec::INTEGER_MARKER);
      // The mask keeps the low 29 bits of the two's complement form: -1 becomes 0x1FFFFFFF, and
      // the reader extends the sign again.
      u29(static_cast<uint32_t>(static_cast<int32_t>(d)) & 0x1FFFFFFF);
      return;
    }
    byte(AMF3Codec::DOUBLE_MARKER);
    uint64_t bits = std::bit_cast<uint64_t>(d);
    // Highest byte first, the order readDouble() expects.
    for (int shift = 56; shift >= 0; shift -= 8) byte(static_cast<uint8_t>(bits >> shift));
  }

  // A text: a reference to the same text written before, or inline. The
  // empty text is always inline and never enters the table.
  void string(const std::string& s) {
    if (s.empty()) {
      byte(0x01);
      return;
    }
    auto it = strings_.find(s);
    if (it != strings_.end()) {
      // A low bit of 0 marks a reference, so entry 2 is written as 4. Inline texts set the low bit
      // and hold the length above it: "abc" starts with 7.
      u29(it->second << 1);
      return;
    }
    // The largest length that still fits 29 bits once it is shifted left for the inline bit.
    if (s.size() > 0x0FFFFFFF) throw AMF3Error("AMF 3: a text too long to write");
    strings_.emplace(s, static_cast<uint32_t>(strings_.size()));
    u29((static_cast<uint32_t>(s.size()) << 1) | 1);
    out.append(s);
  }

  void object(const rt::ValueObject& o) {
    byte(AMF3Codec::OBJECT_MARKER);
    // Objects written here share one traits entry, so the first spells it out and later ones name
    // it. Its index is 0 because nothing else adds traits, and 0x01 reads as an inline object with
    // a reference to traits 0.
    if (anonymousTraits_) {
      u29(0x01);  // the traits of the first anonymous object, by reference
    } else {
      u29(0x0B);   // inline traits, dynamic, no sealed members
      string("");  // anonymous class
      anonymousTraits_ = true;
    }
    for (const auto& [key, v] : o) {
      // An empty key is the mark that ends the members, so writing one would cut the object short
      // for the reader.
      if (key.empty()) throw AMF3Error("AMF 3: an object key may not be empty");
      string(key);
      value(v);
    }
    string("");  // end of the dynamic members
  }

  std::map<std::string, uint32_t> strings_;
  bool anonymousTraits_ = false;
};

// ------------------------------------------------------------------ reading

struct Traits {
  bool dynamic = false;
  std::vector<std::string> sealed;
};

class Reader {
 public:
  Reader(std::string_view bytes, const AMF3Codec::Limits& limits) : in_(bytes), limits_(limits) {}

  rt::Value document() {
    // Starting at 0 gives the outermost list or object depth 1, as value() adds one before it
    // enters either.
    rt::Value v = value(0);
    if (pos_ != in_.size()) fail("bytes after the value");
    return v;
  }

 private:
  // An entry of the object table: lists, objects and dates in the order
  // they began. A list or object still being read is open, and a reference
  // to it would be a cycle.
  struct Complex {
    rt::Value value;
    // What the content cost when it was first read; reference() charges it again for each copy.
    size_t cost = 0;
    bool open = true;
  };

  [[noreturn]] void fail(const std::string& why) const {
    throw AMF3Error("AMF 3 at byte " + std::to_string(pos_) + ": " + why);
  }

  size_t remaining() const { return in_.size() - pos_; }

  uint8_t byte() {
    if (pos_ >= in_.size()) fail("the data ends early");
    return static_cast<uint8_t>(in_[pos_++]);
  }

  // The reverse of the Writer's u29: the first three bytes give seven bits each and stop at a
  // clear high bit. A fourth byte is taken whole, without looking at its high bit.
  uint32_t u29() {
    uint32_t n = 0;
    for (int i = 0; i < 3; ++i) {
      uint8_t b = byte();
      if (!(b & 0x80)) return (n << 7) | b;
      n = (n << 7) | (b & 0x7F);
    }
    return (n << 8) | byte();
  }

  // Counts what the decoded value takes; `tableCost_` what the reference
  // table's copies take besides.
  void charge(size_t cost) {
    cost_ += cost;
    checkCost();
  }
  void checkCost() const {
    if (cost_ + tableCost_ > limits_.maxDecodedCost) fail("the decoded data would be too large");
  }

  std::string string() {
    uint32_t head = u29();
    if (!(head & 1)) {
      uint32_t index = head >> 1;
      if (index >= strings_.size())
        fail("a text reference to entry " + std::to_string(index) + " of " + std::to_string(strings_.size()));
      // A reference yields another full copy, so a text of 1000 bytes named 50 more times costs
      // 50000 more.
      charge(strings_[index].size());
      return strings_[index];
    }
    size_t length = head >> 1;
    if (length > remaining()) fail("a text longer than the data");
    std::string s(in_.substr(pos_, length));
    pos_ += length;
    charge(length);
    // Empty texts stay out of the table, as in the Writer; entering them would shift the index of
    // each later text.
    if (!s.empty()) strings_.push_back(s);
    return s;
  }

  // A reference to an earlier list, object or date: a copy of it.
  rt::Value reference(uint32_t index) {
    if (index >= complex_.size())
      fail("an object reference to entry " + std::to_string(index) + " of " + std::to_string(complex_.size()));
    const Complex& c = complex_[index];
    // Values are copied out of the table, so an entry that is still being read has no finished
    // value to give.
    if (c.open) fail("an object that contains itself");
    // Charged before the copy is made, so an expansion over the limit fails first.
    charge(c.cost);
    return c.value;
  }

  // Takes the table index before the content is read, because nested entries come later: in a list
  // holding one object, the list is 0 and the object 1. Callers keep the index, not a pointer,
  // since nested entries can make the vector move.
  size_t beginComplex() {
    complex_.push_back({});
    return complex_.size() - 1;
  }

  // Closes the entry and records the cost of its content, without the 16 for the value itself,
  // since a reference pays its own 16 at its marker. A list of two integers costs 16 + 32 and adds
  // 32 for the table's copy; a later reference to it adds 16 + 32.
  rt::Value endComplex(size_t index, rt::Value v, size_t costBefore) {
    Complex& c = complex_[index];
    c.cost = cost_ - costBefore;
    c.open = false;
    // The table keeps a copy for later references; it counts as well.
    tableCost_ += c.cost;
    checkCost();
    c.value = v;
    return v;
  }

  double readDouble() {
    if (remaining() < 8) fail("the data ends early");
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | static_cast<uint8_t>(in_[pos_++]);
    return std::bit_cast<double>(bits);
  }

  rt::Value value(int depth) {
    // Kept so that a refused marker is reported at its own offset, as byte() has already moved
    // past it.
    const size_t at = pos_;
    const uint8_t marker = byte();
    charge(16);
    switch (marker) {
      case AMF3Codec::UNDEFINED_MARKER:
        return rt::Value();
      case AMF3Codec::NULL_MARKER:
        return rt::Value(nullptr);
      case AMF3Codec::FALSE_MARKER:
        return rt::Value(false);
      case AMF3Codec::TRUE_MARKER:
        return rt::Value(true);
      case AMF3Codec::INTEGER_MARKER: {
        uint32_t n = u29();
        // Bit 28 is the sign of the 29-bit integer. Filling the three bits above it turns
        // 0x1FFFFFFF into 0xFFFFFFFF, which is -1.
        int32_t i = (n & 0x10000000) ? static_cast<int32_t>(n | 0xE0000000u) : static_cast<int32_t>(n);
        return rt::Value(i);
      }
      case AMF3Codec::DOUBLE_MARKER:
        return rt::Value(readDouble());
      case AMF3Codec::STRING_MARKER:
        return rt::Value(string());
      case AMF3Codec::DATE_MARKER: {
        uint32_t head = u29();
        if (!(head & 1)) return reference(head >> 1);
        // A date reads as a plain number but still takes a table entry, because later object
        // references count it.
        size_t index = beginComplex();
        size_t before = cost_;
        return endComplex(index, rt::Value(readDouble()), before);
      }
      case AMF3Codec::ARRAY_MARKER:
        return array(depth + 1);
      case AMF3Codec::OBJECT_MARKER:
        return object(depth + 1);
      case AMF3Codec::XML_DOC_MARKER:
      case AMF3Codec::XML_MARKER:
        pos_ = at;
        fail("XML is not a save value");
      case AMF3Codec::BYTE_ARRAY_MARKER:
        pos_ = at;
        fail("a byte array is not a save value");
      case 0x0D:
      case 0x0E:
      case 0x0F:
      case 0x10:
        pos_ = at;
        fail("a vector is not a save value");
      case AMF3Codec::DICTIONARY_MARKER:
        pos_ = at;
        fail("a dictionary is not a save value");
      default:
        pos_ = at;
        fail("unknown type marker " + std::to_string(marker));
    }
  }

  void checkDepth(int depth) {
    if (depth > limits_.maxDepth) fail("nested deeper than " + std::to_string(limits_.maxDepth));
  }

  rt::Value array(int depth) {
    uint32_t head = u29();
    if (!(head & 1)) return reference(head >> 1);
    checkDepth(depth);
    size_t count = head >> 1;
    // Every entry takes at least one byte.
    if (count > remaining()) fail("a list longer than the data");
    size_t index = beginComplex();
    size_t before = cost_;

    rt::ValueObject named;
    for (;;) {
      std::string key = string();
      if (key.empty()) break;
      rt::Value v = value(depth);
      named.insert_or_assign(std::move(key), std::move(v));
    }
    rt::ValueArray dense;
    // The count was held against the remaining bytes above, so a short input claiming millions of
    // entries fails before it can reserve room for them.
    dense.reserve(count);
    for (size_t i = 0; i < count; ++i) dense.push_back(value(depth));

    // Named entries come first in the bytes, then the dense items. When both exist, an item
    // replaces a named entry with the same key: names "0" and "a" plus one item give two members,
    // with "0" holding the item.
    if (named.empty()) return endComplex(index, rt::Value(std::move(dense)), before);
    // A list with named entries reads as an object holding both.
    for (size_t i = 0; i < dense.size(); ++i) named.insert_or_assign(std::to_string(i), std::move(dense[i]));
    return endComplex(index, rt::Value(std::move(named)), before);
  }

  // The head's low bit is already known to be 1. A clear second bit means a reference with the
  // index above it; otherwise bit 2 marks externalizable, bit 3 dynamic, and the rest counts the
  // sealed names. So 0x0B is inline, dynamic, with no sealed names.
  Traits traits(uint32_t head) {
    if (!(head & 0x02)) {
      uint32_t index = head >> 2;
      if (index >= traits_.size())
        fail("a traits reference to entry " + std::to_string(index) + " of " + std::to_string(traits_.size()));
      return traits_[index];
    }
    if (head & 0x04) fail("an externalizable object is not a save value");
    Traits t;
    t.dynamic = (head & 0x08) != 0;
    size_t sealed = head >> 4;
    if (sealed > remaining()) fail("more sealed members than the data holds");
    // Called for its effects: it moves past the name and enters it in the text table, which later
    // references count on.
    string();  // the class name: every object reads as a plain key-value object
    t.sealed.reserve(sealed);
    for (size_t i = 0; i < sealed; ++i) {
      std::string name = string();
      if (name.empty()) fail("a sealed member without a name");
      t.sealed.push_back(std::move(name));
    }
    traits_.push_back(t);
    return t;
  }

  rt::Value object(int depth) {
    uint32_t head = u29();
    if (!(head & 1)) return reference(head >> 1);
    checkDepth(depth);
    Traits t = traits(head);
    size_t index = beginComplex();
    // Taken after the traits, so their text is not part of this object's cost; the loop charges
    // the sealed names for each object instead.
    size_t before = cost_;
    rt::ValueObject members;
    for (const std::string& name : t.sealed) {
      // Every object of a shared class holds its own copy of each name.
      charge(name.size());
      rt::Value v = value(depth);
      members.insert_or_assign(name, std::move(v));
    }
    // Dynamic members follow the sealed values as key and value pairs up to an empty key. A
    // repeated key keeps the last value, even over a sealed one.
    if (t.dynamic) {
      for (;;) {
        std::string key = string();
        if (key.empty()) break;
        rt::Value v = value(depth);
        members.insert_or_assign(std::move(key), std::move(v));
      }
    }
    return endComplex(index, rt::Value(std::move(members)), before);
  }

  std::string_view in_;
  // A reference, so the limits must outlive the reader; decode() uses it up within one call.
  const AMF3Codec::Limits& limits_;
  size_t pos_ = 0;
  size_t cost_ = 0;
  size_t tableCost_ = 0;
  std::vector<std::string> strings_;
  std::vector<Traits> traits_;
  std::vector<Complex> complex_;
};

}  // namespace

std::string AMF3Codec::encode(const rt::Value& value) {
  Writer w;
  w.value(value);
  return std::move(w.out);
}

rt::Value AMF3Codec::decode(std::string_view bytes, const Limits& limits) {
  Reader r(bytes, limits);
  return r.document();
}

}  // namespace slush
