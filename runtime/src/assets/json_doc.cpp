#include "assets/json_doc.h"

#include <cmath>
#include <cstdlib>
#include <unordered_set>

namespace rt::assets {

const char* JNode::typeName() const {
  switch (type) {
    case Null:
      return "null";
    case Bool:
      return "a boolean";
    case Number:
      return "a number";
    case String:
      return "a string";
    case Array:
      return "an array";
    case Object:
      return "an object";
  }
  return "?";
}

// A linear scan, so the first of several equal keys wins. The pointer leads into members and may
// dangle once members are added or erased.
const JNode* JNode::find(std::string_view key) const {
  for (auto& [k, v] : members)
    if (k == key) return &v;
  return nullptr;
}

// Returns the later of two equal keys, with its line, or null when all differ. The set holds views
// into members, which spares copying the keys and holds good because nothing changes them here.
const std::string* JNode::duplicateKey(int* line_) const {
  std::unordered_set<std::string_view> seen;
  seen.reserve(members.size());
  for (size_t i = 0; i < members.size(); ++i) {
    if (!seen.insert(members[i].first).second) {
      // A key without a recorded line falls back on the line of its value.
      if (line_) *line_ = i < keyLines.size() ? keyLines[i] : members[i].second.line;
      return &members[i].first;
    }
  }
  return nullptr;
}

JNode* JNode::findMut(std::string_view key) {
  for (auto& [k, v] : members)
    if (k == key) return &v;
  return nullptr;
}

// An existing key keeps its place and its own line and just gets the new value. A new key goes to
// the end, with the line of its value standing in for its own.
void JNode::set(std::string key, JNode value) {
  if (JNode* existing = findMut(key)) {
    *existing = std::move(value);
    return;
  }
  keyLines.push_back(value.line);
  members.emplace_back(std::move(key), std::move(value));
}

void JNode::erase(std::string_view key) {
  for (size_t i = 0; i < members.size(); ++i) {
    if (members[i].first == key) {
      members.erase(members.begin() + static_cast<long>(i));
      // The two lists are matched by index; without this, the keys after the erased one would
      // report the line of a neighbour.
      if (i < keyLines.size()) keyLines.erase(keyLines.begin() + static_cast<long>(i));
      return;
    }
  }
}

JNode JNode::makeString(std::string s, int line) {
  JNode n;
  n.type = String;
  n.str = std::move(s);
  n.line = line;
  return n;
}

JNode JNode::makeNumber(double d, int line) {
  JNode n;
  n.type = Number;
  n.number = d;
  n.line = line;
  return n;
}

JNode JNode::makeBool(bool b, int line) {
  JNode n;
  n.type = Bool;
  n.boolean = b;
  n.line = line;
  return n;
}

JNode JNode::makeObject(int line) {
  JNode n;
  n.type = Object;
  n.line = line;
  return n;
}

JNode JNode::makeArray(int line) {
  JNode n;
  n.type = Array;
  n.line = line;
  return n;
}

// Copies the tree recursively into a Value; the line numbers are not carried over.
Value JNode::toValue() const {
  switch (type) {
    case Null:
      return Value::null();
    case Bool:
      return Value(boolean);
    case Number:
      return Value(number);
    case String:
      return Value(str);
    case Array: {
      ValueArray a;
      a.reserve(items.size());
      for (auto& i : items) a.push_back(i.toValue());
      return Value(std::move(a));
    }
    case Object: {
      ValueObject o;
      for (auto& [k, v] : members) o[k] = v.toValue();
      return Value(std::move(o));
    }
  }
  return Value();
}

namespace {

class Parser {
 public:
  Parser(std::string_view text, int maxDepth) : s_(text), maxDepth_(maxDepth) {}

  bool parse(JNode& out, JParseError* err) {
    // The casts matter where char is signed: there these bytes are negative and would not equal
    // the constants.
    if (s_.size() >= 3 && static_cast<unsigned char>(s_[0]) == 0xEF && static_cast<unsigned char>(s_[1]) == 0xBB &&
        static_cast<unsigned char>(s_[2]) == 0xBF)
      pos_ = 3;
    bool ok = skipSpace() && value(out, 0);
    if (ok) {
      ok = skipSpace();
      if (ok && pos_ < s_.size()) ok = fail("unexpected text after the document");
    }
    if (!ok && err) *err = {line_, message_};
    return ok;
  }

