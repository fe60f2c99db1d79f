// The asset loader: what it makes of good documents, and that every kind of
// bad document is refused with its file, symbol and field named.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "embedded_rt_test_data.h"
#include "rt/assets.h"

using namespace rt;

namespace {

// Feeds small JSON documents to the asset loader and looks at the resulting AssetSet, either at
// its symbols or at its errors. The helper load() puts the palette below and a font document in
// front of a test's own documents, and one() does so for a single document called t.json. A table
// of bad documents runs through one parameterised test, which looks for an error with the right
// file, symbol, field and message. The later tests cover good clips, SVG path data, families
// expanded from templates, generated bitmaps, colours and folders on disk. The last test cuts real
// art short at many places.
const char* kStyle = R"(# Style
## Palette
| name | colour | use |
|---|---|---|
| `ink` | #4A2C2A | outlines |
| `cream` | #FFF4E0 | paper |
| `berry` | #C2185B | accents |
## Other
| `notacolour` | #000000 | outside the palette section |
)";

// Makes one font family available to every document loaded with the default arguments. The case
// about a font nobody provides therefore fails because of the family it asks for, not because no
// font symbol exists.
const char* kFonts = R"({"symbols": [
  {"name": "font_sans", "kind": "font", "family": "Liberation Sans"}
]})";

// Documents are pairs of path and text, handed to the loader after the palette and the fonts. The
// result is returned with its errors inside, so callers test ok() and read errorText() themselves.
AssetSet load(std::vector<std::pair<std::string, std::string>> docs, bool withFonts = true) {
  // The loader borrows paths and bytes: keep them here until it returns.
  std::vector<std::pair<std::string, std::string>> all;
  all.emplace_back("colours.md", kStyle);
  if (withFonts) all.emplace_back("fonts.json", kFonts);
  for (auto& d : docs) all.push_back(d);
  // Filled only after the last document has been added to the list above. Growing that list moves
  // its strings, and views taken earlier into short ones would be left dangling.
  std::vector<EmbeddedFile> files;
  for (auto& [path, text] : all) files.push_back({path, text});
  AssetLoadOptions options;
  options.paletteFile = "colours.md";
  return loadAssets(files, options);
}

// The path t.json is part of what the tests expect: the bad-document test matches it exactly, and
// one case looks for it inside a message.
AssetSet one(const std::string& json) {
  return load({{"t.json", json}});
}

}  // namespace

// ---------------------------------------------------------------- bad files

struct BadCase {
  const char* what;
  const char* doc;
  // Compared exactly. It is empty when the fault lies outside any symbol, as with a syntax error;
  // a fault in a family's own definition gives the family name, and one in an expanded member
  // gives the finished symbol name, such as cup_small.
  const char* symbol;
  // The path from the symbol down to the faulty value, also compared exactly. List positions count
  // from 0 while frames count from 1, so actions.5[0] is the first action on frame 5.
  const char* field;
  const char* message;  // a part of the message
  int line;             // 0: not checked
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing case would be shown as the raw bytes of the struct instead of its description.
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.what;
}

class AssetLoaderRejects : public ::testing::TestWithParam<BadCase> {};

// One error that matches in every respect is enough; others may stand beside it, because a single
// mistake can lead to further complaints. File, symbol and field must be equal, the message need
// only contain the given part, and the line counts only when the case gives one. On failure the
// whole error text is printed next to what was wanted.
TEST_P(AssetLoaderRejects, NamingFileSymbolAndField) {
  const BadCase& c = GetParam();
  AssetSet set = one(c.doc);
  ASSERT_FALSE(set.ok()) << c.what;
  bool found = false;
  for (auto& e : set.errors) {
    if (e.file == "t.json" && e.symbol == c.symbol && e.field == c.field &&
        e.message.find(c.message) != std::string::npos && (c.line == 0 || e.line == c.line))
      found = true;
  }
  EXPECT_TRUE(found) << c.what << "\nwanted: t.json:" << c.line << ": " << c.symbol << ": " << c.field << ": ..."
                     << c.message << "...\ngot:\n"
                     << set.errorText();
}

