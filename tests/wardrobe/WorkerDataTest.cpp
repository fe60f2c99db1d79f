/*
 * Exercises WorkerData, the record of a worker's face and clothes, as plain data with no figure
 * drawn. A look starts from a preset or a saved value, is changed by the random roll, the editing
 * controls or a change of gender, and goes out again as a saved object or a list of clothing tags.
 * Repair is the step that needs the wardrobe, since it checks item names against ClothingData.
 * Where log output is expected, a TraceCapture is opened before the call that logs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "data/ClothingData.h"
#include "data/WorkerData.h"
#include "support/TraceCapture.h"

namespace slush {
namespace {

using rt::Value;

// The saved form of each look, as the profile writes it.
Value savedForm(std::string gender, uint32_t skin, uint32_t hairColor, double eyeStyle, double eyeHeight,
                double mouthHeight, double headHeight, double headScale, double headForward, double neckScale,
                bool bulky, std::string shirt, std::string pants, std::string hair, std::string hat,
                std::string facialhair, std::string accc) {
  // The keys with fixed values are those on which the three presets agree, so the parameters carry
  // just what differs between them. The object has 26 keys, the count the round-trip test expects.
  return Value::object({{"gender", gender},
                        {"skinTone", skin},
                        {"hairColor", hairColor},
                        {"eyeStyle", eyeStyle},
                        {"eyeDefaultExpression", 1},
                        {"eyeHeight", eyeHeight},
                        {"eyeSpacing", 0},
                        {"mouthStyle", 1},
                        {"mouthDefaultExpression", 1},
                        {"mouthHeight", mouthHeight},
                        {"headHeight", headHeight},
                        {"headScale", headScale},
                        {"headForward", headForward},
                        {"neckScale", neckScale},
                        {"isBulky", bulky},
                        {"shirt", shirt},
                        {"jacket", ""},
                        {"pants", pants},
                        {"hair", hair},
                        {"hat", hat},
                        {"shoes", "shoes17"},
                        {"facialhair", facialhair},
                        {"acca", ""},
                        {"accb", ""},
                        {"accc", accc},
                        {"accd", ""}});
}

// Runs each preset over a look that was deliberately changed first, then compares the whole saved
// form at once, so one wrong field fails the row and the JSON in the message shows which.
TEST(WorkerData, PresetsSetEveryField) {
  struct Case {
    const char* name;
    // A pointer to a member function lets one loop call all the presets; another preset needs just
    // another row.
    void (WorkerData::*preset)();
    Value expected;
  };
  const std::vector<Case> cases = {
      {"defaults", &WorkerData::setupDefaults,
       savedForm("male", 0xF3CDAB, 0x43322C, 1, 0, 0, 0, 1, 0, 1, false, "jacket_uniform_male", "pants_vazuzav_male",
                 "hair_short_1", "visor_workers", "", "")},
      {"premade male", &WorkerData::setupPremadeMale,
       savedForm("male", 0xCD8F52, 0x423122, 2, 1, -2, -7, 1.04, 5, 1.3, true, "jacket_uniform_male",
                 "pants_vazuzav_male", "hair_vazuzav_1", "", "soulpatch", "")},
      {"premade female", &WorkerData::setupPremadeFemale,
       savedForm("female", 0xF5C89D, 0x823A1C, 1, 0, -6, 3, 0.97, -4, 1, false, "jacket_uniform_female",
                 "pants_vazuzav_female", "hair_direv_1", "hat27", "", "charmbracelets")},
  };
  for (const auto& c : cases) {
    // Start from a look that differs in every field, so a field the preset forgets shows.
    WorkerData look;
    // Fields not overwritten below keep the premade female's values. Her hat27, for instance, must
    // give way to visor_workers when the defaults are applied.
    look.setupPremadeFemale();
    look.eyeSpacing = 2;
    look.eyeDefaultExpression = 13;
    look.mouthDefaultExpression = 7;
    look.mouthStyle = 4;
    look.jacket = look.acca = look.accb = look.accd = "x";
    look.shoes = "shoes2";
    look.facialhair = "goatee";
    look.isBulky = true;
    (look.*c.preset)();
    EXPECT_EQ(look.getDataToSave(), c.expected) << c.name << ": " << look.getDataToSave().toJson();
  }
  // A newly constructed record must equal one that setupDefaults has filled, because other tests
  // use a plain WorkerData() as their reference for the defaults.
  EXPECT_EQ(WorkerData(), [] {
    WorkerData w;
    w.setupDefaults();
    return w;
  }());
  // The premade female's hair colour is the tenth option; her skin is none of them.
  EXPECT_EQ(WorkerData::hairColorOptions[9], 0x823A1Cu);
}

// Saves a look, sends it through JSON text and loads it back. The mouth style is written but not
// restored, so it is checked apart from the rest.
TEST(WorkerData, SavedFormRoundTripsEveryKeyButTheMouthStyle) {
  WorkerData look;
  look.setupPremadeMale();
  look.eyeDefaultExpression = 13;
  look.eyeSpacing = 2;
  look.mouthStyle = 5;
  look.mouthDefaultExpression = 17;
  look.jacket = "jacket_01_male";
  look.acca = "body_cape01";
  look.accb = "belt_03_male";
  look.accc = "wristwatch";
  look.accd = "glasses05";
  look.shoes = "shoes4";

  const Value saved = look.getDataToSave();
  // An assertion rather than an expectation: with the wrong number of keys the checks below would
  // mean little, so the test stops here.
  ASSERT_EQ(saved.size(), 26u);
  for (std::string_view key : WorkerData::SAVE_KEYS) EXPECT_TRUE(saved.hasOwn(key)) << key;
  EXPECT_TRUE(saved.get("skinTone").isNumber());
  EXPECT_TRUE(saved.get("isBulky").isBool());
  // The saved object does hold the 5, which shows that the mouth style is dropped on loading and
  // not on saving.
  EXPECT_EQ(saved.get("mouthStyle").getNumber(), 5);

  // Through JSON, as the store writes it.
  WorkerData copy(Value::fromJson(saved.toJson()));
  // Loading leaves the default 1 in place of the saved 5. The next line copies the 5 by hand so
  // that the equality check can cover all the remaining fields.
  EXPECT_EQ(copy.mouthStyle, 1);
  copy.mouthStyle = look.mouthStyle;
  EXPECT_EQ(copy, look);

  // A copy is independent of the record it came from.
  copy.hat = "hat13";
  EXPECT_EQ(look.hat, "");
}

// Loading overlays the keys that are present. The constructor lays them over the defaults, while
// populateWorkerData lays them over whatever the record already held.
TEST(WorkerData, MissingKeysKeepWhatTheRecordHeld) {
  // Three known keys and one unknown one; "bogus" must pass without harm.
  const Value partial = Value::object({{"gender", "female"}, {"hat", "hat06"}, {"headScale", 1.05}, {"bogus", 3}});
  WorkerData fresh(partial);
  EXPECT_EQ(fresh.gender, "female");
  EXPECT_EQ(fresh.hat, "hat06");
  EXPECT_EQ(fresh.headScale, 1.05);
  // The gender is now female while the shirt is still the male uniform: loading copies fields and
  // does not dress the worker as setGender does.
  EXPECT_EQ(fresh.shirt, "jacket_uniform_male") << "defaults for keys the object lacks";

  WorkerData existing;
  existing.setupPremadeMale();
  existing.populateWorkerData(partial);
  // The beard and the 1.3 neck come from the premade male and are absent from the partial object,
  // so they survive; the hat is present and is replaced.
  EXPECT_EQ(existing.facialhair, "soulpatch");
  EXPECT_EQ(existing.neckScale, 1.3);
  EXPECT_EQ(existing.hat, "hat06");
}

TEST(WorkerData, ValuesOfTheWrongKindAreSkippedAndLogged) {
  // The capture must exist before the look is built, because the constructor itself loads the
  // values and logs the bad ones.
  test::TraceCapture log;
  WorkerData look(Value::object(
      {{"skinTone", "pink"}, {"hairColor", -5}, {"eyeHeight", "2"}, {"shirt", 7}, {"hat", nullptr}, {"isBulky", 1}}));
  // There is no conversion between text and numbers: the text "2" does not become an eye height
  // and the number 7 does not become a shirt name. The negative hair colour is refused as well,
  // and each of these fields keeps its default.
  EXPECT_EQ(look.skinTone, 0xF3CDABu);
  EXPECT_EQ(look.hairColor, 0x43322Cu);
  EXPECT_EQ(look.eyeHeight, 0);
  EXPECT_EQ(look.shirt, "jacket_uniform_male");
  // The default hat is visor_workers, so an empty name proves that the null was applied and not
  // skipped.
  EXPECT_EQ(look.hat, "") << "a null slot is an empty slot";
  // The default is false, so true here shows that the number 1 is accepted as a flag.
  EXPECT_TRUE(look.isBulky);
  EXPECT_TRUE(log.contains("skinTone"));
  EXPECT_TRUE(log.contains("shirt"));

  WorkerData untouched;
  // A value that is not an object at all leaves the record as it was.
  untouched.populateWorkerData(Value("not a look"));
  EXPECT_EQ(untouched, WorkerData());
}

// Checks the roll twice: exact results at both ends of the source's range, then 2000 ordinary
// rolls against the same limits.
TEST(WorkerData, RandomFaceStaysInsideItsRanges) {
  // The lowest and highest fractions a source can give.
  for (double r : {0.0, std::nextafter(1.0, 0.0)}) {
    WorkerData look;
    look.setupPremadeFemale();
    const WorkerData before = look;
    // The source returns the same fraction for each draw, so the expected values do not depend on
    // the order in which the fields are rolled.
    look.randomizeFace([r] { return r; });
    const bool low = r == 0.0;
    // A fraction just under 1 must give the last style, 9, and not run over to 10.
    EXPECT_EQ(look.eyeStyle, low ? 1 : 9);
    EXPECT_EQ(look.eyeDefaultExpression, low ? 1 : 12);
    EXPECT_EQ(look.mouthDefaultExpression, low ? 1 : 21);
    EXPECT_EQ(look.hairColor, low ? 0x43322Cu : 0xF5F4F1u);
    EXPECT_EQ(look.skinTone, low ? 0xF3CDABu : 0xFFDFBFu);
    // The roll stops one short of what the editing controls allow: head height reaches 19 here but
    // 20 through adjustValue, and eye height 3 instead of 4.
    EXPECT_EQ(look.headHeight, low ? -10 : 19);
    EXPECT_EQ(look.headForward, low ? -10 : 9);
    EXPECT_EQ(look.eyeSpacing, low ? -1 : 2);
    EXPECT_EQ(look.eyeHeight, low ? -4 : 3);
    EXPECT_EQ(look.mouthHeight, low ? -3 : 2);
    // The scale is not a whole number, so it is checked against bounds, with 1.1 itself excluded,
    // rather than against exact products.
    EXPECT_GE(look.headScale, 0.9);
    EXPECT_LT(look.headScale, 1.1);
    // What the caller owns stays.
    EXPECT_EQ(look.gender, before.gender);
    EXPECT_EQ(look.hair, before.hair);
    EXPECT_EQ(look.hat, before.hat);
    EXPECT_EQ(look.accc, before.accc);
    EXPECT_EQ(look.neckScale, before.neckScale);
    EXPECT_EQ(look.isBulky, before.isBulky);
  }

  // A fixed seed gives the same sequence on each run, so a failure can be repeated.
  std::mt19937 engine(7);
  std::uniform_real_distribution<double> dist(0.0, 1.0);
  WorkerData look;
  for (int i = 0; i < 2000; ++i) {
    // The lambda captures the engine by reference; a copy would restart the sequence on each pass
    // and test the same face 2000 times.
    look.randomizeFace([&] { return dist(engine); });
    // The field is a double, yet a style must be a whole number because it selects a piece of art.
    ASSERT_EQ(look.eyeStyle, std::floor(look.eyeStyle));
    ASSERT_TRUE(look.eyeStyle >= 1 && look.eyeStyle <= 9);
    ASSERT_TRUE(look.mouthDefaultExpression >= 1 && look.mouthDefaultExpression <= 21);
    ASSERT_TRUE(look.headHeight >= -10 && look.headHeight <= 19);
    ASSERT_TRUE(look.headForward >= -10 && look.headForward <= 9);
    ASSERT_TRUE(look.eyeSpacing >= -1 && look.eyeSpacing <= 2);
    ASSERT_TRUE(look.eyeHeight >= -4 && look.eyeHeight <= 3);
    ASSERT_TRUE(look.mouthHeight >= -3 && look.mouthHeight <= 2);
    ASSERT_EQ(look.mouthStyle, 1);
  }
}

// Each row sets one control by name and reads the field behind it. Values past an end are held at
// that end, and those inside pass unchanged, fractions included: an eye spacing of 2.5 stays 2.5.
// The exception is eyeDefault, which takes a position in a list: 0 gives 1, 3 gives 4, and 9 gives
// 12, as does 10.
TEST(WorkerData, AdjustValueHoldsEachControlInItsRange) {
  struct Case {
    const char* name;
    double value;
    // The field is named by a member pointer because a control and its field can differ in name,
    // as eyeDefault and eyeDefaultExpression do.
    double WorkerData::*field;
    double expected;
  };
  const std::vector<Case> cases = {
      {"eyeHeight", 5, &WorkerData::eyeHeight, 4},
      {"eyeHeight", -4, &WorkerData::eyeHeight, -4},
      {"eyeSpacing", -2, &WorkerData::eyeSpacing, -1},
      {"eyeSpacing", 2.5, &WorkerData::eyeSpacing, 2.5},
      {"mouthHeight", -6, &WorkerData::mouthHeight, -3},
      {"headHeight", 21, &WorkerData::headHeight, 20},
      {"headForward", -11, &WorkerData::headForward, -10},
      {"headScale", 1.25, &WorkerData::headScale, 1.1},
      {"headScale", 0.95, &WorkerData::headScale, 0.95},
      {"headScale", 0.5, &WorkerData::headScale, 0.9},
      {"eyeStyle", 0, &WorkerData::eyeStyle, 1},
      {"eyeStyle", 12, &WorkerData::eyeStyle, 9},
      {"eyeStyle", 4, &WorkerData::eyeStyle, 4},
      {"eyeDefault", 3, &WorkerData::eyeDefaultExpression, 4},
      {"eyeDefault", 0, &WorkerData::eyeDefaultExpression, 1},
      {"eyeDefault", -1, &WorkerData::eyeDefaultExpression, 1},
      {"eyeDefault", 9, &WorkerData::eyeDefaultExpression, 12},
      {"eyeDefault", 10, &WorkerData::eyeDefaultExpression, 12},
      {"mouthDefault", 22, &WorkerData::mouthDefaultExpression, 21},
      {"mouthDefault", 0, &WorkerData::mouthDefaultExpression, 1},
      {"mouthDefault", 15, &WorkerData::mouthDefaultExpression, 15},
  };
  for (const auto& c : cases) {
    // A fresh look for each row keeps one control's result from hiding another's.
    WorkerData look;
    look.adjustValue(c.name, c.value);
    EXPECT_EQ(look.*c.field, c.expected) << c.name << " " << c.value;
  }

  WorkerData look;
  // The premade male differs from the defaults in eye height, head scale and eye style, so a field
  // that fell back to its default would show.
  look.setupPremadeMale();
  const WorkerData before = look;
  // NaN compares false with everything, so a clamp made of plain comparisons can let it through,
  // and converting it to an integer position is undefined. It has to be turned away before either
  // step.
  for (const char* name : {"eyeHeight", "headScale", "eyeStyle", "eyeDefault", "mouthDefault"})
    look.adjustValue(name, NAN);
  EXPECT_EQ(look, before) << "a value that is not a number changes nothing";
}

TEST(WorkerData, AdjustValueLogsUnknownControls) {
  test::TraceCapture log;
  WorkerData look;
  look.setupPremadeMale();
  const WorkerData before = look;
  // The neck scale is a field of the record but not a control, so the call must log the name and
  // value and change nothing.
  look.adjustValue("neckScale", 1.5);
  EXPECT_EQ(look, before);
  EXPECT_TRUE(log.contains("No such type: neckScale (Value 1.5)")) << ::testing::PrintToString(log.lines);
}

// The tags come in a fixed order: shirt, jacket, pants, hat, shoes, then the four accessory slots.
// An empty slot keeps its place as an empty text, so an index means the same slot for each look.
TEST(WorkerData, ClothingTagsDropTheGenderEnding) {
  WorkerData look;
  EXPECT_EQ(look.getClothingTags(), (std::vector<std::string>{"jacket_uniform", "", "pants_vazuzav", "visor_workers",
                                                              "shoes17", "", "", "", ""}));
  look.setupPremadeFemale();
  EXPECT_EQ(look.getClothingTags(), (std::vector<std::string>{"jacket_uniform", "", "pants_vazuzav", "hat27", "shoes17",
                                                              "", "", "charmbracelets", ""}));
  // The gender ending goes together with a "_bulky" after it. Other endings stay, such as the
  // "16b" of the jacket, and a name without a gender, such as glasses01, is returned whole.
  look.shirt = "jacket_uniform_male_bulky";
  look.jacket = "jacket_16b_male";
  look.acca = "bodyacc_02_female";
  look.accd = "glasses01";
  look.hair = "hair_bun_1";  // hair and facial hair are not part of the list
  const auto tags = look.getClothingTags();
  EXPECT_EQ(tags[0], "jacket_uniform");
  EXPECT_EQ(tags[1], "jacket_16b");
  EXPECT_EQ(tags[5], "bodyacc_02");
  EXPECT_EQ(tags[8], "glasses01");
}

// A change of gender replaces the shirt, pants and hair and empties the jacket and accb slots. The
// items chosen for the other slots, and the skin tone, stay.
TEST(WorkerData, SetGenderDressesInTheUniform) {
  WorkerData look;
  look.setupPremadeMale();
  look.facialhair = "fullbeard";
  look.hat = "hat06";
  look.shoes = "shoes3";
  look.jacket = "jacket_01_male";
  look.accb = "belt_01_male";
  look.acca = "body_scarf01";
  look.setGender("female");
  EXPECT_EQ(look.gender, "female");
  EXPECT_EQ(look.shirt, "jacket_uniform_female");
  EXPECT_EQ(look.pants, "pants_vazuzav_female");
  EXPECT_EQ(look.hair, "hair_ponytailbangs_1");
  EXPECT_EQ(look.jacket, "");
  EXPECT_EQ(look.accb, "");
  EXPECT_EQ(look.facialhair, "fullbeard");
  EXPECT_EQ(look.hat, "hat06");
  EXPECT_EQ(look.shoes, "shoes3");
  EXPECT_EQ(look.acca, "body_scarf01");
  EXPECT_EQ(look.skinTone, 0xCD8F52u);

  look.setGender("male");
  EXPECT_EQ(look.shirt, "jacket_uniform_male");
  EXPECT_EQ(look.pants, "pants_vazuzav_male");
  EXPECT_EQ(look.hair, "hair_short_1");

  // The jacket is put back first, since the earlier change had emptied it and an empty slot could
  // not show whether it was left alone.
  look.jacket = "jacket_01_male";
  look.setGender("robot");
  EXPECT_EQ(look.gender, "robot");
  EXPECT_EQ(look.jacket, "jacket_01_male") << "another text changes nothing further";
}

// Repair returns the number of fields it changed. Numbers past a limit move to that limit,
// unusable ones go back to a default, and unknown clothes are replaced or removed.
TEST(WorkerData, RepairBringsASavedLookIntoRange) {
  const ClothingData clothing;
  for (void (WorkerData::*preset)() :
       {&WorkerData::setupDefaults, &WorkerData::setupPremadeMale, &WorkerData::setupPremadeFemale}) {
    WorkerData look;
    (look.*preset)();
    EXPECT_EQ(look.repair(clothing), 0) << "the presets need no repair";
  }

  test::TraceCapture log;
  WorkerData look(Value::object({{"gender", "female"},
                                 {"skinTone", 0x1FFFFFF},
                                 {"eyeStyle", 14},
                                 {"eyeDefaultExpression", 2},
                                 {"mouthDefaultExpression", 3.4},
                                 {"mouthHeight", -40},
                                 {"headScale", NAN},
                                 {"headHeight", 25},
                                 {"neckScale", 9},
                                 {"shirt", "shirt_99_female"},
                                 {"pants", "hat02"},
                                 {"hair", "hair_gone_1"},
                                 {"hat", "no_such_hat"},
                                 {"accd", "glasses05"}}));
  // Of the 14 keys loaded, the gender and the glasses are valid; the other 12 each count once.
  EXPECT_EQ(look.repair(clothing), 12);
  EXPECT_EQ(look.skinTone, 0xF3CDABu);
  EXPECT_EQ(look.eyeStyle, 9);
  EXPECT_EQ(look.eyeDefaultExpression, 1);
  EXPECT_EQ(look.mouthDefaultExpression, 3);
  // Repair allows a lower mouth than the control does, -6 against -3. The premade female has -6,
  // so a tighter limit here would alter a preset.
  EXPECT_EQ(look.mouthHeight, -6);
  EXPECT_EQ(look.headScale, 1);
  EXPECT_EQ(look.headHeight, 20);
  EXPECT_EQ(look.neckScale, 1.3);
  // Replacements for the shirt, pants and hair follow the look's gender, while an unknown hat just
  // leaves its slot empty.
  EXPECT_EQ(look.shirt, "shirt_00_female");
  EXPECT_EQ(look.pants, "pants_01_female") << "a hat in the pants slot is replaced";
  EXPECT_EQ(look.hair, "hair_ponytailbangs_1");
  EXPECT_EQ(look.hat, "");
  EXPECT_EQ(look.accd, "glasses05");
  EXPECT_TRUE(log.contains("Worker look repaired: hat \"no_such_hat\" -> \"\"")) << ::testing::PrintToString(log.lines);
  EXPECT_EQ(look.repair(clothing), 0) << "a repaired look stays repaired";

  WorkerData odd;
  odd.gender = "robot";
  // One change and no more: the default clothes are already the male ones, so correcting the
  // gender is enough.
  EXPECT_EQ(odd.repair(clothing), 1);
  EXPECT_EQ(odd.gender, "male");
}

}  // namespace
}  // namespace slush
