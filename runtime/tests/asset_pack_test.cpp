// The compact art form: what is written reads back as the same symbols, and a
// damaged file reads as one clear error, never as a crash or half a library.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "embedded_rt_test_data.h"
#include "rt/asset_pack.h"
#include "rt/assets.h"
#include "rt/library.h"

using namespace rt;

namespace {

// Checks the packed art format by sending symbol sets through it and back. Documents are loaded
// against the palette below into an AssetSet, writeAssetPack() turns that into bytes, and
// readAssetPack() rebuilds a set that must write the same bytes again. The damage tests start from
// a good pack, or build one by hand with a matching checksum, and change one thing so that a
// particular check has to refuse it. The layout they rely on is 12 header bytes, an 8-byte payload
// size, a 4-byte checksum and then the payload.
const char* kColours = R"(# Colours
## Palette
| name | colour | use |
|---|---|---|
| `ink` | #4A2C2A | outlines |
| `berry` | #C2185B | accents |
| `cream` | #FFF4E0 | paper |
)";

// Every kind of symbol and every kind of field a symbol can carry.
const char* kEveryKind = R"({"symbols": [
  {"name": "font_sans", "kind": "font", "family": "Liberation Sans", "bold": true},
  {"name": "dot", "kind": "shape", "draw": [
    {"circle": [0, 0, 4], "fill": "berry", "stroke": "ink", "width": 1.5, "caps": "square", "joints": "bevel"},
    {"path": "M0 0 Q 5 5 10 0 C 12 2 14 2 16 0 Z", "fill": "#123456", "fillAlpha": 0.5}]},
  {"name": "label", "kind": "text", "box": [1, 2, 300, 40], "font": "Liberation Sans", "size": 18.5,
   "bold": true, "align": "center", "letterSpacing": 1.25, "wrap": true, "input": true, "maxChars": 12,
   "restrict": "0-9", "text": "Hello"},
  {"name": "chip", "kind": "bitmap", "recipe": {"type": "noise", "size": [3, 2], "colors": ["ink", "berry"]}},
  {"name": "ding", "kind": "sound", "recipe": {"layers": [{"wave": "sine", "freq": 880, "env": {"d": 0.1}}]}},
  {"name": "btn", "kind": "button", "up": "dot", "over": {"kind": "shape", "draw": [{"rect": [0, 0, 4, 4], "fill": "ink"}]}},
  {"name": "walker", "frames": 6, "labels": {"walk": 2, "stand": 5}, "class": "",
   "draw": [{"rect": [0, 0, 10, 10], "stroke": "ink"}],
   "children": [
     {"name": "body", "symbol": "dot", "x": 3, "y": -2.5, "tint": "berry", "span": [1, 6],
      "keys": [{"frame": 3, "x": 9, "rotation": 45, "alpha": 0.5, "tween": true}, {"frame": 4, "scale": 2}],
      "props": {"speed": 2, "tags": ["a", "b"], "deep": {"on": true, "none": null}}},
     {"name": "shade", "draw": [{"rect": [0, 0, 5, 5], "fill": "ink"}], "isMask": true},
     {"name": "say", "text": {"box": [0, 0, 50, 20], "text": "hi"}, "mask": "shade",
      "color": {"multiply": [1, 0.5, 0.5, 1], "offset": [10, 0, 0, 0]}}],
   "actions": {"1": ["stop"], "2": [{"set": {"mood": "happy", "n": 3}}, {"playChild": "body", "from": 1}],
               "5": [{"pose": {"body": 1}}, {"randomFrame": [1, 4], "play": true}], "6": [{"gotoAndPlay": "walk"}]}}
],
"families": [{"name": "pips", "params": {"id": null, "c": "ink"}, "table": {"columns": ["id", "c"], "rows": [["a", "berry"], ["b", "ink"]]},
  "symbols": [{"name": "pip_{id}", "kind": "shape", "draw": [{"circle": [0, 0, 1], "fill": "{c}"}]}]}]
})";

// The palette travels as an ordinary file in the list and is picked out by the path in the
// options. The two names must agree, or colour names such as berry would not resolve.
AssetSet loadWithColours(const EmbeddedFile& doc) {
  std::vector<EmbeddedFile> files = {{"colours.md", kColours}, doc};
  AssetLoadOptions options;
  options.paletteFile = "colours.md";
  return loadAssets(files, options);
}

// The path given here is what every symbol later reports as its source file, also after the round
// trip.
AssetSet loadEveryKind() {
  return loadWithColours({"every.json", kEveryKind});
}