// Each row breaks one rule in an otherwise small document. Some depend on exact numbers: the two
// hats span frames 1 to 2 and 2 to 4, so they meet on frame 2, and the child fx ends at frame 2,
// so an action on frame 4 cannot reach it. Rows that check lines place their line breaks on
// purpose: the repeated label stands on the third line, the trailing comma on the second.
INSTANTIATE_TEST_SUITE_P(
    BadDocuments, AssetLoaderRejects,
    ::testing::Values(
        BadCase{"syntax", "{\"symbols\": [\n {\"name\": \"a\",}\n]}", "", "", "trailing comma", 2},
        BadCase{"unknown field, with a hint", R"({"symbols": [{"name": "a", "frmes": 3}]})", "a", "frmes",
                "did you mean \"frames\"", 1},
        BadCase{"unknown top-level field", R"({"symbol": []})", "", "symbol", "unknown field", 1},
        BadCase{"missing symbol", R"({"symbols": [{"name": "a", "children": [{"symbol": "nope"}]}]})", "a",
                "children[0].symbol", "no symbol named \"nope\"", 0},
        BadCase{"duplicate label",
                "{\"symbols\": [{\"name\": \"a\", \"frames\": 3,\n \"labels\": {\"up\": 1,\n \"up\": 2}}]}", "a",
                "labels.up", "duplicate label", 3},
        BadCase{"two labels on one frame", R"({"symbols": [{"name": "a", "labels": {"up": 1, "down": 1}}]})", "a",
                "labels.down", "already carries label \"up\"", 0},
        BadCase{"label beyond the last frame", R"({"symbols": [{"name": "a", "frames": 2, "labels": {"x": 3}}]})", "a",
                "labels.x", "out of range (1 to 2)", 0},
        BadCase{"field given twice", R"({"symbols": [{"name": "a", "frames": 2, "frames": 3}]})", "a", "frames",
                "given twice", 0},
        BadCase{"two children of one name on one frame",
                R"({"symbols": [{"name": "a", "frames": 4, "children": [
                   {"name": "hat", "draw": [{"rect": [0,0,1,1], "fill": "ink"}], "span": [1, 2]},
                   {"name": "hat", "draw": [{"rect": [0,0,1,1], "fill": "ink"}], "span": [2, 4]}]}]})",
                "a", "children[1].name", "two children named \"hat\" on frame 2", 0},
        BadCase{"span beyond the timeline",
                R"({"symbols": [{"name": "a", "frames": 3, "children": [{"symbol": "b", "span": [1, 5]}]},
                                {"name": "b", "draw": [{"circle": [0, 0, 4], "fill": "ink"}]}]})",
                "a", "children[0].span[1]", "frame 5 is out of range (1 to 3)", 0},
        BadCase{"action beyond the timeline",
                R"({"symbols": [{"name": "a", "frames": 3, "actions": {"9": ["stop"]}}]})", "a", "actions.9",
                "out of range", 0},
        BadCase{"keyframe outside its span",
                R"({"symbols": [{"name": "a", "frames": 9, "children": [
                   {"text": {"text": "hi"}, "span": [1, 4], "keys": [{"frame": 6, "x": 3}]}]}]})",
                "a", "children[0].keys[0].frame", "outside the placement's span", 0},
        BadCase{"keyframes out of order",
                R"({"symbols": [{"name": "a", "frames": 9, "children": [
                   {"text": {"text": "hi"}, "keys": [{"frame": 6}, {"frame": 4}]}]}]})",
                "a", "children[0].keys[1].frame", "frame order", 0},
        BadCase{"bad path data", R"({"symbols": [{"name": "a", "draw": [{"path": "M 0 0 L 10", "fill": "ink"}]}]})",
                "a", "draw[0].path", "expected y for 'L'", 0},
        BadCase{"path without a move", R"({"symbols": [{"name": "a", "draw": [{"path": "L 1 1", "stroke": "ink"}]}]})",
                "a", "draw[0].path", "must start with a command (M)", 0},
        BadCase{"bad arc flag",
                R"({"symbols": [{"name": "a", "draw": [{"path": "M0 0 A5 5 0 2 1 9 9", "stroke": "ink"}]}]})", "a",
                "draw[0].path", "large-arc flag", 0},
        BadCase{"bad hex colour", R"({"symbols": [{"name": "a", "draw": [{"rect": [0,0,4,4], "fill": "#12345"}]}]})",
                "a", "draw[0].fill", "bad colour \"#12345\"", 0},
        BadCase{"colour not in the palette",
                R"({"symbols": [{"name": "a", "draw": [{"rect": [0,0,4,4], "fill": "bery"}]}]})", "a", "draw[0].fill",
                "did you mean \"berry\"", 0},
        BadCase{"palette names only from its section",
                R"({"symbols": [{"name": "a", "draw": [{"rect": [0,0,4,4], "fill": "notacolour"}]}]})", "a",
                "draw[0].fill", "bad colour", 0},
        BadCase{"shape that draws nothing", R"({"symbols": [{"name": "a", "draw": [{"rect": [0,0,4,4]}]}]})", "a",
                "draw[0]", "draws nothing", 0},
        BadCase{"two geometries",
                R"({"symbols": [{"name": "a", "draw": [{"rect": [0,0,4,4], "circle": [0,0,1], "fill": "ink"}]}]})", "a",
                "draw[0]", "more than one geometry", 0},
        BadCase{"rect with three numbers",
                R"({"symbols": [{"name": "a", "draw": [{"rect": [0,0,4], "fill": "ink"}]}]})", "a", "draw[0].rect",
                "[x, y, width, height]", 0},
        BadCase{"duplicate symbol", R"({"symbols": [{"name": "a"}, {"name": "a"}]})", "a", "name",
                "already defined at t.json:1", 0},
        BadCase{"unknown kind", R"({"symbols": [{"name": "a", "kind": "movie"}]})", "a", "kind", "unknown kind", 0},
        BadCase{
            "goto an unknown label",
            R"({"symbols": [{"name": "a", "frames": 5, "labels": {"walk": 1}, "actions": {"5": [{"gotoAndPlay": "wlak"}]}}]})",
            "a", "actions.5[0].gotoAndPlay", "no label \"wlak\"", 0},
        BadCase{"unknown action", R"({"symbols": [{"name": "a", "actions": {"1": ["stpo"]}}]})", "a", "actions.1[0]",
                "did you mean \"stop\"", 0},
        BadCase{"action on a child absent on that frame",
                R"({"symbols": [{"name": "a", "frames": 5, "children": [{"name": "fx", "symbol": "b", "span": [1, 2]}],
                                 "actions": {"4": [{"playChild": "fx", "from": "go"}]}},
                                {"name": "b", "labels": {"go": 1}}]})",
                "a", "actions.4[0].playChild", "no child \"fx\" on frame 4", 0},
        BadCase{"child label missing",
                R"({"symbols": [{"name": "a", "children": [{"name": "fx", "symbol": "b"}],
                                 "actions": {"1": [{"stopChild": "fx", "at": "gone"}]}},
                                {"name": "b", "labels": {"go": 1}}]})",
                "a", "actions.1[0].stopChild", "has no label \"gone\"", 0},
        BadCase{"pose slot missing",
                R"({"symbols": [{"name": "a", "children": [{"name": "mouth", "symbol": "b"}],
                                 "actions": {"1": [{"pose": {"mouth": 2, "eyes": 3}}]}},
                                {"name": "b", "frames": 3}]})",
                "a", "actions.1[0].pose.eyes", "no child \"eyes\"", 0},
        BadCase{"random frames beyond the timeline",
                R"({"symbols": [{"name": "a", "frames": 4, "actions": {"1": [{"randomFrame": [1, 4]}]}}]})", "a",
                "actions.1[0].randomFrame", "not all in 1 to 4", 0},
        BadCase{
            "symbol placed inside itself",
            R"({"symbols": [{"name": "a", "children": [{"symbol": "b"}]}, {"name": "b", "children": [{"symbol": "a"}]}]})",
            "b", "children[0].symbol", "placed inside itself (a -> b -> a)", 0},
        BadCase{"mask naming nothing",
                R"({"symbols": [{"name": "a", "children": [{"name": "pic", "text": {"text": "x"}, "mask": "win"}]}]})",
                "a", "children[0].mask", "no child named \"win\"", 0},
        BadCase{
            "unknown style preset",
            R"({"styles": {"outline": {"stroke": "ink"}}, "symbols": [{"name": "a", "draw": [{"rect": [0,0,1,1], "style": "outlin"}]}]})",
            "a", "draw[0].style", "did you mean \"outline\"", 0},
        BadCase{
            "presets in a circle",
            R"({"styles": {"a": {"style": "b"}, "b": {"style": "a"}}, "symbols": [{"name": "s", "draw": [{"rect": [0,0,1,1], "style": "a"}]}]})",
            "s", "draw[0].style", "in a circle", 0},
        BadCase{"expression nested too deeply",
                R"({"families": [{"name": "f", "params": {"id": null}, "members": [{"id": "x"}],
                                  "symbols": [{"name": "f_{id}", "frames": "{((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))}"}]}]})",
                "f", "symbols[0]", "nested too deeply", 0},
        BadCase{"text font nobody provides",
                R"({"symbols": [{"name": "a", "kind": "text", "font": "Comic Sands", "text": "hi"}]})", "a", "font",
                "no font symbol provides", 0},
        BadCase{"text alignment", R"({"symbols": [{"name": "a", "kind": "text", "align": "middle"}]})", "a", "align",
                "left, center, right or justify", 0},
        BadCase{"button without up", R"({"symbols": [{"name": "b", "kind": "button", "over": "x"}]})", "b", "up",
                "needs an up state", 0},
        BadCase{
            "sound shown on screen",
            R"({"symbols": [{"name": "a", "children": [{"symbol": "ding.wav"}]}, {"name": "ding.wav", "kind": "sound", "recipe": {}}]})",
            "a", "children[0].symbol", "is a sound and cannot be shown", 0},
        BadCase{
            "sound recipe the synthesiser refuses",
            R"({"symbols": [{"name": "ding.wav", "kind": "sound", "recipe": {"layers": [{"wave": "sine", "env": {"d": 99}}]}}]})",
            "ding.wav", "recipe.layers[0].env.d", "must be a number from 0 to 10", 0},
        BadCase{"sound without a recipe", R"({"symbols": [{"name": "ding.wav", "kind": "sound"}]})", "ding.wav",
                "recipe", "needs a recipe", 0},
        BadCase{"bitmap recipe of unknown type",
                R"({"symbols": [{"name": "p", "kind": "bitmap", "recipe": {"type": "plasma", "size": [4, 4]}}]})", "p",
                "recipe.type", "unknown recipe", 0},
        BadCase{
            "bitmap recipe too large",
            R"({"symbols": [{"name": "p", "kind": "bitmap", "recipe": {"type": "noise", "size": [99999, 4], "colors": ["ink", "cream"]}}]})",
            "p", "recipe.size", "whole numbers from 1 to 4096", 0},
        BadCase{"bitmap picture missing", R"({"symbols": [{"name": "p", "kind": "bitmap", "file": "nothere.png"}]})",
                "p", "file", "no file \"nothere.png\"", 0},
        BadCase{
            "inline symbol with a name",
            R"({"symbols": [{"name": "b", "kind": "button", "up": {"name": "x", "draw": [{"circle": [0,0,3], "fill": "ink"}]}}]})",
            "b", "up.name", "takes its name from where it stands", 0},
        BadCase{
            "family member with an unknown parameter",
            R"({"families": [{"name": "cups", "params": {"size": null}, "members": [{"size": "small", "colour": "ink"}],
                                  "symbols": [{"name": "cup_{size}"}]}]})",
            "cups", "members[0].colour", "not a parameter", 0},
        BadCase{"family member without a required parameter",
                R"({"families": [{"name": "cups", "params": {"size": null, "w": null}, "members": [{"size": "small"}],
                                  "symbols": [{"name": "cup_{size}"}]}]})",
                "cups", "members[0]", "required parameter \"w\"", 0},
        BadCase{"family expression error",
                R"({"families": [{"name": "cups", "params": {"size": null}, "members": [{"size": "small"}],
                                  "symbols": [{"name": "cup_{size}", "frames": "{hieght * 2}"}]}]})",
                "cups", "symbols[0]", "unknown parameter 'hieght'", 0},
        BadCase{
            "error inside an expanded member names the member",
            R"({"families": [{"name": "cups", "params": {"size": null, "c": "ink"}, "members": [{"size": "small", "c": "grren"}],
                                  "symbols": [{"name": "cup_{size}", "draw": [{"rect": [0,0,1,1], "fill": "{c}"}]}]}]})",
            "cup_small", "draw[0].fill", "(family cups, member small)", 0},
        BadCase{
            "family override of an unknown template",
            R"({"families": [{"name": "cups", "params": {"size": null}, "members": [{"size": "small", "override": {"mug_{size}": {}}}],
                                  "symbols": [{"name": "cup_{size}"}]}]})",
            "cups", "members[0].override.mug_{size}", "not a template", 0}));

