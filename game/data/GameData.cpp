/*
 * Answers questions about the catalogues of unlocks, shop upgrades and furniture, and prepares
 * number and topping graphics. The constructor loads the tables, the digit sheets and the music
 * tags; a profile must be attached before the shop tabs can be listed, and a wardrobe as well for
 * clothing. Digit images are assembled anew for each request. Placeable pieces are drawn once into
 * four parallel lists that share an index, and setupPlaceableBitmaps() has to build that cache
 * before its getters find anything. Bad requests are mostly logged and answered with an empty or
 * neutral value.
 */
#include "data/GameData.h"

#include <array>
#include <chrono>
#include <cmath>

#include "data/CatalogProfile.h"
#include "data/CatalogWardrobe.h"
#include "data/FoodData.h"
#include "rt/bitmap.h"
#include "rt/library.h"
#include "rt/log.h"
#include "rt/movieclip.h"

namespace slush {

namespace {

constexpr std::string_view kStarterWall = "wall1";
constexpr std::string_view kStarterFloor = "floor1";

}  // namespace

// setMusicTags() scans furniItems, so the tables have to be filled before the body runs.
GameData::GameData() : unlockArray(UnlockData::table()), shopItems(Upgrade::table()), furniItems(FurniData::table()) {
  setupTextSheets();
  setMusicTags();
}

GameData::~GameData() {
  releasePlaceableBitmaps();
}

std::vector<const UnlockData*> GameData::getUnlocksAtRank(int rank, bool filler) const {
  std::vector<const UnlockData*> out;
  for (const auto& row : unlockArray) {
    const bool isFiller = row.type == UnlockData::TYPE_FILLER;
    // At rank 5, filler rows of rank 5 and below are returned, but other rows only when their rank
    // is exactly 5. The pointers refer to elements of unlockArray and last only as long as those
    // do.
    if (filler ? (isFiller && row.rank <= rank) : (!isFiller && row.rank == rank)) out.push_back(&row);
  }
  return out;
}

std::vector<const UnlockData*> GameData::getFillerToppingsAtRank(int rank, bool rankUp) const {
  std::vector<const UnlockData*> out;
  for (const auto& row : unlockArray) {
    if (row.type != UnlockData::TYPE_TOPPINGFILLER || rank > row.maxRank) continue;
    // A row with rank 3 and maxRank 6 counts at ranks 4 to 6, and at rank 3 only when rankUp is
    // false. From rank 7 on it is dropped by the test above.
    if (rank > row.rank || (rank == row.rank && !rankUp)) out.push_back(&row);
  }
  return out;
}

int GameData::getToppingIndex(std::string_view id) const {
  int index = 0;
  for (const auto& row : unlockArray) {
    // Rows that are not ingredients don't use up an index: if the first and third rows are
    // ingredients, they get 0 and 1.
    if (!row.isIngredient()) continue;
    if (row.tag == id) return index;
    ++index;
  }
  return -1;
}

Upgrade* GameData::getUpgradeFromTag(std::string_view tag) {
  for (size_t i = 0; i < shopItems.size(); ++i) {
    if (shopItems[i].tag == tag) {
      // The position is written into the row on lookup, counted from 1, so it can be passed to
      // getUpgradeAt(). This write is why the method is not const.
      shopItems[i].index = static_cast<int>(i) + 1;
      return &shopItems[i];
    }
  }
  rt::logWarn("GameData: no shop upgrade with tag \"" + std::string(tag) + "\"");
  return nullptr;
}

const Upgrade* GameData::getUpgradeAt(int index) const {
  if (index < 1 || index > static_cast<int>(shopItems.size())) {
    rt::logWarn("GameData: no shop upgrade at position " + std::to_string(index));
    return nullptr;
  }
  // Position 1 is element 0; position 0 was turned away above, so the subtraction can't wrap.
  return &shopItems[static_cast<size_t>(index) - 1];
}

const FurniData* GameData::getFurniFromTag(std::string_view tag) const {
  for (const auto& item : furniItems)
    if (item.tag == tag) return &item;
  rt::logWarn("GameData: no furniture with tag \"" + std::string(tag) + "\"");
  return nullptr;
}

std::string GameData::getThemeTagForMonth(int month) const {
  // Month 0 is a valid entry of its own, so months index the list directly, without subtracting 1.
  if (month < 0 || month >= static_cast<int>(themeTagsPerMonth.size())) {
    rt::logWarn("GameData: no furniture theme for month " + std::to_string(month));
    return "unknown";
  }
  return themeTagsPerMonth[static_cast<size_t>(month)];
}

bool GameData::offeredByUnlocks(const FurniData& item) const {
  // A bonus for an ingredient waits until the player can use that ingredient;
  // bonuses for a blend or a customer are always on offer.
  if (!item.isScoreItem() || item.scoreType != "build") return true;
  // Reads the profile without a null check; getStoreTags() makes sure one is attached before
  // calling this.
  return profile_->hasTopping(item.toppingType, false);
}

std::vector<std::string> GameData::getStoreTags(std::string_view tab) const {
  std::vector<std::string> tags;
  // The tab name is checked before the profile, so a misspelt tab is reported as such even when no
  // profile is attached.
  const bool furnitureTab = tab == "furniture" || tab == "poster" || tab == "wallfloor";
  if (!furnitureTab && tab != "upgrades" && tab != "clothing") {
    rt::logWarn("GameData: no shop tab \"" + std::string(tab) + "\"");
    return tags;
  }
  if (!profile_) {
    rt::logError("GameData: shop tab \"" + std::string(tab) + "\" asked for before a profile is attached");
    return tags;
  }
  if (furnitureTab) {
    for (const auto& item : furniItems) {
      // The starter wallpaper and flooring are never listed, whatever their inStore flag says.
      if (item.tag == kStarterWall || item.tag == kStarterFloor || !item.inStore || !offeredByUnlocks(item)) continue;
      if (tab == "furniture" && item.type == FurniData::TYPE_FURNI) {
        tags.push_back(item.tag);
      } else if (tab == "poster" && item.type == FurniData::TYPE_POSTER) {
        tags.push_back(item.tag);
      } else if (tab == "wallfloor" &&
                 (item.type == FurniData::TYPE_WALLPAPER || item.type == FurniData::TYPE_FLOORING) &&
                 !profile_->alreadyOwnsFurniture(item.tag)) {
        tags.push_back(item.tag);
      }
    }
  } else if (tab == "upgrades") {
    for (const auto& upgrade : shopItems) {
      if (profile_->hasBonus(upgrade.tag)) continue;
      // An upgrade tied to a topping is hidden until the profile has that topping; one without a
      // topping skips this test.
      if (upgrade.toppingType && !profile_->hasTopping(*upgrade.toppingType, false)) continue;
      tags.push_back(upgrade.tag);
    }
  } else if (!wardrobe_) {
    rt::logError("GameData: the clothing tab asked for before the wardrobe is attached");
  } else {
    const std::string character = profile_->getWhichCharacter();
    const bool readyMade = character == "dizer" || character == "zizu";
    tags = wardrobe_->getAvailableClothingTags("", wardrobe_->workerGender(), true, false, readyMade);
  }
  return tags;
}

std::vector<std::string> GameData::getFurniStoreTags() const {
  std::vector<std::string> tags;
  // Depends on the catalogue alone: unlike getStoreTags() it needs no profile and keeps locked and
  // owned items.
  for (const auto& item : furniItems)
    if (item.inStore && item.tag != kStarterWall && item.tag != kStarterFloor) tags.push_back(item.tag);
  return tags;
}

void GameData::setMusicTags() {
  for (const auto& item : furniItems) {
    // If two music rows share a kind, the later one wins. An unknown kind is logged and leaves the
    // three tags as they were.
    if (item.special != FurniData::SPECIAL_MUSIC) continue;
    if (item.scoreType == "boombox") {
      boomboxTag = item.tag;
    } else if (item.scoreType == "phonograph") {
      phonographTag = item.tag;
    } else if (item.scoreType == "jukebox") {
      jukeboxTag = item.tag;
    } else {
      rt::logError("Unknown music furniture - scoreType needs to be set to the music type: " + item.tag);
    }
  }
}

int GameData::getSkyStartingFrame() const {
  int month = MONTH_JANUARY;
  if (profile_) {
    month = profile_->getMonth();
  } else {
    rt::logWarn("GameData: sky frame asked for before a profile is attached; using January");
  }
  // Months on either side of midsummer share frames, for example February and November at 8. Month
  // 0 and numbers outside the calendar get the January frame, 1.
  switch (month) {
    case 0:
    case MONTH_JANUARY:
    case MONTH_DECEMBER:
      return 1;
    case MONTH_FEBRUARY:
    case MONTH_NOVEMBER:
      return 8;
    case MONTH_MARCH:
      return 15;
    case MONTH_APRIL:
      return 29;
    case MONTH_MAY:
    case MONTH_SEPTEMBER:
      return 36;
    case MONTH_JUNE:
    case MONTH_AUGUST:
      return 43;
    case MONTH_JULY:
      return 50;
    case MONTH_OCTOBER:
      return 57;
    default:
      return 1;
  }
}

// --- Digit sheets ---

void GameData::setupTextSheets() {
  std::shared_ptr<rt::Library> library = rt::Library::global();
  std::string missing;
  // Returns null both for an absent symbol and for one that fails to load, so start-up goes on
  // without it. Load failures are logged at once, while absent names are gathered into a single
  // message.
  auto take = [&](const char* name) -> std::shared_ptr<rt::BitmapData> {
    if (library->hasSymbol(name)) {
      try {
        return rt::createLibraryBitmapData(*library, name);
      } catch (const std::exception& e) {
        rt::logError(std::string("GameData: digit sheet ") + name + ": " + e.what());
        return nullptr;
      }
    }
    missing += missing.empty() ? name : std::string(", ") + name;
    return nullptr;
  };
  rankLargeSheet = take("ranktext_large");
  rankSmallSheet = take("ranktext_small");
  qualitySheet = take("qualitytext");
  if (!missing.empty())
    rt::logError("GameData: the art library has no digit sheet " + missing + "; numbers stay blank");
}

std::shared_ptr<rt::Bitmap> GameData::getTextSheet(std::string_view sheetName, double number, bool extraGlyph) const {
  const bool large = sheetName == "large", small = sheetName == "small";
  // Any name other than "large" or "small" selects the quality sheet. The sheet and its widths
  // must be chosen by the same test, or glyphs would be cut at the wrong places.
  const std::shared_ptr<rt::BitmapData>& sheet = large ? rankLargeSheet : small ? rankSmallSheet : qualitySheet;
  const std::array<int, 11>& widths = large ? rankLargeWidths : small ? rankSmallWidths : qualityWidths;

  // Only non-negative whole numbers have digits.
  long long value = 0;
  // This test comes first because casting NaN, an infinity or a huge value to an integer is
  // undefined. Such input is written as 0, and a finite number above the limit as the limit.
  if (!std::isfinite(number) || number < 0) {
    rt::logWarn("GameData: digit sheet asked for " + std::to_string(number) + "; writing 0");
  } else if (number > double(TEXT_SHEET_MAX)) {
    rt::logWarn("GameData: digit sheet asked for " + std::to_string(number) + "; writing " +
                std::to_string(TEXT_SHEET_MAX));
    value = TEXT_SHEET_MAX;
  } else {
    // 12.7 is written as 12, with a warning.
    value = static_cast<long long>(std::floor(number));
    if (double(value) != number)
      rt::logWarn("GameData: digit sheet asked for " + std::to_string(number) + "; writing " + std::to_string(value));
  }
  const std::string digits = std::to_string(value);

  int width = 0;
  // The image is measured before it is created: "105" needs the widths of 1, 0 and 5, plus entry
  // 10 when the extra glyph is wanted.
  for (char c : digits) width += widths[static_cast<size_t>(c - '0')];
  if (extraGlyph) width += widths[10];

  std::shared_ptr<rt::BitmapData> pixels;
  if (!sheet || sheet->disposed()) {
    rt::logError("GameData: no digit sheet for \"" + std::string(sheetName) + "\"; the number stays blank");
    // The blank image keeps the width the number would have had, and at least one pixel.
    pixels = rt::BitmapData::create(std::max(width, 1), 1, true, 0);
  } else {
    const int height = sheet->height();
    pixels = rt::BitmapData::create(std::max(width, 1), height, true, 0);
    // Where each glyph starts on the sheet: digit d after the widths before
    // it, the extra glyph at the sheet's right edge.
    std::array<int, 10> starts{};
    // Widths of 10, 8 and 9 for the digits 0, 1 and 2 would put their starts at 0, 10 and 18.
    for (size_t d = 1; d < starts.size(); ++d) starts[d] = starts[d - 1] + widths[d - 1];
    int at = 0;
    for (char c : digits) {
      const size_t d = static_cast<size_t>(c - '0');
      pixels->copyPixels(*sheet, rt::Rect(starts[d], 0, widths[d], height), rt::Point(at, 0), true);
      // Moves the pen by this glyph's own width, since digits differ in width; after the loop it
      // marks where the extra glyph goes.
      at += widths[d];
    }
    if (extraGlyph && widths[10] > 0)
      pixels->copyPixels(*sheet, rt::Rect(sheet->width() - widths[10], 0, widths[10], height), rt::Point(at, 0), true);
  }
  auto bitmap = std::make_shared<rt::Bitmap>(pixels, rt::PixelSnapping::Auto, true);
  // Only the displayed bitmap is scaled; the pixels keep the size of the sheet.
  bitmap->setScale(TEXT_SHEET_SCALE);
  return bitmap;
}

// --- Placeable cache ---

void GameData::releasePlaceableBitmaps() {
  for (auto& bitmap : placeableBitmaps)
    if (bitmap) bitmap->dispose();
  placeableBitmapNames.clear();
  placeableBitmaps.clear();
  placeableBitmapX.clear();
  placeableBitmapY.clear();
  placeablesBuilt_ = false;
}

void GameData::addPlaceholder(const std::string& name) {
  placeableBitmapNames.push_back(name);
  // A transparent pixel takes the place of a locked or failed piece. All four lists grow together,
  // which keeps one index valid for each of them.
  placeableBitmaps.push_back(rt::BitmapData::create(1, 1, true, 0));
  placeableBitmapX.push_back(0);
  placeableBitmapY.push_back(0);
}

void GameData::addPlaceable(const std::string& name, const std::string& className, int frame) {
  std::shared_ptr<rt::MovieClip> clip = rt::Library::global()->createClip(className);
  clip->gotoAndStop(frame);
  // Measured in the clip's own coordinates, so its position on a parent plays no part.
  const rt::Rect art = clip->bounds(clip.get());
  const double sx = clip->scaleX() * PLACEABLE_UPSCALE, sy = clip->scaleY() * PLACEABLE_UPSCALE;
  // A clip that draws nothing still gets a pixel, never an empty bitmap.
  const double w = std::max(1.0, std::ceil(art.width * PLACEABLE_UPSCALE));
  const double h = std::max(1.0, std::ceil(art.height * PLACEABLE_UPSCALE));
  auto bitmap = rt::BitmapData::create(w, h, true, 0);
  rt::Matrix m = rt::Matrix::scaling(sx, sy);
  // Shifts the art's top left corner to the bitmap's origin, as pixels left of or above it would
  // be cut off. With an upscale of 2, a left edge at -12.5 gives a shift of 25. Rounding keeps the
  // shift to whole pixels.
  m.translate(std::round(-art.left() * PLACEABLE_UPSCALE), std::round(-art.top() * PLACEABLE_UPSCALE));
  bitmap->draw(*clip, m, {}, std::nullopt, true);
  // The lists are touched only after drawing has succeeded, so a clip that can't be created or
  // drawn leaves no half-made entry.
  placeableBitmapNames.push_back(name);
  placeableBitmaps.push_back(bitmap);
  // Offsets are stored before upscaling, in the clip's own units.
  placeableBitmapX.push_back(art.left());
  placeableBitmapY.push_back(art.top());
}

void GameData::setupPlaceableBitmaps(std::string_view className) {
  const auto started = std::chrono::steady_clock::now();
  // With a class name, one extra piece is added to the existing cache, without asking whether it
  // is unlocked. With an empty name the whole cache is rebuilt.
  if (!className.empty()) {
    const std::string name(className);
    try {
      // Caught just below, so calling too early ends in a log entry, not in an exception for the
      // caller.
      if (!placeablesBuilt_) throw std::runtime_error("the cache has not been built");
      if (placeableIndex(name) >= 0) {
        rt::logInfo("(Already have " + name + ")");
        return;
      }
      addPlaceable(name, name, 1);
    } catch (const std::exception& e) {
      rt::logError("Error adding placeable bitmap: " + name + " (" + e.what() + ")");
    }
    return;
  }

  releasePlaceableBitmaps();
  // Has to follow the release, which sets the flag back to false.
  placeablesBuilt_ = true;
  if (!profile_) rt::logError("GameData: placeable pieces drawn before a profile is attached; all count as locked");
  auto unlocked = [this](const std::string& id) { return profile_ && profile_->hasTopping(id, false); };
  // The cache's own order, and the turned face of the cookie sandwich last.
  const std::string flipped = FoodData::PLACE_OREO + "_flipped";
  const std::vector<std::string> names{FoodData::PLACE_CHERRY,  FoodData::PLACE_BANANA,  FoodData::PLACE_OREO,
                                       FoodData::PLACE_COOKIE,  FoodData::PLACE_GUMMIES, FoodData::PLACE_CLOUDBERRY,
                                       FoodData::PLACE_SWIZZLE, FoodData::PLACE_WAFFLE,  flipped};
  for (const std::string& name : names) {
    const bool isFlipped = name == flipped;
    // The turned face depends on the same unlock and the same clip as the plain piece,
    // "topping_oreos_chunk", but uses frame 2.
    const std::string piece = isFlipped ? FoodData::PLACE_OREO : name;
    try {
      if (!unlocked(piece))
        addPlaceholder(name);
      else
        addPlaceable(name, "topping_" + piece + "_chunk", isFlipped ? 2 : 1);
    } catch (const std::exception& e) {
      rt::logError("GameData: could not draw placeable piece " + name + ": " + e.what());
      // Each name keeps an entry even when its art fails; the test avoids adding a second one if
      // the name is already listed.
      if (placeableIndex(name) < 0) addPlaceholder(name);
    }
  }
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
  std::string list;
  for (const std::string& n : placeableBitmapNames) list += (list.empty() ? "" : ",") + n;
  rt::logInfo("Placeable bitmaps: " + std::to_string(placeableBitmapNames.size()) + " at " +
              std::to_string(PLACEABLE_UPSCALE).substr(0, 3) + "x in " + std::to_string(ms) + " ms: " + list);
}

int GameData::placeableIndex(std::string_view name) const {
  for (size_t i = 0; i < placeableBitmapNames.size(); ++i)
    if (placeableBitmapNames[i] == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<rt::BitmapData> GameData::getPlaceableBitmap(std::string_view name) const {
  int i = placeableIndex(name);
  // A locked piece yields its one-pixel placeholder; null means the name is not in the cache at
  // all.
  return i < 0 ? nullptr : placeableBitmaps[static_cast<size_t>(i)];
}

double GameData::getPlaceableOffsetX(std::string_view name) const {
  int i = placeableIndex(name);
  // 0 is returned for an unknown name as well as for a placeholder, so it doesn't show whether a
  // piece exists.
  return i < 0 ? 0 : placeableBitmapX[static_cast<size_t>(i)];
}

double GameData::getPlaceableOffsetY(std::string_view name) const {
  int i = placeableIndex(name);
  return i < 0 ? 0 : placeableBitmapY[static_cast<size_t>(i)];
}

std::string GameData::getTeamSKU(int team) {
  static constexpr std::array<std::string_view, 7> kTeams = {"tomatoes",  "sizzlers",  "hardshells", "coconuts",
                                                             "flapjacks", "buffaloes", "crushers"};
  // Teams count from 1: 1 is "tomatoes", 7 is "crushers", and 0 or 8 gives an empty string.
  if (team < 1 || team > static_cast<int>(kTeams.size())) return "";
  return std::string(kTeams[static_cast<size_t>(team) - 1]);
}

const std::string& GameData::musicTag(const std::string& kind) const {
  // Static because a reference is returned: an unknown kind needs an empty string that outlives
  // the call.
  static const std::string none;
  if (kind == "jukebox") return jukeboxTag;
  if (kind == "phonograph") return phonographTag;
  if (kind == "boombox") return boomboxTag;
  return none;
}

}  // namespace slush
