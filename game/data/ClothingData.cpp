/*
 * Turns the wardrobe's JSON text into checked rows and answers lookups by scanning them in order.
 * parseTable builds the rows, table() runs it for the embedded text and keeps the result, and the
 * constructor copies that into the object. Lookups by tag need only the rows. The shop and owned
 * lists also ask the attached profile which tags are owned, so setProfile must come before them.
 */
#include "data/ClothingData.h"

#include <set>
#include <utility>

#include "api/utils/Tracer.h"
#include "data/CatalogReader.h"
#include "data/WardrobeProfile.h"

namespace slush {

namespace {

// The two ready-made workers' starting wardrobes, in the order they are given.
const std::vector<std::string> kDizerInventory = {
    "pants_vazuzav_male", "jacket_uniform_male", "hair_vazuzav_1", "shoes17", "shoes18",
    "visor_vazuzav",      "jacket_vazuzav_male"};
const std::vector<std::string> kZizuInventory = {
    "pants_vazuzav_female", "jacket_uniform_female", "hair_direv_1",       "shoes17", "shoes19",
    "visor_workers",        "shirt_direv_female",    "pants_direv_female", "hat27",   "charmbracelets"};

// Splits the text at each '|' and ORs the bits of the names: "SHIRT_LONG|OPTIONS_HAS_NECK" gives
// 24 | 32 = 56. An empty text, or a '|' at either end, yields an empty name, which is no option
// and goes to row.fail.
uint32_t parseOptions(CatalogReader::Row& row, const std::string& text) {
  uint32_t bits = 0;
  size_t start = 0;
  // The test is <= so that an empty piece after a final '|' is still looked at. After the last
  // name start is size + 1, which ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('|', start);
    if (end == std::string::npos) end = text.size();
    const std::string name = text.substr(start, end - start);
    uint32_t one = 0;
    if (!ClothingItem::optionByName(name, one)) row.fail("unknown option '" + name + "'");
    bits |= one;
    start = end + 1;
  }
  return bits;
}

}  // namespace

std::vector<ClothingItem> ClothingData::parseTable(std::string_view json, std::string source) {
  // Kept outside the row callback, so that requireTag gets the same set for every row of the
  // table.
  std::set<std::string> seen;
  return CatalogReader(std::move(source), json).readRows<ClothingItem>([&](CatalogReader::Row& row) {
    std::string tag = row.requireTag(&seen);
    std::string title = row.requireString("title");
    std::string type = row.requireString("type");
    if (!ClothingItem::isType(type)) row.fail("unknown type '" + type + "'");
    // Hair and facial hair are chosen in the editor, never sold: no line of text.
    const bool freeStyle = type == ClothingItem::TYPE_HAIR || type == ClothingItem::TYPE_FACIALHAIR;
    std::string description = freeStyle ? std::string() : row.requireString("description");
    int price = row.intOr("price", 0, 0, 10000000);
    std::string gender = row.stringOr("gender", std::string(ClothingItem::GENDER_ALL));
    if (gender != ClothingItem::GENDER_ALL && gender != ClothingItem::GENDER_MALE &&
        gender != ClothingItem::GENDER_FEMALE)
      row.fail("field 'gender' must be \"male\", \"female\" or \"all\"");
    uint32_t options = 0;
    // A row without options keeps 0, and hasOption then holds for a mask of 0 alone.
    if (auto text = row.nullableString("options")) options = parseOptions(row, *text);
    bool inStore = row.boolOr("inStore", true);
    bool addToDefaultInventory = row.boolOr("addToDefaultInventory", false);
    int holidayBonus = row.intOr("holidayBonus", 0, 0, 12);
    bool hasBulkyVersion = row.boolOr("hasBulkyVersion", false);
    return ClothingItem(std::move(tag), std::move(title), std::move(description), std::move(type), price,
                        std::move(gender), options, inStore, addToDefaultInventory, holidayBonus, hasBulkyVersion);
  });
}

const std::vector<ClothingItem>& ClothingData::table() {
  // Built on the first call and shared afterwards. If parsing throws, the static stays unbuilt and
  // the next call tries again.
  static const std::vector<ClothingItem> rows =
      parseTable(CatalogReader::embeddedText("clothing.json"), "clothing.json");
  return rows;
}

ClothingData::ClothingData() : clothing(table()) {}

std::vector<std::string> ClothingData::getAvailableClothingTags(std::string_view type, std::string_view gender,
                                                                bool fromStore, bool defaultOnly, bool premade) const {
  std::vector<std::string> tags;
  // Needs no ownership, so it stands before the profile check and works with no profile attached.
  if (defaultOnly) {
    for (const auto& item : clothing)
      if (item.type == type && item.fits(gender) && item.addToDefaultInventory) tags.push_back(item.tag);
    return tags;
  }
  if (!profile_) {
    Tracer::error("ClothingData: the owned or shop clothing asked for before the profile is attached");
    return tags;
  }
  if (fromStore) {
    for (const auto& item : clothing) {
      if (!item.inStore || !item.fits(gender) || profile_->alreadyOwnsClothing(item.tag)) continue;
      // The premade bit splits hair alone: with premade false, a hair row carrying OPTIONS_PREMADE
      // is left out, while a hat row is not tested for it.
      if (item.type == ClothingItem::TYPE_HAIR && item.hasOption(ClothingItem::OPTIONS_PREMADE) != premade) continue;
      tags.push_back(item.tag);
    }
    return tags;
  }
  for (const auto& item : clothing)
    if (item.type == type && item.fits(gender) && profile_->alreadyOwnsClothing(item.tag)) tags.push_back(item.tag);
  return tags;
}

// The pointer leads into this object's own vector, so it holds only while the object lives and the
// vector is not changed.
const ClothingItem* ClothingData::getItemFromSKU(std::string_view tag) const {
  for (const auto& item : clothing)
    if (item.tag == tag) return &item;
  return nullptr;
}

bool ClothingData::clothingHasOption(std::string_view tag, uint32_t mask) const {
  const ClothingItem* item = getItemFromSKU(tag);
  return item && item->hasOption(mask);
}

bool ClothingData::clothingHasBulky(std::string_view tag) const {
  const ClothingItem* item = getItemFromSKU(tag);
  return item && item->hasBulkyVersion;
}

bool ClothingData::clothingExists(std::string_view tag, bool gendered) const {
  if (getItemFromSKU(tag)) return true;
  if (!gendered) return false;
  const std::string base(tag);
  // With gendered set, "jacket_uniform" is found through "jacket_uniform_male".
  return getItemFromSKU(base + "_male") || getItemFromSKU(base + "_female");
}

std::vector<std::string> ClothingData::getSKUsForInventory(std::string_view characterId,
                                                           std::string_view gender) const {
  std::vector<std::string> tags;
  // The two fixed wardrobes are handed out without a lookup in the table, so a tag renamed there
  // must be renamed in these lists too.
  if (characterId == "dizer") {
    tags = kDizerInventory;
  } else if (characterId == "zizu") {
    tags = kZizuInventory;
  } else {
    for (const auto& item : clothing)
      if (item.addToDefaultInventory && item.fits(gender)) tags.push_back(item.tag);
  }
  std::string line = "Generate Inventory: ";
  for (size_t i = 0; i < tags.size(); ++i) line += (i ? "," : "") + tags[i];
  Tracer::debug(line);
  return tags;
}

}  // namespace slush