TEST(AssetLoader, ReportsEveryErrorNotJustTheFirst) {
  AssetSet set = load({{"a.json", R"({"symbols": [{"name": "x", "bogus": 1}]})"},
                       {"b.json", R"({"symbols": [{"name": "y", "children": [{"symbol": "none"}]}]})"},
                       {"c.json", "{ not json"}});
  // One error from each document: the unknown field, the missing child symbol and the broken
  // syntax. A document that cannot be parsed must not keep the others from being checked.
  ASSERT_EQ(set.errors.size(), 3u) << set.errorText();
  // Good symbols of a bad set are still made.
  EXPECT_NE(set.find("x"), nullptr);
  std::string text = set.errorText();
  // The full form is file, line, symbol, field and message with colons between. The syntax error
  // below has no symbol or field, so only its file and line are looked for.
  EXPECT_NE(text.find("a.json:1: x: bogus: unknown field"), std::string::npos) << text;
  EXPECT_NE(text.find("c.json:1: "), std::string::npos) << text;
}

TEST(AssetLoader, DuplicateAcrossFilesNamesTheFirstDefinition) {
  AssetSet set =
      load({{"a.json", "{\"symbols\": [\n\n{\"name\": \"x\"}]}"}, {"b.json", R"({"symbols": [{"name": "x"}]})"}});
  ASSERT_EQ(set.errors.size(), 1u);
  EXPECT_EQ(set.errors[0].file, "b.json");
  EXPECT_NE(set.errors[0].message.find("already defined at a.json:3"), std::string::npos) << set.errorText();
}