// Two sets hold the same symbols when writing them gives the same bytes, and
// when a few fields read back as they were loaded.
TEST(AssetPack, ReadsBackWhatWasWritten) {
  AssetSet set = loadEveryKind();
  ASSERT_TRUE(set.ok()) << set.errorText();
  const std::string bytes = writeAssetPack(set);
  AssetSet back = readAssetPack(bytes, "art.pack");
  ASSERT_TRUE(back.ok()) << back.errorText();
  // Equal bytes catch whatever the reader loses or reorders. They cannot reveal a field the writer
  // leaves out, since it would be absent both times; the field checks below compare with the
  // loaded set for that reason.
  EXPECT_EQ(writeAssetPack(back), bytes);
  ASSERT_EQ(back.symbols.size(), set.symbols.size());
  for (size_t i = 0; i < set.symbols.size(); ++i) {
    EXPECT_EQ(back.symbols[i].name, set.symbols[i].name) << "registration order is kept";
    EXPECT_EQ(back.symbols[i].kind, set.symbols[i].kind);
    EXPECT_EQ(back.symbols[i].sourceFile, "every.json");
  }
  EXPECT_EQ(back.palette, set.palette);
  ASSERT_NE(back.family("pips"), nullptr);
  EXPECT_EQ(back.family("pips")->members, (std::vector<std::string>{"a", "b"}));

  const ClipSymbol& walker = back.find("walker")->clip();
  const ClipSymbol& loaded = set.find("walker")->clip();
  EXPECT_EQ(walker.totalFrames, 6);
  EXPECT_EQ(walker.labels, loaded.labels);
  ASSERT_EQ(walker.placements.size(), 3u);
  // Index 1 is the first written key, at frame 3. Index 0 is the placement's starting state, made
  // from its own x, y and tint.
  EXPECT_EQ(walker.placements[0].keys[1].rotation, 45);
  EXPECT_TRUE(walker.placements[0].keys[1].tween);
  EXPECT_EQ(walker.placements[0].keys[0].color, loaded.placements[0].keys[0].color);
  // Properties may nest lists, objects and null, so they are compared through their JSON text.
  EXPECT_EQ(Value(walker.placements[0].props).toJson(), Value(loaded.placements[0].props).toJson());
  EXPECT_EQ(walker.placements[2].mask, "shade");
  EXPECT_EQ(walker.actions.at(5).size(), 2u);
  // The written range [1, 4] is held as a first frame and a count, here four frames.
  EXPECT_EQ(walker.actions.at(5)[1].count, 4);
  EXPECT_EQ(walker.graphics.paths().size(), loaded.graphics.paths().size());
  const auto& dot = std::get<ShapeSymbol>(back.find("dot")->body).graphics.paths();
  const auto& dotLoaded = std::get<ShapeSymbol>(set.find("dot")->body).graphics.paths();
  ASSERT_EQ(dot.size(), dotLoaded.size());
  EXPECT_EQ(dot[1].segments.size(), dotLoaded[1].segments.size());
  EXPECT_EQ(dot[0].line, dotLoaded[0].line);
  const auto& chip = std::get<BitmapSymbol>(back.find("chip")->body);
  EXPECT_EQ(chip.pixels, std::get<BitmapSymbol>(set.find("chip")->body).pixels);
  const auto& label = std::get<TextSymbol>(back.find("label")->body);
  EXPECT_EQ(label.restrict, "0-9");
  EXPECT_EQ(label.maxChars, 12);
  EXPECT_TRUE(label.wordWrap && label.input && label.bold);
  EXPECT_EQ(std::get<SoundSymbol>(back.find("ding")->body).recipe.toJson(),
            std::get<SoundSymbol>(set.find("ding")->body).recipe.toJson());

  // What is read back fills a library as the loaded set does.
  Library lib;
  // An empty result means that no error was reported. The call takes the symbols out of the set,
  // so the references taken above (walker, dot, chip, label) must not be used after it.
  EXPECT_TRUE(registerAssets(lib, std::move(back)).empty());
  EXPECT_TRUE(lib.hasSymbol("walker"));
  EXPECT_TRUE(back.symbols.empty()) << "the definitions were handed over, not copied";
}