 private:
  bool fail(std::string msg) {
    if (message_.empty()) message_ = std::move(msg);
    return false;
  }

  // Fails only for a block comment that is never closed. Any other character, a lone '/' included,
  // is left for the caller to judge.
  bool skipSpace() {
    while (pos_ < s_.size()) {
      char c = s_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++pos_;
      } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '/') {
        while (pos_ < s_.size() && s_[pos_] != '\n') ++pos_;
      } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '*') {
        pos_ += 2;
        while (pos_ + 1 < s_.size() && !(s_[pos_] == '*' && s_[pos_ + 1] == '/')) {
          if (s_[pos_] == '\n') ++line_;
          ++pos_;
        }
        if (pos_ + 1 >= s_.size()) return fail("unterminated comment");
        pos_ += 2;
      } else {
        break;
      }
    }
    return true;
  }

  bool value(JNode& out, int depth) {
    // The document itself is at depth 0, and plain values count as well as containers. With a
    // limit of 1, [1] passes, but [[1]] fails at the inner 1, which is at depth 2.
    if (depth > maxDepth_) return fail("nested too deeply");
    if (pos_ >= s_.size()) return fail("unexpected end of file");
    // Taken before anything is read, so an object or array that spans several lines reports the
    // line of its opening bracket.
    out.line = line_;
    char c = s_[pos_];
    if (c == '{') return object(out, depth);
    if (c == '[') return array(out, depth);
    if (c == '"') {
      out.type = JNode::String;
      return string(out.str);
    }
    if (c == '-' || (c >= '0' && c <= '9')) return number(out);
    if (word("true")) {
      out.type = JNode::Bool;
      out.boolean = true;
      return true;
    }
    if (word("false")) {
      out.type = JNode::Bool;
      out.boolean = false;
      return true;
    }
    if (word("null")) {
      out.type = JNode::Null;
      return true;
    }
    return fail(std::string("unexpected character '") + c + "'");
  }

  // Moves the position only on a match. It does not look at what follows: "truex" matches "true"
  // here, and the x is then rejected by whoever reads on.
  bool word(std::string_view w) {
    if (s_.substr(pos_, w.size()) == w) {
      pos_ += w.size();
      return true;
    }
    return false;
  }

  bool object(JNode& out, int depth) {
    out.type = JNode::Object;
    ++pos_;
    if (!skipSpace()) return false;
    if (pos_ < s_.size() && s_[pos_] == '}') {
      ++pos_;
      return true;
    }
    while (true) {
      if (!skipSpace()) return false;
      if (pos_ >= s_.size()) return fail("unterminated object");
      // The empty object was dealt with before the loop, so a '}' at this point can only follow a
      // comma.
      if (s_[pos_] == '}') return fail("trailing comma in object");
      if (s_[pos_] != '"') return fail("expected a quoted key");
      // Kept apart from the line of the value, which may start further down.
      int keyLine = line_;
      std::string key;
      if (!string(key)) return false;
      if (!skipSpace()) return false;
      if (pos_ >= s_.size() || s_[pos_] != ':') return fail("expected ':' after key \"" + key + "\"");
      ++pos_;
      if (!skipSpace()) return false;
      JNode v;
      if (!value(v, depth + 1)) return false;
      out.members.emplace_back(std::move(key), std::move(v));
      // Pushed together with the member so that both lists keep the same length and order.
      out.keyLines.push_back(keyLine);
      if (!skipSpace()) return false;
      if (pos_ >= s_.size()) return fail("unterminated object");
      if (s_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (s_[pos_] == '}') {
        ++pos_;
        return true;
      }
      return fail("expected ',' or '}' in object");
    }
  }

  bool array(JNode& out, int depth) {
    out.type = JNode::Array;
    ++pos_;
    if (!skipSpace()) return false;
    if (pos_ < s_.size() && s_[pos_] == ']') {
      ++pos_;
      return true;
    }
    while (true) {
      if (!skipSpace()) return false;
      if (pos_ < s_.size() && s_[pos_] == ']') return fail("trailing comma in array");
      JNode v;
      if (!value(v, depth + 1)) return false;
      out.items.push_back(std::move(v));
      if (!skipSpace()) return false;
      if (pos_ >= s_.size()) return fail("unterminated array");
      if (s_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (s_[pos_] == ']') {
        ++pos_;
        return true;
      }
      return fail("expected ',' or ']' in array");
    }
  }

  // Writes the code point as one to four bytes, six bits in each byte after the first. For 0xE9
  // the two bytes are 0xC0 | 3 and 0x80 | 0x29, that is C3 A9.
  static void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // Reads exactly four digits, starting after the 'u', highest first: 00e9 gives 0xE9.
  bool hex4(uint32_t& v) {
    if (pos_ + 4 > s_.size()) return fail("bad \\u escape");
    v = 0;
    for (int i = 0; i < 4; ++i) {
      char c = s_[pos_++];
      v <<= 4;
      if (c >= '0' && c <= '9')
        v |= static_cast<uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f')
        v |= static_cast<uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        v |= static_cast<uint32_t>(c - 'A' + 10);
      else
        return fail("bad \\u escape");
    }
    return true;
  }

  // Appends to out without clearing it, so callers must pass an empty string. Bytes from 0x80 up
  // are copied as they are, with no check that they form valid UTF-8.
  bool string(std::string& out) {
    ++pos_;  // opening quote
    while (true) {
      if (pos_ >= s_.size()) return fail("unterminated string");
      char c = s_[pos_++];
      if (c == '"') return true;
      if (c == '\n') return fail("line break inside a string");
      // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
      // refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) return fail("control character inside a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= s_.size()) return fail("unterminated string");
      char e = s_[pos_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          uint32_t cp;
          if (!hex4(cp)) return false;
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            uint32_t lo;
            if (pos_ + 2 > s_.size() || s_[pos_] != '\\' || s_[pos_ + 1] != 'u')
              return fail("unpaired surrogate in \\u escape");
            pos_ += 2;
            if (!hex4(lo)) return false;
            if (lo < 0xDC00 || lo > 0xDFFF) return fail("unpaired surrogate in \\u escape");
            // Each half of the pair brings ten bits. For D83D and DE00 that is 0x10000 + (0x3D <<
            // 10) + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return fail("unpaired surrogate in \\u escape");
          }
          appendUtf8(out, cp);
          break;
        }
        default:
          return fail(std::string("bad escape \\") + e);
      }
    }
  }

  bool number(JNode& out) {
    size_t start = pos_;
    if (s_[pos_] == '-') ++pos_;
    // Tells whether at least one digit was read, which is how "-", "1." and "1e" all come to fail.
    auto digits = [&] {
      size_t b = pos_;
      while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
      return pos_ > b;
    };
    if (!digits()) return fail("bad number");
    if (pos_ < s_.size() && s_[pos_] == '.') {
      ++pos_;
      if (!digits()) return fail("bad number");
    }
    if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
      if (!digits()) return fail("bad number");
    }
    // strtod needs a terminated string, and the copy also keeps it from reading past the
    // characters accepted above.
    std::string text(s_.substr(start, pos_ - start));
    double d = std::strtod(text.c_str(), nullptr);
    // A well-formed number can still be too large for a double: 1e999 comes back as infinity and
    // is refused.
    if (!std::isfinite(d)) return fail("number out of range");
    out.type = JNode::Number;
    out.number = d;
    return true;
  }

  std::string_view s_;
  size_t pos_ = 0;
  int line_ = 1;
  int maxDepth_;
  std::string message_;
};

}  // namespace

bool parseJson(std::string_view text, JNode& out, JParseError* error, int maxDepth) {
  // Clears whatever the caller's node held, since the parser appends to its text, items and
  // members. After a failure the node may hold the part read so far.
  out = JNode();
  Parser p(text, maxDepth);
  return p.parse(out, error);
}

}  // namespace rt::assets
