// The byte order and the primitive fields of the compact art form: numbers
// little-endian, strings and lists with their length first. The reader checks
// every length against what is left, so a damaged file can neither read past
// its end nor ask for more memory than its own size.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace rt::assets {

inline constexpr char kPackMagic[8] = {'R', 'T', 'A', 'R', 'T', 'P', 'K', '\n'};
inline constexpr uint32_t kPackVersion = 2;
// The symbols are written in this many sections, each with its length first,
// so that a reader can read them on several threads at once.
inline constexpr size_t kPackSymbolSections = 8;
inline constexpr size_t kPackMaxSymbolSections = 64;  // what a reader accepts
// Magic, version, payload size (8 bytes), checksum of the payload.
inline constexpr size_t kPackHeaderSize = 8 + 4 + 8 + 4;
// Deepest nesting of named values (sound recipes, props) the reader accepts.
inline constexpr int kPackMaxValueDepth = 64;

class PackWriter {
 public:
  void u8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) u8(static_cast<uint8_t>(v >> (8 * i)));
  }
  void u64(uint64_t v) {
    for (int i = 0; i < 8; ++i) u8(static_cast<uint8_t>(v >> (8 * i)));
  }
  void i32(int v) { u32(static_cast<uint32_t>(v)); }
  void f64(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    u64(bits);
  }
  void flag(bool v) { u8(v ? 1 : 0); }
  void count(size_t n) { u32(static_cast<uint32_t>(n)); }
  void str(std::string_view s) {
    count(s.size());
    out_.append(s.data(), s.size());
  }
  void bytes(const void* data, size_t n) { out_.append(static_cast<const char*>(data), n); }
  std::string& out() { return out_; }

 private:
  std::string out_;
};

class PackReader {
 public:
  explicit PackReader(std::string_view data) : data_(data) {}

  bool failed() const { return failed_; }
  // Marks the read as failed with the first reason given.
  void fail(std::string why) {
    if (!failed_) why_ = std::move(why);
    failed_ = true;
  }
  const std::string& why() const { return why_; }
  bool atEnd() const { return pos_ == data_.size(); }
  size_t left() const { return data_.size() - pos_; }

  uint8_t u8() {
    if (!take(1)) return 0;
    return static_cast<uint8_t>(data_[pos_ - 1]);
  }
  uint32_t u32() {
    if (!take(4)) return 0;
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(data_[pos_ - 4 + size_t(i)]);
    return v;
  }
  uint64_t u64() {
    if (!take(8)) return 0;
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(data_[pos_ - 8 + size_t(i)]);
    return v;
  }
  int i32() { return static_cast<int>(u32()); }
  double f64() {
    uint64_t bits = u64();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  bool flag() {
    uint8_t v = u8();
    if (v > 1) fail("a flag holds " + std::to_string(v));
    return v == 1;
  }
  // A list length whose items take at least `minItemBytes` each.
  size_t count(size_t minItemBytes) {
    size_t n = u32();
    if (!failed_ && minItemBytes > 0 && n > left() / minItemBytes) {
      fail("a list of " + std::to_string(n) + " items is longer than the file");
      return 0;
    }
    return failed_ ? 0 : n;
  }
  std::string str() {
    size_t n = count(1);
    if (failed_ || !take(n)) return {};
    return std::string(data_.substr(pos_ - n, n));
  }
  // The next `n` bytes as they are, for a reader of their own.
  std::string_view slice(size_t n) {
    if (!take(n)) return {};
    return data_.substr(pos_ - n, n);
  }
  bool bytes(void* to, size_t n) {
    if (!take(n)) return false;
    std::memcpy(to, data_.data() + pos_ - n, n);
    return true;
  }
  // An enumeration's value, failing above `last`.
  template <class E>
  E pick(uint8_t last, const char* what) {
    uint8_t v = u8();
    if (v > last) fail(std::string("unknown ") + what + " " + std::to_string(v));
    return static_cast<E>(v > last ? 0 : v);
  }

 private:
  bool take(size_t n) {
    if (failed_) return false;
    if (n > data_.size() - pos_) {
      fail("the file ends early");
      return false;
    }
    pos_ += n;
    return true;
  }
  std::string_view data_;
  size_t pos_ = 0;
  bool failed_ = false;
  std::string why_;
};

}  // namespace rt::assets