// ---------------------------------------------------------------- good files

TEST(AssetLoader, ClipWithInlinePartsKeyframesAndActions) {
  AssetSet set = one(R"({
    // comments are allowed
    "styles": {"outlined": {"stroke": "ink", "width": 2}},
    "symbols": [
      {"name": "banner", "frames": 10, "labels": {"show": 1, "hide": 6},
       "draw": [{"roundRect": [0, 0, 100, 20], "radius": 4, "fill": "cream", "style": "outlined"}],
       "children": [
         {"name": "message_txt", "text": {"box": [4, 2, 80, 16], "size": 11, "align": "center", "text": "Hello"}},
         {"name": "dot", "draw": [{"circle": [0, 0, 3], "fill": "berry"}], "x": 5, "y": 6, "alpha": 0.5, "tween": true,
          "keys": [{"frame": 5, "x": 45}, {"frame": "hide", "tint": "berry"}], "props": {"speed": 2, "tag": "a"}},
         {"symbol": "banner_close", "span": ["hide", "last"], "x": 90}
       ],
       "actions": {"show": ["stop"], "last": [{"gotoAndStop": "hide"}, {"set": {"eyeFrame": 2, "mood": "ok"}}],
                   "5": [{"pose": {"dot": 3, "message_txt": 1}}, {"randomFrame": [1, 4], "play": true}]}},
      {"name": "banner_close", "kind": "button", "up": {"draw": [{"circle": [0, 0, 8], "fill": "berry"}]}}
    ]})");
  // Stops the test here on any error, since the checks below follow pointers and indexes that
  // exist only in a complete set.
  ASSERT_TRUE(set.ok()) << set.errorText();
  const SymbolDef* b = set.find("banner");
  ASSERT_NE(b, nullptr);
  const ClipSymbol& c = b->clip();
  EXPECT_EQ(c.totalFrames, 10);
  ASSERT_EQ(c.labels.size(), 2u);
  EXPECT_EQ(c.labels[1], (std::pair<std::string, int>{"hide", 6}));
  EXPECT_FALSE(c.graphics.empty());
  ASSERT_EQ(c.graphics.paths().size(), 1u);
  // The thickness comes from the outlined preset and the fill from the shape itself, so this pair
  // shows a preset being combined with the fields written beside it.
  EXPECT_EQ(c.graphics.paths()[0].line->thickness, 2);
  EXPECT_EQ(c.graphics.paths()[0].fill->rgb, 0xFFF4E0u);

  ASSERT_EQ(c.placements.size(), 3u);
  // A child described in place becomes a symbol of its own, named after its clip and itself with a
  // slash between. The placement then refers to it like to any other symbol.
  EXPECT_EQ(c.placements[0].symbol, "banner/message_txt");
  const SymbolDef* txt = set.find("banner/message_txt");
  ASSERT_NE(txt, nullptr);
  const auto& ts = std::get<TextSymbol>(txt->body);
  EXPECT_EQ(ts.text, "Hello");
  EXPECT_EQ(ts.color, 0x4A2C2Au) << "text defaults to the palette's ink";
  EXPECT_EQ(ts.box, Rect(4, 2, 80, 16));

  const Placement& dot = c.placements[1];
  // Two keys are written and three are stored: the placement's own x, y, alpha and tween form the
  // first.
  ASSERT_EQ(dot.keys.size(), 3u);
  EXPECT_TRUE(dot.keys[0].tween);
  EXPECT_EQ(dot.keys[1].frame, 5);
  EXPECT_EQ(dot.keys[1].x, 45);
  EXPECT_EQ(dot.keys[1].y, 6) << "a key keeps what it does not change";
  EXPECT_EQ(dot.keys[1].alpha, 0.5);
  // Tween is the exception to keys inheriting values. The first key has it set, yet the next is
  // false because it does not ask for it.
  EXPECT_FALSE(dot.keys[1].tween);
  // The key was written with the label hide, which the loader has turned into frame 6.
  EXPECT_EQ(dot.keys[2].frame, 6);
  // A tint becomes a multiplier for each channel: berry has 0xC2, or 194, in red, giving 194 /
  // 255, about 0.761.
  EXPECT_NEAR(dot.keys[2].color.redMultiplier, 0xC2 / 255.0, 1e-9);
  EXPECT_EQ(dot.props.at("speed").getNumber(), 2);
  EXPECT_EQ(dot.props.at("tag").getString(), "a");
  // The span was written as hide to last, which resolve to frames 6 and 10 of this ten-frame clip.
  EXPECT_EQ(c.placements[2].firstFrame, 6);
  EXPECT_EQ(c.placements[2].lastFrame, 10);

  // Actions are stored by frame number even when written under a name: show is frame 1, and last
  // below is frame 10.
  ASSERT_EQ(c.actions.count(1), 1u);
  EXPECT_EQ(c.actions.at(1)[0].kind, FrameAction::Stop);
  const auto& last = c.actions.at(10);
  // One set entry naming two values is split into two actions, so with the goto before it the
  // frame carries three.
  ASSERT_EQ(last.size(), 3u);
  EXPECT_EQ(last[0].kind, FrameAction::GotoAndStop);
  // Unlike the keys of the action table, the target of a goto is kept as its label.
  EXPECT_EQ(last[0].label, "hide");
  EXPECT_EQ(last[1].kind, FrameAction::SetValue);
  EXPECT_EQ(last[1].name, "eyeFrame");
  EXPECT_EQ(last[2].value.getString(), "ok");
  const auto& five = c.actions.at(5);
  ASSERT_EQ(five[0].pose.size(), 2u);
  EXPECT_EQ(five[0].pose[0].slot, "dot") << "pose settings keep their written order";
  EXPECT_EQ(five[0].pose[0].frame, 3);
  EXPECT_EQ(five[1].kind, FrameAction::GotoRandomFrame);
  EXPECT_EQ(five[1].base, 1);
  // The written range 1 to 4 includes both ends, so it is held as base 1 and count 4.
  EXPECT_EQ(five[1].count, 4);
  EXPECT_TRUE(five[1].play);

  const SymbolDef* btn = set.find("banner_close");
  ASSERT_NE(btn, nullptr);
  const auto& bs = std::get<ButtonSymbol>(btn->body);
  EXPECT_EQ(bs.up, "banner_close/up");
  // Only the up state is written; the other three, the hit area included, fall back to the same
  // symbol.
  EXPECT_EQ(bs.over, bs.up);
  EXPECT_EQ(bs.down, bs.up);
  EXPECT_EQ(bs.hit, bs.up);
}

