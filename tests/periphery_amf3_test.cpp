// The backup files' encoding: AMF 3 values and the zlib wrapper, with the
// hostile inputs a file picked by the player may hold.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "api/utils/AMF3Codec.h"
#include "api/utils/BackupFile.h"

namespace slush {
namespace {

std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s.push_back(static_cast<char>(b));
  return s;
}

// A slot as the profile stores it: every kind of value a save holds.
rt::Value sampleSlot() {
  rt::Value slot = rt::Value::object();
  slot.set("day", 12);
  slot.set("rank", 4);
  slot.set("tips", 123456789.0);  // above the 29-bit integers
  slot.set("score", -3);
  slot.set("lobbytrim", 0xC580FF);
  slot.set("freshness", 0.625);
  slot.set("huge", 1e300);
  slot.set("negzero", -0.0);
  slot.set("playername", "Zoë \"Scoops\" O'Neil");
  slot.set("empty", "");
  slot.set("character", "custom");
  slot.set("hasnewclothing", true);
  slot.set("shownparade", false);
  slot.set("nothing", nullptr);
  slot.set("unset", rt::Value());
  slot.set("unlocked", rt::Value::array({0, 1, 1, 0}));
  slot.set("bonuses", rt::Value::array({0, 0, "speedy", "speedy"}));  // repeated texts
  slot.set("medalsEarned", rt::Value::array());
  rt::Value inventory = rt::Value::array();
  inventory.push(rt::Value::array({"furni_bench", 1, 2, 0.5, 3}));
  inventory.push(rt::Value::array({"wall1", 0, 1, 1, 0}));
  slot.set("inventory", inventory);
  slot.set("workerdata", rt::Value::object({{"gender", "female"},
                                            {"skin", 0xF2C0A0},
                                            {"hair", rt::Value::object({{"style", 3}, {"tint", 0x6B3E2E}})}}));
  return slot;
}

TEST(AMF3Codec, RoundTripsEverySaveValue) {
  const rt::Value slot = sampleSlot();
  rt::Value back = AMF3Codec::decode(AMF3Codec::encode(slot));
  EXPECT_EQ(back, slot);
  EXPECT_TRUE(back.get("unset").isUndefined());
  EXPECT_TRUE(back.get("nothing").isNull());
  EXPECT_TRUE(std::signbit(back.get("negzero").getNumber()));
  EXPECT_EQ(back.get("tips").getNumber(), 123456789.0);

  // Values on their own and at the integer range's edges.
  for (const rt::Value& v :
       {rt::Value(0), rt::Value(AMF3Codec::INTEGER_MAX), rt::Value(AMF3Codec::INTEGER_MIN),
        rt::Value(AMF3Codec::INTEGER_MAX + 1.0), rt::Value(AMF3Codec::INTEGER_MIN - 1.0), rt::Value(-1),
        rt::Value(std::string(300, 'x')), rt::Value("é"), rt::Value::array({rt::Value::array({rt::Value::array()})})})
    EXPECT_EQ(AMF3Codec::decode(AMF3Codec::encode(v)), v) << v.toJson();
  EXPECT_TRUE(std::isnan(AMF3Codec::decode(AMF3Codec::encode(rt::Value(NAN))).getNumber()));
  EXPECT_TRUE(std::isinf(AMF3Codec::decode(AMF3Codec::encode(rt::Value(INFINITY))).getNumber()));
}

// Encodings as other AMF 3 writers and readers have them.
TEST(AMF3Codec, WritesTheStandardBytes) {
  struct Case {
    rt::Value value;
    std::string encoded;
  };
  const Case cases[] = {
      {rt::Value(1), bytes({0x04, 0x01})},
      {rt::Value(128), bytes({0x04, 0x81, 0x00})},
      {rt::Value(16384), bytes({0x04, 0x81, 0x80, 0x00})},
      {rt::Value(AMF3Codec::INTEGER_MAX), bytes({0x04, 0xBF, 0xFF, 0xFF, 0xFF})},
      {rt::Value(-1), bytes({0x04, 0xFF, 0xFF, 0xFF, 0xFF})},
      {rt::Value(0.5), bytes({0x05, 0x3F, 0xE0, 0, 0, 0, 0, 0, 0})},
      {rt::Value(true), bytes({0x03})},
      {rt::Value(nullptr), bytes({0x01})},
      {rt::Value("hello"), bytes({0x06, 0x0B, 'h', 'e', 'l', 'l', 'o'})},
      {rt::Value::object(), bytes({0x0A, 0x0B, 0x01, 0x01})},
      {rt::Value::object({{"a", 1}}), bytes({0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01})},
      {rt::Value::array({1, 2}), bytes({0x09, 0x05, 0x01, 0x04, 0x01, 0x04, 0x02})},
      // The second "ab" is a reference to string 0.
      {rt::Value::array({"ab", "ab"}), bytes({0x09, 0x05, 0x01, 0x06, 0x05, 'a', 'b', 0x06, 0x00})},
      // The second object refers to the first one's traits.
      {rt::Value::array({rt::Value::object(), rt::Value::object()}),
       bytes({0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x01, 0x01})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AMF3Codec::encode(c.value), c.encoded) << c.value.toJson();
    EXPECT_EQ(AMF3Codec::decode(c.encoded), c.value) << c.value.toJson();
  }
}

// Forms our writer never makes but files from other writers hold.
TEST(AMF3Codec, ReadsReferencesSealedMembersDatesAndNamedListEntries) {
  // [{a:1}, <object ref 1>]: the list is entry 0, the object entry 1.
  EXPECT_EQ(AMF3Codec::decode(bytes({0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01, 0x0A, 0x02})),
            rt::Value::array({rt::Value::object({{"a", 1}}), rt::Value::object({{"a", 1}})}));
  // A typed object "P" with sealed members x and y and no dynamic part.
  EXPECT_EQ(AMF3Codec::decode(bytes({0x0A, 0x23, 0x03, 'P', 0x03, 'x', 0x03, 'y', 0x04, 0x05, 0x06, 0x01})),
            rt::Value::object({{"x", 5}, {"y", ""}}));
  // A date reads as its milliseconds.
  EXPECT_EQ(AMF3Codec::decode(bytes({0x08, 0x01, 0x42, 0x71, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})).getNumber(),
            std::ldexp(1.0, 40) * 1.0625);
  // A list with a named entry reads as an object holding both parts.
  EXPECT_EQ(AMF3Codec::decode(bytes({0x09, 0x03, 0x03, 'k', 0x03, 0x01, 0x04, 0x07})),
            rt::Value::object({{"k", true}, {"0", 7}}));
}

TEST(AMF3Codec, RefusesHostileInput) {
  const std::string valid = AMF3Codec::encode(sampleSlot());
  // Cut short anywhere.
  for (size_t n = 0; n < valid.size(); ++n)
    EXPECT_THROW(AMF3Codec::decode(std::string_view(valid).substr(0, n)), AMF3Error) << "cut at " << n;

  std::string deep;
  for (int i = 0; i < 100; ++i) deep += bytes({0x09, 0x03, 0x01});
  deep += bytes({0x01});

  std::string tooLongText = bytes({0x06, 0xBF, 0xFF, 0xFF, 0xFF});  // claims 256 MB
  std::string tooLongList = bytes({0x09, 0xBF, 0xFF, 0xFF, 0xFF, 0x01});
  struct Case {
    const char* what;
    std::string input;
  };
  const Case cases[] = {
      {"empty", ""},
      {"trailing bytes", bytes({0x01, 0x01})},
      {"unknown marker", bytes({0xFF})},
      {"xml", bytes({0x0B, 0x03, 'x'})},
      {"byte array", bytes({0x0C, 0x03, 0x00})},
      {"vector", bytes({0x0D, 0x01, 0x00})},
      {"dictionary", bytes({0x11, 0x01, 0x00})},
      {"text longer than the data", tooLongText},
      {"list longer than the data", tooLongList},
      {"text reference out of range", bytes({0x06, 0x02})},
      {"object reference out of range", bytes({0x0A, 0x00})},
      {"traits reference out of range", bytes({0x0A, 0x05, 0x01})},
      {"externalizable", bytes({0x0A, 0x07, 0x03, 'E'})},
      {"object that contains itself", bytes({0x0A, 0x0B, 0x01, 0x03, 'a', 0x0A, 0x00, 0x01})},
      {"list that contains itself", bytes({0x09, 0x03, 0x01, 0x09, 0x00})},
      {"sealed member without a name", bytes({0x0A, 0x13, 0x01, 0x01, 0x01})},
      {"nested too deep", deep},
  };
  for (const Case& c : cases) EXPECT_THROW(AMF3Codec::decode(c.input), AMF3Error) << c.what;

  // Within the limit the same nesting reads.
  AMF3Codec::Limits roomy;
  roomy.maxDepth = 100;
  EXPECT_NO_THROW(AMF3Codec::decode(deep, roomy));
}

TEST(AMF3Codec, ReferencesCannotExpandASmallInputIntoAHugeValue) {
  // Entry 0 is the outer list; entry 1 a list of 1000 texts; then 20000
  // references to entry 1: 5 kB of input naming 20 million texts.
  std::string s = bytes({0x09, 0x82, 0xB8, 0x43, 0x01});  // 20001 entries
  s += bytes({0x09, 0x8F, 0x51, 0x01});                   // 1000 entries
  s += bytes({0x06, 0x03, 'x'});
  for (int i = 1; i < 1000; ++i) s += bytes({0x06, 0x00});
  for (int i = 0; i < 20000; ++i) s += bytes({0x09, 0x02});
  try {
    AMF3Codec::decode(s);
    FAIL() << "expanded";
  } catch (const AMF3Error& e) {
    EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << e.what();
  }
}

TEST(AMF3Codec, SharedMemberNamesCountForEveryObjectThatHoldsThem) {
  // 2000 objects of one class whose single member has a 1000-letter name:
  // 7 kB of input naming 2 MB of keys.
  const std::string name(1000, 'k');
  std::string s = bytes({0x09, 0x9F, 0x21, 0x01});  // a list of 2000 entries
  s += bytes({0x0A, 0x13, 0x01, 0x8F, 0x51}) + name + bytes({0x01});
  for (int i = 1; i < 2000; ++i) s += bytes({0x0A, 0x01, 0x01});
  AMF3Codec::Limits small;
  small.maxDecodedCost = 1 << 20;
  EXPECT_THROW(AMF3Codec::decode(s, small), AMF3Error);
  const rt::Value whole = AMF3Codec::decode(s);
  ASSERT_EQ(whole.size(), 2000u);
  EXPECT_TRUE(whole.getArray()[1999].hasOwn(name));
}

TEST(AMF3Codec, RandomDamageNeverCrashes) {
  const std::string valid = AMF3Codec::encode(sampleSlot());
  std::mt19937 rng(7);
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string damaged = valid;
    int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) damaged[rng() % damaged.size()] = static_cast<char>(rng() & 0xFF);
    try {
      AMF3Codec::decode(damaged);
    } catch (const AMF3Error&) {
      ++refused;
    }
  }
  EXPECT_GT(refused, 0);
}

