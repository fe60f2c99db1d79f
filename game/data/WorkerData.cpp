/*
 * Fills, saves, alters and repairs one worker look. The key tables pair saved names with member
 * pointers, so loading, saving and repairing share one list and differ only in what they do with a
 * field. Loading checks a value's kind but not its range, so a look from a save goes through
 * populateWorkerData() first and repair() second. The presets and setGender() write fields
 * directly, while adjustValue() clamps what the editor sends. Fields are public and nothing is
 * cached, so a change made by one method is what the next one sees.
 */
#include "data/WorkerData.h"

#include <algorithm>
#include <cmath>

#include "api/utils/Tracer.h"
#include "data/ClothingData.h"
#include "rt/random.h"

namespace slush {

// getDataToSave() does not read this list; it builds its object from gender, kColors, kNumbers,
// isBulky and SLOTS, which gives the same order (1 + 2 + 11 + 1 + 11 = 26). A new saved field has
// to be added both here and in one of those places.
const std::array<std::string_view, 26> WorkerData::SAVE_KEYS = {"gender",
                                                                "skinTone",
                                                                "hairColor",
                                                                "eyeStyle",
                                                                "eyeDefaultExpression",
                                                                "eyeHeight",
                                                                "eyeSpacing",
                                                                "mouthStyle",
                                                                "mouthDefaultExpression",
                                                                "mouthHeight",
                                                                "headHeight",
                                                                "headScale",
                                                                "headForward",
                                                                "neckScale",
                                                                "isBulky",
                                                                "shirt",
                                                                "jacket",
                                                                "pants",
                                                                "hair",
                                                                "hat",
                                                                "shoes",
                                                                "facialhair",
                                                                "acca",
                                                                "accb",
                                                                "accc",
                                                                "accd"};

namespace {

// The fields behind the keys, so saving, loading and repairing walk one list.
struct NumberField {
  std::string_view key;
  double WorkerData::*field;
};
// The array order is the order in which getDataToSave() writes the numbers. A key used in
// kRepairRanges must also be present here, because repair() looks it up without testing for a
// miss.
constexpr std::array<NumberField, 11> kNumbers = {{
    {"eyeStyle", &WorkerData::eyeStyle},
    {"eyeDefaultExpression", &WorkerData::eyeDefaultExpression},
    {"eyeHeight", &WorkerData::eyeHeight},
    {"eyeSpacing", &WorkerData::eyeSpacing},
    {"mouthStyle", &WorkerData::mouthStyle},
    {"mouthDefaultExpression", &WorkerData::mouthDefaultExpression},
    {"mouthHeight", &WorkerData::mouthHeight},
    {"headHeight", &WorkerData::headHeight},
    {"headScale", &WorkerData::headScale},
    {"headForward", &WorkerData::headForward},
    {"neckScale", &WorkerData::neckScale},
}};

// Colours have a table of their own because their fields are unsigned integers, which a pointer to
// a double member cannot address.
struct ColorField {
  std::string_view key;
  uint32_t WorkerData::*field;
};
constexpr std::array<ColorField, 2> kColors = {
    {{"skinTone", &WorkerData::skinTone}, {"hairColor", &WorkerData::hairColor}}};

// Looks read from outside are held within these ranges. They are the editor's
// slider ranges, widened where a ready-made worker goes beyond them (the
// ready-made female's mouth sits at -6, the ready-made male's neck at 1.3).
struct Range {
  std::string_view key;
  double min, max, fallback;
};
// The fallback is used only for NaN or infinity; a finite value goes to the nearer bound. The
// style and expression numbers are absent because repair() treats them as whole numbers or as
// picks from a list.
constexpr std::array<Range, 7> kRepairRanges = {{
    {"eyeHeight", WorkerData::EYE_HEIGHT_MIN, WorkerData::EYE_HEIGHT_MAX, 0},
    {"eyeSpacing", WorkerData::EYE_SPACING_MIN, WorkerData::EYE_SPACING_MAX, 0},
    {"mouthHeight", -6, WorkerData::MOUTH_HEIGHT_MAX, 0},
    {"headHeight", WorkerData::HEAD_HEIGHT_MIN, WorkerData::HEAD_HEIGHT_MAX, 0},
    {"headScale", WorkerData::HEAD_SCALE_MIN, WorkerData::HEAD_SCALE_MAX, 1},
    {"headForward", WorkerData::HEAD_FORWARD_MIN, WorkerData::HEAD_FORWARD_MAX, 0},
    {"neckScale", 1, 1.3, 1},
}};

// NaN passes both comparisons and comes back unchanged, so repair() tests for a finite value
// before calling this.
double clampTo(double v, double min, double max) {
  return v < min ? min : (v > max ? max : v);
}

// Cuts from the first match onward: "jacket_uniform_female" gives "jacket_uniform", while
// "shoes17" and "" come back as they are. Searching for "_male" first is harmless, since "_female"
// does not contain that text with its underscore.
std::string cutGenderEnding(const std::string& tag) {
  size_t at = tag.find("_male");
  if (at == std::string::npos) at = tag.find("_female");
  return at == std::string::npos ? tag : tag.substr(0, at);
}

void logRepair(std::string_view key, const std::string& from, const std::string& to) {
  Tracer::warn("Worker look repaired: " + std::string(key) + " " + from + " -> " + to);
}

}  // namespace

WorkerData::WorkerData() {
  setupDefaults();
}

// The delegated constructor has already set the defaults, so keys absent from the saved form end
// up with default values instead of leftovers.
WorkerData::WorkerData(const rt::Value& saved) : WorkerData() {
  populateWorkerData(saved);
}

// Shares the const lookup so the names are listed once. Casting const away is legal here because
// this overload runs only on a non-const record.
std::string* WorkerData::slot(std::string_view type) {
  return const_cast<std::string*>(static_cast<const WorkerData*>(this)->slot(type));
}

// The pointer refers to the record's own member, so it is valid only as long as the record. Each
// name in SLOTS needs a line here, because the loops over SLOTS dereference the result without a
// null test.
const std::string* WorkerData::slot(std::string_view type) const {
  if (type == "shirt") return &shirt;
  if (type == "jacket") return &jacket;
  if (type == "pants") return &pants;
  if (type == "hair") return &hair;
  if (type == "hat") return &hat;
  if (type == "shoes") return &shoes;
  if (type == "facialhair") return &facialhair;
  if (type == "acca") return &acca;
  if (type == "accb") return &accb;
  if (type == "accc") return &accc;
  if (type == "accd") return &accd;
  return nullptr;
}

// Works key by key: one bad value is logged and leaves its field as it was, and the remaining keys
// are still read.
void WorkerData::populateWorkerData(const rt::Value& saved) {
  if (!saved.isObject()) {
    Tracer::warn(std::string("WorkerData: the saved look is not an object (") + saved.typeName() + "); kept as it was");
    return;
  }
  auto wrongKind = [](std::string_view key, const rt::Value& v) {
    Tracer::warn("WorkerData: saved key " + std::string(key) + " holds " + v.toJson() + ", not read");
  };
  if (saved.hasOwn("gender")) {
    const rt::Value& v = saved.get("gender");
    if (v.isString())
      gender = v.getString();
    else
      wrongKind("gender", v);
  }
  for (const auto& c : kColors) {
    if (!saved.hasOwn(c.key)) continue;
    const rt::Value& v = saved.get(c.key);
    // A value that is not a number becomes NaN, which fails the finite test below and so lands in
    // the same warning as an out-of-range one.
    const double d = v.isNumber() ? v.getNumber() : NAN;
    // The range test must come before the cast, as converting a negative or too large double to
    // uint32_t is undefined. Values above 0xFFFFFF still get through here and are replaced in
    // repair().
    if (std::isfinite(d) && d >= 0 && d <= 0xFFFFFFFFu)
      this->*c.field = static_cast<uint32_t>(d);
    else
      wrongKind(c.key, v);
  }
  for (const auto& n : kNumbers) {
    if (n.key == "mouthStyle" || !saved.hasOwn(n.key)) continue;  // there is one mouth style
    const rt::Value& v = saved.get(n.key);
    if (v.isNumber())
      this->*n.field = v.getNumber();
    else
      wrongKind(n.key, v);
  }
  if (saved.hasOwn("isBulky")) {
    const rt::Value& v = saved.get("isBulky");
    // A number is accepted as well as a boolean, and its truthiness decides the flag.
    if (v.isBool() || v.isNumber())
      isBulky = v.truthy();
    else
      wrongKind("isBulky", v);
  }
  // Text replaces the tag without a catalogue lookup, a null value empties the slot, and other
  // kinds leave the worn tag in place.
  for (std::string_view type : SLOTS) {
    if (!saved.hasOwn(type)) continue;
    const rt::Value& v = saved.get(type);
    if (v.isString())
      *slot(type) = v.getString();
    else if (v.isNullish())
      slot(type)->clear();
    else
      wrongKind(type, v);
  }
}

rt::Value WorkerData::getDataToSave() const {
  rt::Value out = rt::Value::object();
  out.set("gender", gender);
  for (const auto& c : kColors) out.set(c.key, this->*c.field);
  for (const auto& n : kNumbers) out.set(n.key, this->*n.field);
  out.set("isBulky", isBulky);
  for (std::string_view type : SLOTS) out.set(type, *slot(type));
  return out;
}

// Hair and facial hair are not part of the result. Empty slots keep their place, so the index of a
// slot is fixed: pants are at 2 whether or not a jacket is worn.
std::vector<std::string> WorkerData::getClothingTags() const {
  std::vector<std::string> tags;
  for (const std::string* tag : {&shirt, &jacket, &pants, &hat, &shoes, &acca, &accb, &accc, &accd})
    tags.push_back(cutGenderEnding(*tag));
  return tags;
}

// Writes every field, so nothing of an earlier look survives a reset. The values repeat the member
// initialisers in the class, and the two sets have to be changed together.
void WorkerData::setupDefaults() {
  gender = GENDER_MALE;
  skinTone = 0xF3CDAB;
  hairColor = 0x43322C;
  eyeStyle = 1;
  eyeDefaultExpression = 1;
  eyeHeight = 0;
  eyeSpacing = 0;
  mouthStyle = 1;
  mouthDefaultExpression = 1;
  mouthHeight = 0;
  headHeight = 0;
  headScale = 1;
  headForward = 0;
  neckScale = 1;
  isBulky = false;
  shirt = "jacket_uniform_male";
  jacket = "";
  pants = "pants_vazuzav_male";
  hair = "hair_short_1";
  hat = "visor_workers";
  shoes = "shoes17";
  facialhair = acca = accb = accc = accd = "";
}

// Starts from the defaults and overrides only what differs, so the male uniform, the shoes and the
// empty accessory slots come from setupDefaults().
void WorkerData::setupPremadeMale() {
  setupDefaults();
  skinTone = 0xCD8F52;
  hairColor = 0x423122;
  eyeStyle = 2;
  eyeHeight = 1;
  mouthHeight = -2;
  headHeight = -7;
  headScale = 1.04;
  headForward = 5;
  neckScale = 1.3;
  isBulky = true;
  hair = "hair_vazuzav_1";
  hat = "";
  facialhair = "soulpatch";
}

// The mouth height of -6 is assigned directly, because adjustValue() would hold it at -3. repair()
// allows it through its wider range.
void WorkerData::setupPremadeFemale() {
  setupDefaults();
  gender = GENDER_FEMALE;
  skinTone = 0xF5C89D;
  hairColor = 0x823A1C;
  mouthHeight = -6;
  headHeight = 3;
  headScale = 0.97;
  headForward = -4;
  shirt = "jacket_uniform_female";
  pants = "pants_vazuzav_female";
  hair = "hair_direv_1";
  hat = "hat27";
  accc = "charmbracelets";
}

// The text is stored before it is examined. An unrecognised gender returns early with the clothing
// untouched, whereas a known one replaces shirt, hair and pants and empties the jacket and belt.
// Hat, shoes, facial hair and the other accessories stay on in both cases.
void WorkerData::setGender(std::string_view newGender) {
  gender = newGender;
  if (newGender == GENDER_MALE) {
    shirt = "jacket_uniform_male";
    hair = "hair_short_1";
    pants = "pants_vazuzav_male";
  } else if (newGender == GENDER_FEMALE) {
    shirt = "jacket_uniform_female";
    hair = "hair_ponytailbangs_1";
    pants = "pants_vazuzav_female";
  } else {
    return;
  }
  jacket = "";
  accb = "";
}

void WorkerData::randomizeFace() {
  randomizeFace(rt::randomUniform);
}

// Takes eleven draws in a fixed order. A repeatable source gives the same face only while that
// order holds, so moving or adding a draw changes the faces that follow from it.
void WorkerData::randomizeFace(const RandomSource& random) {
  // A pick from n choices; a source that answers 1 or more still stays inside.
  auto pick = [&](size_t n) { return std::min(static_cast<size_t>(std::floor(random() * n)), n - 1); };
  // A fraction of exactly 0 would give style or mouth 0, which have no art.
  eyeStyle = std::max(1.0, std::ceil(random() * EYE_STYLE_MAX));
  // The draw picks a position, not a frame number: 0.35 of ten options is position 3, which holds
  // frame 4.
  eyeDefaultExpression = eyeDefaultOptions[pick(eyeDefaultOptions.size())];
  mouthStyle = 1;
  // Rounding up makes the range start at 1: a draw of 0.5 gives 10.5, hence mouth 11.
  mouthDefaultExpression = std::max(1.0, std::ceil(random() * MOUTH_DEFAULT_MAX));
  hairColor = hairColorOptions[pick(hairColorOptions.size())];
  skinTone = skinToneOptions[pick(skinToneOptions.size())];
  // Whole steps counted from the minimum: a draw of 0.5 gives -10 + 15 = 5. Rounding down means
  // the maximum is not reached for fractions below 1, so heights run from -10 to 19.
  headHeight = HEAD_HEIGHT_MIN + std::floor(random() * (HEAD_HEIGHT_MAX - HEAD_HEIGHT_MIN));
  headForward = HEAD_FORWARD_MIN + std::floor(random() * (HEAD_FORWARD_MAX - HEAD_FORWARD_MIN));
  // Rounding can carry the sum up to the maximum, which is never drawn.
  headScale = std::min(HEAD_SCALE_MIN + random() * (HEAD_SCALE_MAX - HEAD_SCALE_MIN),
                       std::nextafter(HEAD_SCALE_MAX, HEAD_SCALE_MIN));
  eyeSpacing = EYE_SPACING_MIN + std::floor(random() * (EYE_SPACING_MAX - EYE_SPACING_MIN));
  eyeHeight = EYE_HEIGHT_MIN + std::floor(random() * (EYE_HEIGHT_MAX - EYE_HEIGHT_MIN));
  mouthHeight = MOUTH_HEIGHT_MIN + std::floor(random() * (MOUTH_HEIGHT_MAX - MOUTH_HEIGHT_MIN));
}

// The names are the editor's control names, which partly differ from the saved keys:
// "mouthDefault" sets mouthDefaultExpression. Neck scale and mouth style have no entry, so they
// end in the error at the bottom.
void WorkerData::adjustValue(std::string_view name, double value) {
  struct Clamped {
    std::string_view name;
    double WorkerData::*field;
    double min, max;
  };
  static constexpr std::array<Clamped, 6> kClamped = {{
      {"eyeHeight", &WorkerData::eyeHeight, EYE_HEIGHT_MIN, EYE_HEIGHT_MAX},
      {"eyeSpacing", &WorkerData::eyeSpacing, EYE_SPACING_MIN, EYE_SPACING_MAX},
      {"mouthHeight", &WorkerData::mouthHeight, MOUTH_HEIGHT_MIN, MOUTH_HEIGHT_MAX},
      {"headHeight", &WorkerData::headHeight, HEAD_HEIGHT_MIN, HEAD_HEIGHT_MAX},
      {"headForward", &WorkerData::headForward, HEAD_FORWARD_MIN, HEAD_FORWARD_MAX},
      {"headScale", &WorkerData::headScale, HEAD_SCALE_MIN, HEAD_SCALE_MAX},
  }};
  // Each test fails for NaN, so a value that is not a number changes nothing.
  for (const auto& c : kClamped) {
    if (c.name != name) continue;
    if (value >= c.min && value <= c.max)
      this->*c.field = value;
    else if (value < c.min)
      this->*c.field = c.min;
    else if (value > c.max)
      this->*c.field = c.max;
    return;
  }
  if (name == "eyeStyle" || name == "mouthDefault") {
    double& field = name == "eyeStyle" ? eyeStyle : mouthDefaultExpression;
    const double max = name == "eyeStyle" ? EYE_STYLE_MAX : MOUTH_DEFAULT_MAX;
    if (value > 0 && value <= max)
      field = value;
    else if (value < 1)
      field = 1;
    else if (value > max)
      field = max;
    return;
  }
  // The value is a position in eyeDefaultOptions, not a frame: 1 selects frame 13, and 3.7 is cut
  // to position 3, frame 4. Positions outside the list take its first or last frame.
  if (name == "eyeDefault") {
    const double last = static_cast<double>(eyeDefaultOptions.size() - 1);
    if (value < 0)
      eyeDefaultExpression = eyeDefaultOptions.front();
    else if (value > last)
      eyeDefaultExpression = eyeDefaultOptions.back();
    else if (value >= 0)
      eyeDefaultExpression = eyeDefaultOptions[static_cast<size_t>(value)];
    return;
  }
  Tracer::error("No such type: " + std::string(name) + " (Value " + rt::numberToString(value) + ")");
}

// Gender is settled first because the replacement clothing depends on it. The helpers log before
// they assign, since the message needs the old value, and they also keep the count.
int WorkerData::repair(const ClothingData& clothing) {
  int repairs = 0;
  auto setText = [&](std::string_view key, std::string& field, std::string to) {
    logRepair(key, "\"" + field + "\"", "\"" + to + "\"");
    field = std::move(to);
    ++repairs;
  };
  auto setNumber = [&](std::string_view key, double& field, double to) {
    logRepair(key, rt::numberToString(field), rt::numberToString(to));
    field = to;
    ++repairs;
  };

  if (gender != GENDER_MALE && gender != GENDER_FEMALE) setText("gender", gender, std::string(GENDER_MALE));
  const bool female = gender == GENDER_FEMALE;

  // The replacements are the first options, which are also the default skin and hair colours.
  for (const auto& c : kColors)
    if (this->*c.field > 0xFFFFFF) {
      const uint32_t to = c.key == "skinTone" ? skinToneOptions[0] : hairColorOptions[0];
      logRepair(c.key, std::to_string(this->*c.field), std::to_string(to));
      this->*c.field = to;
      ++repairs;
    }

  // Whole numbers that name art: eye sets 1 to 9, idle mouths 1 to 21.
  auto wholeIn = [&](std::string_view key, double& field, double min, double max) {
    // Rounds and then clamps: 4.6 becomes 5, and an eye style of 12 becomes 9. NaN or infinity
    // becomes the minimum.
    double to = std::isfinite(field) ? clampTo(std::round(field), min, max) : min;
    // NaN compares unequal to everything, so it is replaced here too, while a value already in
    // order is neither logged nor counted.
    if (to != field) setNumber(key, field, to);
  };
  wholeIn("eyeStyle", eyeStyle, 1, EYE_STYLE_MAX);
  wholeIn("mouthDefaultExpression", mouthDefaultExpression, 1, MOUTH_DEFAULT_MAX);
  if (mouthStyle != 1) setNumber("mouthStyle", mouthStyle, 1);
  // Membership is tested instead of a range because the list has gaps: frame 2 lies between valid
  // frames but is not offered, so it becomes 1.
  if (std::find(eyeDefaultOptions.begin(), eyeDefaultOptions.end(), eyeDefaultExpression) == eyeDefaultOptions.end())
    setNumber("eyeDefaultExpression", eyeDefaultExpression, eyeDefaultOptions.front());

  for (const auto& r : kRepairRanges) {
    double& field = this->*std::find_if(kNumbers.begin(), kNumbers.end(), [&](const NumberField& n) {
                             return n.key == r.key;
                           })->field;
    // A head scale of 1.5 becomes 1.1, but an infinite one becomes 1, because infinity says
    // nothing about the intended side.
    const double to = std::isfinite(field) ? clampTo(field, r.min, r.max) : r.fallback;
    if (to != field) setNumber(r.key, field, to);
  }

  // An empty slot counts as valid and is not filled. A tag must both exist and belong to this
  // slot's type, so a hat's tag in the shoes slot is removed. The tag's gender is not compared
  // with the worker's.
  for (std::string_view type : SLOTS) {
    std::string& tag = *slot(type);
    if (tag.empty()) continue;
    const ClothingItem* item = clothing.getItemFromSKU(tag);
    if (item && item->type == type) continue;
    std::string to;
    if (type == "shirt")
      to = female ? "shirt_00_female" : "shirt_00_male";
    else if (type == "pants")
      to = female ? "pants_01_female" : "pants_01_male";
    else if (type == "hair")
      to = female ? "hair_ponytailbangs_1" : "hair_short_1";
    setText(type, tag, std::move(to));
  }
  return repairs;
}

}  // namespace slush