// Written from the outside in, the symbols must come out from the inside out, so that anything
// walking the list meets a part before the clip that places it. That includes the part made from a
// child described in place, middle/t.
TEST(AssetLoader, SymbolsComeAfterWhatTheyPlace) {
  AssetSet set = one(R"({"symbols": [
    {"name": "outer", "children": [{"symbol": "middle"}]},
    {"name": "middle", "children": [{"symbol": "inner"}, {"name": "t", "text": {"text": "x"}}]},
    {"name": "inner", "draw": [{"rect": [0, 0, 2, 2], "fill": "ink"}]}]})");
  ASSERT_TRUE(set.ok()) << set.errorText();
  auto pos = [&](const char* n) {
    for (size_t i = 0; i < set.symbols.size(); ++i)
      if (set.symbols[i].name == n) return i;
    // A name that is not found gives the largest size_t, so it fails a check that expects it to
    // come before something else.
    return size_t(-1);
  };
  EXPECT_LT(pos("inner"), pos("middle"));
  EXPECT_LT(pos("middle/t"), pos("middle"));
  EXPECT_LT(pos("middle"), pos("outer"));
}

// Without a frames field the length is the highest frame mentioned: label 2 gives two frames, and
// an action on frame 12 gives twelve, although nothing is said of the eleven before it. A clip
// that mentions no frame has one.
TEST(AssetLoader, FramesDefaultToWhatTheClipNames) {
  AssetSet set = one(R"({"symbols": [
    {"name": "a", "labels": {"up": 1, "disabled": 2}},
    {"name": "b", "actions": {"12": ["stop"]}},
    {"name": "c", "draw": [{"circle": [0, 0, 5], "fill": "berry"}]}]})");
  ASSERT_TRUE(set.ok()) << set.errorText();
  EXPECT_EQ(set.find("a")->clip().totalFrames, 2);
  EXPECT_EQ(set.find("b")->clip().totalFrames, 12);
  EXPECT_EQ(set.find("c")->clip().totalFrames, 1);
  EXPECT_EQ(set.palette.at("berry"), 0xC2185Bu);
  // The name stands in a table under another heading of the style document, and only the palette
  // section is read.
  EXPECT_EQ(set.palette.count("notacolour"), 0u);
}

TEST(AssetLoader, MaskMarksItsSibling) {
  AssetSet set = one(R"({"symbols": [{"name": "w", "children": [
    {"name": "hole", "draw": [{"rect": [0, 0, 10, 10], "fill": "ink"}]},
    {"name": "pic", "draw": [{"circle": [5, 5, 9], "fill": "berry"}], "mask": "hole"}]}]})");
  ASSERT_TRUE(set.ok()) << set.errorText();
  const auto& p = set.find("w")->clip().placements;
  // The child called hole says nothing about being a mask. The loader sets the flag because its
  // sibling names it.
  EXPECT_TRUE(p[0].isMask);
  EXPECT_EQ(p[1].mask, "hole");
}

// ---------------------------------------------------------------- SVG paths

TEST(SvgPath, CommandsAndRelativeForms) {
  struct Case {
    const char* d;
    // Given as x, y, width and height, not as two corners: the third case runs from y -4 to 0 and
    // is therefore written as -4 and 4.
    Rect bounds;
  };
  // The curve cases can be worked out by hand. Q with its control at y 20 rises halfway, to 10,
  // and T mirrors that control to y -20, which gives -10 and a height of 20. C with both controls
  // at y 10 reaches three quarters of that, 7.5, and S mirrors it below zero. A radius of 5 cannot
  // span a chord of 40, so it grows to 20. The packed text reads as 10, -5, 0.5 and 0.5, since a
  // sign or a second point begins a new number.
  const Case cases[] = {
      {"M0 0 L10 0 L10 5 Z", {0, 0, 10, 5}},
      {"m5 5 l10 0 v10 h-10 z", {5, 5, 10, 10}},
      {"M0 0H20V-4", {0, -4, 20, 4}},
      {"M0 0 Q10 20 20 0", {0, 0, 20, 10}},
      {"M0 0 Q10 20 20 0 T40 0", {0, -10, 40, 20}},
      {"M0 0 C0 10 20 10 20 0 S40 -10 40 0", {0, -7.5, 40, 15}},
      {"M0,0 A10,10 0 0,1 20,0", {0, -10, 20, 10}},  // half circle above
      {"M0 0 a10 10 0 1 0 20 0", {0, 0, 20, 10}},    // half circle below
      {"M0 0 A5 5 0 0 1 40 0", {0, -20, 40, 20}},    // radius too small: scaled up
      {"M1e1-5L.5.5", {0.5, -5, 9.5, 5.5}},          // packed numbers
  };
  for (const auto& c : cases) {
    Graphics g;
    // With no stroke set, the bounds come from the path alone and can be compared with the table.
    g.lineStyleNone();
    g.beginFill(0);
    std::string err;
    ASSERT_TRUE(appendSvgPath(g, c.d, &err)) << c.d << ": " << err;
    g.endFill();
    Rect b = g.bounds(false);
    // The small tolerance leaves room for arcs and curves being approximated by simpler segments.
    EXPECT_NEAR(b.x, c.bounds.x, 0.05) << c.d;
    EXPECT_NEAR(b.y, c.bounds.y, 0.05) << c.d;
    EXPECT_NEAR(b.width, c.bounds.width, 0.05) << c.d;
    EXPECT_NEAR(b.height, c.bounds.height, 0.05) << c.d;
  }
}