TEST(BackupFile, RoundTripsASlot) {
  rt::Value slot = sampleSlot();
  slot.set("gameSKU", "gaffosslushmonthd");
  const std::string file = BackupFile::encode(slot);
  EXPECT_EQ(static_cast<unsigned char>(file[0]), 0x78);  // a zlib stream
  EXPECT_EQ(BackupFile::decode(file), slot);
  EXPECT_EQ(AMF3Codec::decode(BackupFile::decompress(file, BackupFile::MAX_DATA_BYTES)), slot);
  EXPECT_THROW(BackupFile::encode(rt::Value::array({1})), BackupFileError);
}

TEST(BackupFile, RefusesDamagedAndOversizedFiles) {
  const std::string file = BackupFile::encode(sampleSlot());
  const std::string bomb = BackupFile::compress(std::string(BackupFile::MAX_DATA_BYTES + 1, '\0'));
  ASSERT_LT(bomb.size(), BackupFile::MAX_FILE_BYTES);
  std::string flipped = file;
  flipped[flipped.size() / 2] ^= 0x55;
  struct Case {
    const char* what;
    std::string input;
  };
  const Case cases[] = {
      {"empty", ""},
      {"not compressed", AMF3Codec::encode(sampleSlot())},
      {"cut short", file.substr(0, file.size() - 5)},
      {"bytes after the stream", file + "x"},
      {"damaged", flipped},
      {"decompresses too far", bomb},
      {"larger than a backup", std::string(BackupFile::MAX_FILE_BYTES + 1, 'x')},
      {"not an object", BackupFile::compress(AMF3Codec::encode(rt::Value::array({1, 2})))},
      {"not AMF 3", BackupFile::compress("{\"rank\": 3}")},
  };
  for (const Case& c : cases) EXPECT_THROW(BackupFile::decode(c.input), BackupFileError) << c.what;
}

}  // namespace
}  // namespace slush