TEST(AssetPack, TheTestArtSurvivesTheRoundTrip) {
  for (const EmbeddedFile& f : rt_embedded_rt_test_data()) {
    // Other embedded data is skipped; only the symbol documents directly or deeper under art/ are
    // packed.
    if (!f.path.starts_with("art/") || !f.path.ends_with(".json")) continue;
    // Every document is loaded alone with the palette, so it has to be complete without the
    // others.
    AssetSet set = loadWithColours(f);
    EXPECT_TRUE(set.ok()) << set.errorText();
    const std::string bytes = writeAssetPack(set);
    EXPECT_EQ(writeAssetPack(readAssetPack(bytes, "art.pack")), bytes) << f.path;
  }
}

TEST(AssetPack, DamagedFilesReadAsOneClearError) {
  AssetSet set = loadEveryKind();
  ASSERT_TRUE(set.ok());
  const std::string good = writeAssetPack(set);
  struct Case {
    const char* what;
    std::string bytes;
    // A part of the expected message, which tells the checks apart: the opening bytes, the size,
    // the checksum or the format number.
    const char* says;
  };
  std::string flipped = good;
  // Flipping a bit guarantees a changed byte whatever its value was. The middle of the file lies
  // in the payload, beyond the 24 bytes before it, so the size still agrees and only the checksum
  // differs.
  flipped[good.size() / 2] = char(flipped[good.size() / 2] ^ 0x20);
  std::string version = good;
  // Byte 8 is where the format number begins. The checksum covers the payload alone, so this
  // change is reported as a format and not as damage.
  version[8] = 9;
  std::string longer = good + "x";
  const std::vector<Case> cases = {
      {"empty", "", "does not start like one"},
      {"a symbol document", kEveryKind, "does not start like one"},
      {"cut in the header", good.substr(0, 12), "does not start like one"},
      {"cut in the payload", good.substr(0, good.size() - 7), "header says"},
      {"one byte more", longer, "header says"},
      {"a byte changed", flipped, "checksum"},
      {"another format", version, "format 9"},
  };
  // For every kind of damage the result is the same: exactly one error under the name passed in,
  // and no symbols at all.
  for (const Case& c : cases) {
    AssetSet bad = readAssetPack(c.bytes, "art.pack");
    ASSERT_EQ(bad.errors.size(), 1u) << c.what;
    EXPECT_TRUE(bad.symbols.empty()) << c.what;
    EXPECT_EQ(bad.errors[0].file, "art.pack") << c.what;
    EXPECT_NE(bad.errors[0].message.find(c.says), std::string::npos) << c.what << ": " << bad.errors[0].message;
  }
}

// A pack around a payload of no colours, no families and `sections` empty
// sections of symbols, with a true checksum: only its shape can be wrong.
std::string packOfEmptySections(uint32_t sections) {
  std::string payload;
  auto u32 = [&](uint32_t v) {
    // Low byte first: 4 becomes 04 00 00 00.
    for (int i = 0; i < 4; ++i) payload.push_back(static_cast<char>(v >> (8 * i)));
  };
  u32(0);  // colours
  u32(0);  // families
  u32(sections);
  for (uint32_t k = 0; k < sections; ++k) {
    // The length counts only what follows it, the 4-byte symbol count. Its low half is written
    // first and then a zero high half, so a section takes 12 bytes in all.
    u32(4);  // this section's length, as a 64-bit number
    u32(0);
    u32(0);  // no symbols in it
  }
  // The opening 12 bytes are borrowed from a real pack, so this helper keeps working when the
  // format number changes.
  std::string pack = writeAssetPack(AssetSet{});
  const std::string header = pack.substr(0, 12);
  std::string out = header;
  const uint64_t size = payload.size();
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>(size >> (8 * i)));
  // Computed over the payload only. A wrong sum would stop the reader before it looked at the
  // section count this helper is meant to test.
  const uint32_t sum =
      static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(payload.data()), uInt(size)));
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(sum >> (8 * i)));
  return out + payload;
}

TEST(AssetPack, SectionsOfSymbolsAreReadWithinBounds) {
  // The shape the writer makes reads; a count of sections no writer makes is
  // refused before any thread is started for them.
  EXPECT_TRUE(readAssetPack(packOfEmptySections(8), "art.pack").ok());
  EXPECT_TRUE(readAssetPack(packOfEmptySections(1), "art.pack").ok());
  // All 100000 sections are really present, about 1.2 MB of them, so size and checksum agree and
  // the count itself is the only ground for refusal.
  AssetSet many = readAssetPack(packOfEmptySections(100000), "art.pack");
  ASSERT_EQ(many.errors.size(), 1u);
  EXPECT_NE(many.errors[0].message.find("100000 sections"), std::string::npos) << many.errors[0].message;
}

}  // namespace