TEST(SvgPath, ArcPointsLieOnTheCircle) {
  Graphics g;
  g.lineStyleNone();
  g.beginFill(0);
  std::string err;
  // Two half circles make the whole, since a single arc that ends where it starts would draw
  // nothing.
  ASSERT_TRUE(appendSvgPath(g, "M30 0 A30 30 0 1 1 -30 0 A30 30 0 1 1 30 0Z", &err)) << err;
  g.endFill();
  // A circle of radius 30 about the origin: inside hits, the corner of its box misses.
  EXPECT_TRUE(g.hitTest(0, 29));
  EXPECT_TRUE(g.hitTest(0, -29));
  // This point is about 38 from the centre, outside the radius of 30, but inside the square of 30
  // around it. A hit test on the bounding box alone would wrongly succeed.
  EXPECT_FALSE(g.hitTest(27, 27));
  Rect b = g.bounds(false);
  EXPECT_NEAR(b.width, 60, 0.1);
  EXPECT_NEAR(b.height, 60, 0.1);
}

TEST(SvgPath, BadDataSaysWhere) {
  // Positions count from 1, and a missing number is reported just past the end: the third text has
  // seven characters, so its y is expected at character 8. Z takes no numbers, so the ones after
  // it cannot be read as a repeat. C needs three pairs, and with two given the next thing missing
  // is an x.
  const std::pair<const char*, const char*> cases[] = {
      {"", "empty"},
      {"M0 0 X4 4", "unknown command 'X'"},
      {"M0 0 L4", "at character 8: expected y for 'L'"},
      {"M0 0 Z 4 4", "expected a command after 'Z'"},
      {"M0 0 C1 1 2 2", "expected x"},
      {"M0 0 L4 4 #", "unexpected character"},
  };
  for (auto& [d, msg] : cases) {
    Graphics g;
    std::string err;
    EXPECT_FALSE(appendSvgPath(g, d, &err)) << d;
    EXPECT_NE(err.find(msg), std::string::npos) << d << ": " << err;
  }
}

// ---------------------------------------------------------------- families

TEST(AssetFamilies, ExpandToTheExpectedMembers) {
  // Every row of the table makes one member, and every template makes one symbol for it, so three
  // rows and two templates give six symbols besides the parts inside them. Parameters fill whole
  // fields, parts of names and arithmetic. For the small cup w is 30, which leads to the numbers
  // checked below.
  AssetSet set = one(R"({"families": [{
    "name": "demo_cups",
    "params": {"size": null, "w": 40, "body": "cream", "label": "M"},
    "table": {"columns": ["size", "w", "body", "label"],
              "rows": [["small", 30, "berry", "S"], ["medium", 40, "cream", "M"], ["large", 50, "#88CCEE", "L"]]},
    "symbols": [
      {"name": "cup_{size}", "frames": "{round(w / 10)}",
       "draw": [{"rect": ["{-w / 2}", 0, "{w}", "{w * 1.5}"], "fill": "{body}", "stroke": "{shade(body, -0.5)}"}],
       "children": [{"name": "label_txt", "text": {"text": "Size {label}", "size": "{w / 4 + 2}"}}]},
      {"name": "cup_{size}_lid", "draw": [{"ellipse": [0, 0, "{w / 2 + 2}", 4], "fill": "{mix(body, 'ink', 0.25)}"}]}
    ]}]})");
  ASSERT_TRUE(set.ok()) << set.errorText();
  const AssetFamily* fam = set.family("demo_cups");
  ASSERT_NE(fam, nullptr);
  // Members are known by the value of their size parameter, in the order of the rows.
  EXPECT_EQ(fam->members, (std::vector<std::string>{"small", "medium", "large"}));
  ASSERT_EQ(fam->symbols.size(), 3u);
  // One list per member, holding names in template order. The inline label_txt part is a symbol of
  // the set too, but it is not listed here.
  EXPECT_EQ(fam->symbols[0], (std::vector<std::string>{"cup_small", "cup_small_lid"}));
  for (const char* n : {"cup_small", "cup_medium", "cup_large", "cup_large_lid", "cup_small/label_txt"})
    EXPECT_NE(set.find(n), nullptr) << n;

  const ClipSymbol& small = set.find("cup_small")->clip();
  // The width 30 divided by 10 gives 3 frames, and the rectangle starts at -30 / 2 = -15 with a
  // height of 30 * 1.5 = 45.
  EXPECT_EQ(small.totalFrames, 3);
  Rect b = small.graphics.bounds(false);
  EXPECT_DOUBLE_EQ(b.x, -15);
  EXPECT_DOUBLE_EQ(b.height, 45);
  const GraphicsPath& p = small.graphics.paths()[0];
  EXPECT_EQ(p.fill->rgb, 0xC2185Bu);
  // Worked by channel: 0xC2 is 194 and halves to 97 (0x61), 0x18 is 24 and gives 12 (0x0C), and
  // 0x5B is 91 and gives 45.5, rounded up to 46 (0x2E).
  EXPECT_EQ(p.line->rgb, 0x610C2Eu) << "shade(berry, -0.5) halves each channel";
  const auto& label = std::get<TextSymbol>(set.find("cup_small/label_txt")->body);
  EXPECT_EQ(label.text, "Size S");
  // 30 / 4 + 2 is 9.5; the fraction survives, so the expression is not worked out in whole
  // numbers.
  EXPECT_DOUBLE_EQ(label.size, 9.5);
  EXPECT_EQ(set.find("cup_large")->clip().graphics.paths()[0].fill->rgb, 0x88CCEEu);
  // The members look different from one another.
  EXPECT_NE(set.find("cup_small_lid")->clip().graphics.paths()[0].fill->rgb,
            set.find("cup_medium_lid")->clip().graphics.paths()[0].fill->rgb);
}

TEST(AssetFamilies, OverridesAndOmissionsPerMember) {
  // Both without and override refer to a template by its unexpanded name, braces included, because
  // they are matched before the member's values are filled in. Here the key parameter is named
  // outright, so members are called ann and bob.
  AssetSet set = one(R"({"families": [{
    "name": "demo_heads", "key": "who",
    "params": {"who": null, "skin": "cream", "hat": true},
    "members": [
      {"who": "ann"},
      {"who": "bob", "skin": "berry", "without": ["head_{who}_hair"],
       "override": {"head_{who}": {"frames": 4, "labels": {"blink": "{2 + 1}"}}}}
    ],
    "symbols": [
      {"name": "head_{who}", "labels": {"open": 1},
       "draw": [{"circle": [0, 0, 20], "fill": "{skin}"}]},
      {"name": "head_{who}_hair", "draw": [{"ellipse": [0, -15, 20, 8], "fill": "ink"}]}
    ]}]})");
  ASSERT_TRUE(set.ok()) << set.errorText();
  EXPECT_NE(set.find("head_ann_hair"), nullptr);
  EXPECT_EQ(set.find("head_bob_hair"), nullptr);
  const ClipSymbol& bob = set.find("head_bob")->clip();
  EXPECT_EQ(bob.totalFrames, 4);
  // The template brings the label open and the patch adds blink. Had the patch replaced the
  // object, open would be gone and the count would be 1.
  ASSERT_EQ(bob.labels.size(), 2u) << "a patch merges into objects";
  // Expressions work inside a patch as well, where 2 + 1 becomes frame 3.
  EXPECT_EQ(bob.labels[1], (std::pair<std::string, int>{"blink", 3}));
  // The patch belongs to bob alone; the template that ann is made from is left as it was.
  EXPECT_EQ(set.find("head_ann")->clip().labels.size(), 1u);
  // A template left out for a member is missing from that member's list too, so positions in the
  // inner lists need not correspond between members.
  EXPECT_EQ(set.family("demo_heads")->symbols[1], (std::vector<std::string>{"head_bob"}));
}

TEST(AssetFamilies, ExpressionsAndBraces) {
  AssetSet set = one(R"({"families": [{
    "name": "f", "params": {"id": null, "n": 3, "on": false},
    "members": [{"id": "x", "n": 7, "on": true}],
    "symbols": [{"name": "f_{id}", "kind": "text",
                 "text": "{{literal}} {n % 4} {min(n, 2) * -(1 + 1)} {floor(n / 2)}/{ceil(n / 2)} {abs(2 - n)}",
                 "bold": "{on}", "size": "{max(n, 10)}"}]}]})");
  ASSERT_TRUE(set.ok()) << set.errorText();
  const auto& t = std::get<TextSymbol>(set.find("f_x")->body);
  // With n at 7 the parts are: doubled braces kept as single ones, 7 % 4 = 3, min(7, 2) * -2 = -4,
  // 3.5 rounded down to 3 and up to 4, and |2 - 7| = 5. The slash between 3 and 4 is plain text,
  // not a division.
  EXPECT_EQ(t.text, "{literal} 3 -4 3/4 5");
  // A field that consists of one expression takes the value's own type, so this is a real boolean,
  // and the size below a real number.
  EXPECT_TRUE(t.bold);
  EXPECT_EQ(t.size, 10);
}

// ---------------------------------------------------------------- bitmaps

TEST(AssetBitmaps, RecipesMakeTheirPixels) {
  AssetSet set = one(R"({"symbols": [
    {"name": "grad", "kind": "bitmap", "recipe": {"type": "gradient", "size": [10, 3], "angle": 0, "stops": ["ink", "cream"]}},
    {"name": "fade", "kind": "bitmap", "recipe": {"type": "gradient", "size": [1, 11], "stops": [["berry", 0, 1], ["berry", 1, 0]]}},
    {"name": "noise", "kind": "bitmap", "recipe": {"type": "noise", "size": [32, 32], "colors": ["ink", "cream"], "seed": 4}},
    {"name": "stripes", "kind": "bitmap", "recipe": {"type": "stripes", "size": [8, 1], "colors": ["ink", "cream"], "width": 2, "angle": 0}},
    {"name": "dots", "kind": "bitmap", "smoothing": false, "recipe": {"type": "dots", "size": [16, 16], "background": "cream", "color": "berry", "radius": 3, "spacing": 8}}
  ]})");
  ASSERT_TRUE(set.ok()) << set.errorText();
  // Pixels lie row by row, so the index is y * width + x. The coordinates must be inside the
  // picture, as nothing here checks them.
  auto px = [&](const char* n, int x, int y) {
    const auto& b = std::get<BitmapSymbol>(set.find(n)->body);
    return b.pixels[size_t(y) * size_t(b.width) + size_t(x)];
  };
  const auto& grad = std::get<BitmapSymbol>(set.find("grad")->body);
  EXPECT_EQ(grad.width, 10);
  EXPECT_EQ(grad.height, 3);
  EXPECT_EQ(grad.pixels.size(), 30u);
  // Near the ends the colours come close to the stops.
  EXPECT_LT((px("grad", 0, 1) >> 16) & 0xFF, 0x58u);
  // Red runs from 0x4A in ink to 0xFF in cream. The end pixels need only come near those values,
  // which is why limits are tested and not exact colours.
  EXPECT_GT((px("grad", 9, 1) >> 16) & 0xFF, 0xF5u);
  // The alpha stands in the top byte, above red, green and blue.
  EXPECT_EQ(px("grad", 0, 0) >> 24, 0xFFu);
  // No angle is given and the picture is one pixel wide, so the default direction must run from
  // top to bottom. Both stops are berry and only their alpha falls, from 1 to 0.
  EXPECT_GT(px("fade", 0, 0) >> 24, 0xE0u);
  EXPECT_LT(px("fade", 0, 10) >> 24, 0x20u);
  // Stripes two pixels wide make columns 0 and 1 ink, 2 and 3 cream, and ink again from column 4.
  EXPECT_EQ(px("stripes", 0, 0), 0xFF4A2C2Au);
  EXPECT_EQ(px("stripes", 2, 0), 0xFFFFF4E0u);
  EXPECT_EQ(px("stripes", 4, 0), 0xFF4A2C2Au);
  // With a spacing of 8 the first dot is centred in its cell at 4, 4. The corner pixel is more
  // than 5 away, beyond the radius of 3, and shows the background.
  EXPECT_EQ(px("dots", 4, 4), 0xFFC2185Bu);
  EXPECT_EQ(px("dots", 0, 0), 0xFFFFF4E0u);
  EXPECT_FALSE(std::get<BitmapSymbol>(set.find("dots")->body).smoothing);
  // Noise: deterministic, and it varies.
  uint32_t lo = 0xFFFFFFFF, hi = 0;
  // The diagonal serves as a sample, and the lowest byte, blue, is enough to judge by: it is 0x2A
  // in ink and 0xE0 in cream.
  for (int i = 0; i < 32; ++i) {
    lo = std::min(lo, px("noise", i, i) & 0xFF);
    hi = std::max(hi, px("noise", i, i) & 0xFF);
  }
  EXPECT_GT(hi - lo, 20u);
  // A second, separate load with the same seed must give identical pixels, so the noise may not
  // depend on shared state or on the other symbols in the document.
  AssetSet again = one(R"({"symbols": [
    {"name": "noise", "kind": "bitmap", "recipe": {"type": "noise", "size": [32, 32], "colors": ["ink", "cream"], "seed": 4}}]})");
  EXPECT_EQ(std::get<BitmapSymbol>(again.find("noise")->body).pixels,
            std::get<BitmapSymbol>(set.find("noise")->body).pixels);
}

TEST(AssetColors, FormsAndPalette) {
  std::map<std::string, uint32_t, std::less<>> pal{{"ink", 0x112233}};
  uint32_t c = 0;
  EXPECT_TRUE(parseAssetColor("#ABC", pal, c));
  // Each digit of the short form is doubled, so A, B and C become AA, BB and CC.
  EXPECT_EQ(c, 0xAABBCCu);
  EXPECT_TRUE(parseAssetColor("#a1B2c3", pal, c));
  EXPECT_EQ(c, 0xA1B2C3u);
  EXPECT_TRUE(parseAssetColor("0x00FF00", pal, c));
  EXPECT_EQ(c, 0x00FF00u);
  EXPECT_TRUE(parseAssetColor("ink", pal, c));
  EXPECT_EQ(c, 0x112233u);
  // Among these, Ink fails because palette names are case-sensitive, and 0x123 because the 0x
  // form, unlike the one with #, has no three-digit version.
  for (const char* bad : {"#", "#12", "#1234", "#GGGGGG", "0x123", "Ink", "", "#1234567"})
    EXPECT_FALSE(parseAssetColor(bad, pal, c)) << bad;
}

TEST(AssetFolders, ReadFromDiskLikeTheCompiledInCopy) {
  namespace fs = std::filesystem;
  // The process number in the name keeps test runs going on at the same time out of each other's
  // folders.
  fs::path dir = fs::temp_directory_path() / ("rt_assets_test_" + std::to_string(::getpid()));
  fs::create_directories(dir / "sheets");
  fs::create_directories(dir / "guide");
  // The stream is a temporary, so it is flushed and closed at the end of the statement, before the
  // loader reads the folder.
  auto put = [&](const fs::path& p, const std::string& text) { std::ofstream(dir / p) << text; };
  put("guide/colours.md", kStyle);
  put("a.json", R"({"symbols": [{"name": "dot", "draw": [{"circle": [0, 0, 2], "fill": "berry"}]}]})");
  put("notes.md", "ignored");
  put("sheets/preview.json", "{ not even json");  // contact-sheet material is not part of the library
  AssetLoadOptions options;
  options.paletteFile = "guide/colours.md";
  AssetSet set = loadAssetFolder(dir.string(), options);
  EXPECT_TRUE(set.ok()) << set.errorText();
  EXPECT_NE(set.find("dot"), nullptr);
  EXPECT_EQ(set.palette.at("berry"), 0xC2185Bu);

  // The palette is the one the caller names: without it the colour is
  // unknown, and a named palette that is not there is an error of its own.
  AssetSet unnamed = loadAssetFolder(dir.string());
  ASSERT_FALSE(unnamed.ok());
  EXPECT_NE(unnamed.errorText().find("bad colour \"berry\""), std::string::npos) << unnamed.errorText();
  options.paletteFile = "guide/missing.md";
  AssetSet wrong = loadAssetFolder(dir.string(), options);
  ASSERT_FALSE(wrong.ok());
  // The missing palette comes first in the list, ahead of the complaint about the colour that it
  // causes.
  EXPECT_EQ(wrong.errors[0].file, "guide/missing.md");
  EXPECT_NE(wrong.errors[0].message.find("palette"), std::string::npos);
  fs::remove_all(dir);

  // The parent folder has just been removed, so this path cannot exist.
  AssetSet missing = loadAssetFolder((dir / "nope").string());
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.errors[0].message.find("not a folder"), std::string::npos);
}

TEST(AssetLoader, DamagedFilesGiveErrorsNotCrashes) {
  // The tests' own art loads clean whole, and cut short at many places each
  // cut is reported, and loading never fails in any other way.
  int files = 0;
  for (const EmbeddedFile& f : rt_embedded_rt_test_data()) {
    if (!f.path.starts_with("art/") || !f.path.ends_with(".json")) continue;
    ++files;
    AssetSet whole = load({{std::string(f.path), std::string(f.data)}});
    EXPECT_TRUE(whole.ok()) << whole.errorText();
    // The test relies on every art document defining a symbol called banner; a new one without it
    // would fail here.
    EXPECT_NE(whole.find("banner"), nullptr);
    // Cuts fall at each twenty-fourth of the length, so a document of 2400 bytes is cut after 100,
    // 200 and so on up to 2300. The empty and the whole text are left out, as the whole one has to
    // load.
    for (int k = 1; k < 24; ++k) {
      std::string cut(f.data.substr(0, f.data.size() * size_t(k) / 24));
      AssetSet set = load({{std::string(f.path), cut}});
      EXPECT_FALSE(set.ok()) << f.path << " cut at " << cut.size();
    }
  }
  // Guards against an empty pass: if the path filter matched nothing, the loop would check nothing
  // and the test would still succeed.
  EXPECT_GT(files, 0);
}
