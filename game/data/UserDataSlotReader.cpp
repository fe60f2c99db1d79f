// Reading one stored slot into the profile, checking and repairing every
// value on the way.
#include "data/UserDataSlotReader.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "api/utils/Tracer.h"
#include "data/ClothingData.h"
#include "data/FurniData.h"
#include "data/GameData.h"
#include "data/ProfileHost.h"
#include "data/Upgrade.h"
#include "data/WorkerData.h"
#include "managers/ChallengeManager.h"

namespace slush {

namespace {

// Exact match against the worker's slot names.
bool isClothingType(std::string_view type) {
  return std::find(WorkerData::SLOTS.begin(), WorkerData::SLOTS.end(), type) != WorkerData::SLOTS.end();
}

}  // namespace

// The repairs beyond the cap are summed up in one last line when the reader goes away. It calls
// note directly, because repaired would count it as unlisted again. The profile must outlive the
// reader.
UserData::SlotReader::~SlotReader() {
  if (unlisted_ > 0) note("and " + std::to_string(unlisted_) + " more repairs of the same kinds");
}

std::string UserData::SlotReader::cutText(const std::string& text, size_t limit) {
  if (text.size() <= limit) return text;
  // Steps back over UTF-8 continuation bytes so no character is split. With limit 40 and a
  // two-byte character at bytes 39 and 40, the cut falls at 39.
  size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

// Writes to the profile's list and the log without checking the cap; that is up to repaired.
void UserData::SlotReader::note(const std::string& what) {
  std::string line = "Save slot " + std::to_string(slot_) + " repaired: " + what;
  user_.loadRepairs.push_back(line);
  Tracer::warn(line);
}

void UserData::SlotReader::repaired(const std::string& what) {
  // A quiet reader still repairs values but reports nothing, and it doesn't count towards the
  // summary line either.
  if (quiet_) return;
  if (user_.loadRepairs.size() >= MAX_REPAIR_LINES) {
    ++unlisted_;
    return;
  }
  note(what);
}

// Null means the catalogue has no such tag; the readers below treat that as a reason to drop or
// replace a row.
const FurniData* UserData::SlotReader::lookUp(const std::string& tag) const {
  const auto& furni = user_.furniByTag();
  auto at = furni.find(tag);
  return at == furni.end() ? nullptr : at->second;
}

double UserData::SlotReader::number(std::string_view key, double fallback, double min, double max, bool whole,
                                    bool required) {
  const rt::Value& v = get(key);
  // A required value is missing only when undefined, so a stored 0 goes on to the range check. An
  // optional one takes the fallback for any falsy value and reports nothing.
  if (required ? v.isUndefined() : !v.truthy()) {
    if (required) repaired("'" + std::string(key) + "' was missing");
    return fallback;
  }
  // Texts and booleans are converted rather than refused; anything else becomes NaN and takes the
  // fallback. The fallback itself is returned without a range check, so callers must pass one in
  // range.
  double n = v.isNumber() || v.isString() || v.isBool() ? v.asNumber() : std::nan("");
  if (!std::isfinite(n)) {
    repaired("'" + std::string(key) + "' was not a number");
    return fallback;
  }
  if (!v.isNumber()) repaired("'" + std::string(key) + "' held " + v.toJson() + ", read as " + rt::numberToString(n));
  return bring(key, n, min, max, whole);
}

// Rounds down first and clamps after, so a whole value stays whole between whole limits. A rank of
// 3.7 becomes 3, a rank of 0 becomes 1, and both are reported.
double UserData::SlotReader::bring(std::string_view key, double n, double min, double max, bool whole) {
  double out = whole ? std::floor(n) : n;
  out = std::clamp(out, min, max);
  if (out != n) repaired("'" + std::string(key) + "' " + rt::numberToString(n) + " became " + rt::numberToString(out));
  return out;
}

uint32_t UserData::SlotReader::colour(std::string_view key, uint32_t fallback) {
  const rt::Value& v = get(key);
  if (v.isUndefined() || v.isNull()) return fallback;
  // The range is checked before the cast, since converting a negative or too large double to
  // uint32_t is undefined. Only whole values from 0 to 0xFFFFFF pass; they are not rounded or
  // clamped.
  if (!v.isNumber() || !std::isfinite(v.getNumber()) || v.getNumber() < 0 || v.getNumber() > 0xFFFFFF ||
      std::floor(v.getNumber()) != v.getNumber()) {
    repaired("'" + std::string(key) + "' was not a colour");
    return fallback;
  }
  return static_cast<uint32_t>(v.getNumber());
}

void UserData::SlotReader::fitTo(std::vector<double>& list, std::string_view key, size_t size) {
  // Size 0 means the length is free. A long list is cut with a report; a short one is filled up
  // with zeros silently, as when a save has fewer entries than the current tables.
  if (size == 0 || list.size() == size) return;
  if (list.size() > size) repaired("'" + std::string(key) + "' was cut to " + std::to_string(size) + " entries");
  list.resize(size, 0);
}

std::vector<double> UserData::SlotReader::numbers(std::string_view key, double min, double max, bool whole,
                                                  size_t size) {
  std::vector<double> out;
  const rt::Value& v = get(key);
  size_t fixed = 0;
  if (v.isArray()) {
    out.reserve(v.size());
    for (const rt::Value& entry : v.getArray()) {
      double n = entry.isNumber() ? entry.getNumber() : entry.isBool() ? entry.asNumber() : std::nan("");
      // Entries are repaired in place, never dropped, because the position says which customer or
      // minigame they belong to. With limits 0 to 4, an entry of 5.5 is floored to 5 and stored as
      // 4.
      double kept = std::isfinite(n) ? std::clamp(whole ? std::floor(n) : n, min, max) : 0;
      // NaN is unequal to everything, so an entry that isn't a number is stored as 0 and always
      // counted here.
      if (kept != n) ++fixed;
      out.push_back(kept);
    }
  }
  if (fixed > 0) repaired("'" + std::string(key) + "' had " + std::to_string(fixed) + " entries out of range");
  // A value that isn't a list reaches this as an empty list and so comes back as size zeros.
  fitTo(out, key, size);
  return out;
}

std::vector<double> UserData::SlotReader::flags(std::string_view key, size_t size) {
  std::vector<double> out;
  const rt::Value& v = get(key);
  size_t fixed = 0;
  if (v.isArray()) {
    for (const rt::Value& entry : v.getArray()) {
      double n = entry.truthy() ? 1 : 0;
      // Only the numbers 0 and 1 count as sound. An entry of true is stored as 1 but still
      // reported, and so is a 2.
      if (!(entry.isNumber() && entry.getNumber() == n)) ++fixed;
      out.push_back(n);
    }
  }
  if (fixed > 0) repaired("'" + std::string(key) + "' had " + std::to_string(fixed) + " entries that were not 0 or 1");
  fitTo(out, key, size);
  return out;
}

std::vector<std::string> UserData::SlotReader::texts(std::string_view key) {
  std::vector<std::string> out;
  const rt::Value& v = get(key);
  size_t dropped = 0;
  // Anything but a list is read as an empty one. Entries that aren't texts are dropped, so
  // positions can shift; use this only for lists where the position has no meaning.
  for (const rt::Value& entry : v.isArray() ? v.getArray() : rt::ValueArray{}) {
    if (entry.isString())
      out.push_back(entry.getString());
    else
      ++dropped;
  }
  if (dropped > 0)
    repaired("'" + std::string(key) + "' dropped " + std::to_string(dropped) + " entries that were not texts");
  return out;
}

std::string UserData::SlotReader::name() {
  const rt::Value& v = get("playername");
  if (!v.isString()) {
    repaired("'playername' was missing or not a text");
    return "Anonymous";
  }
  // The limit is in bytes, not characters, and cutText may stop a little short of it.
  std::string name = cutText(v.getString(), MAX_NAME_BYTES);
  if (name.size() != v.getString().size())
    repaired("'playername' was cut to " + std::to_string(name.size()) + " bytes");
  return name;
}

bool UserData::SlotReader::isList(std::string_view key, bool logIfNot) {
  const rt::Value& v = get(key);
  if (v.isArray()) return true;
  // An absent or falsy value isn't reported, since a save may simply lack the key; only a wrong
  // kind of value is.
  if (logIfNot && v.truthy()) repaired("'" + std::string(key) + "' was not a list");
  return false;
}

// Runs before the other readers that need its results: readWorker and readWardrobeAndBadges choose
// by whichCharacter.
void UserData::SlotReader::readTotals() {
  UserData& u = user_;
  u.myRank = number("rank", 1, 1, MAX_RANK, true, true);
  u.totalScore = number("score", 0, 0, MAX_AMOUNT, true, true);
  u.totalTips = number("tips", 0, 0, MAX_AMOUNT, true, true);
  u.currentDay = number("day", 1, 1, MAX_DAY, true, true);
  u.myName = name();
  // Without a stored total, what was earned is taken to be the tips just read, so tips must come
  // first.
  u.totalMoneyEarned = number("allmoney", u.totalTips, 0, MAX_AMOUNT, true, false);
  const rt::Value& character = get("character");
  u.whichCharacter = "dizer";
  if (character.truthy()) {
    if (character.isString() &&
        (character.getString() == "dizer" || character.getString() == "zizu" || character.getString() == "custom")) {
      u.whichCharacter = character.getString();
    } else {
      repaired("'character' was not a known character");
    }
  }
  // Ten placeholders, then the bought upgrades' tags.
  u.bonusUpgrades.clear();
  if (isList("bonuses", true)) {
    size_t fixed = 0;
    const std::vector<Upgrade>& shop = u.gameObj.gameData().shopItems;
    for (const rt::Value& entry : get("bonuses").getArray()) {
      if (entry.isString()) {
        const std::string& tag = entry.getString();
        bool sold = std::any_of(shop.begin(), shop.end(), [&](const Upgrade& up) { return up.tag == tag; });
        // hasBonus looks at the list being filled, which was cleared above, so it finds a tag that
        // already came earlier in this save.
        if (!sold || u.hasBonus(tag)) {
          repaired("'bonuses' dropped " + std::string(sold ? "a second " : "the unknown upgrade ") + "'" +
                   cutText(tag, 40) + "'");
          continue;
        }
        u.bonusUpgrades.push_back(entry);
      } else {
        if (!(entry.isNumber() && entry.getNumber() == 0)) ++fixed;
        // Entries that aren't texts become 0 instead of vanishing, which keeps the placeholders'
        // count. Below, zeros are added until there are at least ten entries.
        u.bonusUpgrades.emplace_back(0);
      }
    }
    if (fixed > 0) repaired("'bonuses' had " + std::to_string(fixed) + " entries that were neither 0 nor a tag");
  }
  while (u.bonusUpgrades.size() < 10) u.bonusUpgrades.emplace_back(0);
}

void UserData::SlotReader::readInventory() {
  UserData& u = user_;
  u.furniInventory.clear();
  if (!isList("inventory", true)) return;
  // Maps a tag to its row's index rather than to a pointer, because furniInventory may move its
  // storage as it grows.
  std::unordered_map<std::string, size_t> rowOf;
  for (const rt::Value& entry : get("inventory").getArray()) {
    if (!entry.isArray() || !entry.at(0).isString()) {
      repaired("an inventory row was not a furniture row");
      continue;
    }
    FurniRow row;
    row.tag = entry.at(0).getString();
    // Rows of unknown furniture go here, so later steps can count on a catalogue entry for each
    // row read from the save.
    if (lookUp(row.tag) == nullptr) {
      repaired("the inventory row of the unknown furniture '" + row.tag + "' was dropped");
      continue;
    }
    auto field = [&](size_t i, double fallback, double max) {
      const rt::Value& f = entry.at(i);
      if (f.isUndefined()) return fallback;  // older, shorter rows
      double n = f.isNumber() ? f.getNumber() : std::nan("");
      if (!std::isfinite(n)) {
        repaired("a field of the inventory row '" + row.tag + "' was not a number");
        return fallback;
      }
      // A max above 1 marks a whole-number field. Freshness has max 1 and keeps its fraction: 0.86
      // stays, while a stock of 2.5 becomes 2.
      double kept = std::clamp(max > 1 ? std::floor(n) : n, 0.0, max);
      if (kept != n) repaired("a field of the inventory row '" + row.tag + "' was out of range");
      return kept;
    };
    row.stock = field(1, 0, MAX_AMOUNT);
    row.placed = field(2, 0, MAX_AMOUNT);
    row.freshness = field(3, 1, 1);
    row.daysPlaced = field(4, 0, MAX_DAY);
    auto [seen, fresh] = rowOf.emplace(row.tag, u.furniInventory.size());
    // Merging keeps one row per tag, which findFurniRow relies on as it returns the first match.
    // Copies are added up, and the worse freshness and longer time placed win: (2, 1, 0.9, 4) and
    // (1, 1, 0.8, 6) give (3, 2, 0.8, 6).
    if (!fresh) {
      FurniRow* same = &u.furniInventory[seen->second];
      repaired("two inventory rows of '" + row.tag + "' were merged");
      same->stock = std::min(MAX_AMOUNT, same->stock + row.stock);
      same->placed = std::min(MAX_AMOUNT, same->placed + row.placed);
      same->freshness = std::min(same->freshness, row.freshness);
      same->daysPlaced = std::max(same->daysPlaced, row.daysPlaced);
      continue;
    }
    u.furniInventory.push_back(std::move(row));
  }
}

void UserData::SlotReader::readLayout() {
  UserData& u = user_;
  u.lobbyPlacement.clear();
  if (!isList("lobby", true)) return;
  // Every placed copy covers at least one grid cell of its own.
  const size_t cells = WALL_GRID_WIDTH * WALL_GRID_HEIGHT + FLOOR_GRID_WIDTH * FLOOR_GRID_HEIGHT;
  for (const rt::Value& entry : get("lobby").getArray()) {
    // The cap also bounds the search for doubles below, which scans all rows kept so far.
    if (u.lobbyPlacement.size() >= cells) {
      repaired("the lobby held more rows than it has cells; the rest were dropped");
      break;
    }
    if (!entry.isArray() || !entry.at(0).isString() || !entry.at(1).isNumber() || !entry.at(2).isNumber()) {
      repaired("a lobby row was not a layout row and was dropped");
      continue;
    }
    LobbyRow row{entry.at(0).getString(), entry.at(1).getNumber(), entry.at(2).getNumber()};
    const FurniData* furni = lookUp(row.tag);
    // Backdrops are tracked by number and not by position, so a layout row for one is dropped.
    if (furni == nullptr || furni->type == FurniData::TYPE_WALLPAPER || furni->type == FurniData::TYPE_FLOORING) {
      repaired("the lobby row of '" + row.tag + "', which is no furniture or poster, was dropped");
      continue;
    }
    const bool poster = furni->type == FurniData::TYPE_POSTER;
    // Posters are measured against the wall grid, everything else against the floor grid.
    const double gridWidth = poster ? WALL_GRID_WIDTH : FLOOR_GRID_WIDTH;
    const double gridHeight = poster ? WALL_GRID_HEIGHT : FLOOR_GRID_HEIGHT;
    // Positions must be whole cells, and the whole piece must fit: with width 2 on a grid 10 wide,
    // x may be 8 but not 9.
    const bool inside = std::isfinite(row.x) && std::isfinite(row.y) && std::floor(row.x) == row.x &&
                        std::floor(row.y) == row.y && row.x >= 0 && row.y >= 0 && row.x + furni->width <= gridWidth &&
                        row.y + furni->depth <= gridHeight;
    if (!inside) {
      repaired("the lobby row of '" + row.tag + "' lay outside the grid and was dropped");
      continue;
    }
    // removeFurniFromLobby finds a piece by tag and position, so two equal rows couldn't be told
    // apart.
    if (std::find(u.lobbyPlacement.begin(), u.lobbyPlacement.end(), row) != u.lobbyPlacement.end()) {
      repaired("a second lobby row of '" + row.tag + "' on the same cell was dropped");
      continue;
    }
    u.lobbyPlacement.push_back(std::move(row));
  }
}

// The copies counted as placed follow the layout: extra ones go back into
// stock, and a laid-out item without an inventory row gets one.
void UserData::SlotReader::reconcilePlaced() {
  UserData& u = user_;
  for (const LobbyRow& row : u.lobbyPlacement) {
    // Starts the new row at 0 placed; the loop below then sets the real count. Further copies of
    // the same tag find this row, so only one is added.
    if (u.findFurniRow(row.tag) == nullptr) {
      repaired("the laid-out '" + row.tag + "' had no inventory row");
      u.furniInventory.push_back({row.tag, 0, 0, 1, 0});
    }
  }
  for (FurniRow& row : u.furniInventory) {
    const FurniData* furni = lookUp(row.tag);
    // Backdrops have no layout rows and would count as 0 laid out here; repairBackdrop has already
    // set them.
    if (furni == nullptr || furni->type == FurniData::TYPE_WALLPAPER || furni->type == FurniData::TYPE_FLOORING)
      continue;
    double laidOut = static_cast<double>(std::count_if(u.lobbyPlacement.begin(), u.lobbyPlacement.end(),
                                                       [&](const LobbyRow& r) { return r.tag == row.tag; }));
    if (row.placed == laidOut) continue;
    repaired("'" + row.tag + "' counted " + rt::numberToString(row.placed) + " placed copies for " +
             rt::numberToString(laidOut) + " in the lobby");
    // With 2 in stock, 3 counted as placed and 1 laid out, stock becomes 4 and placed 1. When too
    // few were counted, only placed rises and stock is left alone.
    if (row.placed > laidOut) row.stock = std::min(MAX_AMOUNT, row.stock + row.placed - laidOut);
    row.placed = laidOut;
  }
}

// The wallpaper (or flooring) in use must be a catalogue row of its kind;
// its inventory row is up (0 in stock, 1 placed), every other one of the
// kind is in stock.
void UserData::SlotReader::repairBackdrop(std::string_view prefix, std::string_view type, double& inUse,
                                          std::string_view key) {
  UserData& u = user_;
  // The number and the prefix together form the tag, so "wall" and 3 look up "wall3". An absent
  // number silently becomes 1.
  inUse = number(key, 1, 1, 1e6, true, false);
  std::string tag = std::string(prefix) + rt::numberToString(inUse);
  const FurniData* furni = lookUp(tag);
  // Also refuses a tag that exists but is of another kind.
  if (furni == nullptr || furni->type != type) {
    repaired("'" + std::string(key) + "' named no " + std::string(type) + " and became 1");
    inUse = 1;
    tag = std::string(prefix) + "1";
  }
  if (u.findFurniRow(tag) == nullptr) {
    repaired("the " + std::string(type) + " in use had no inventory row");
    // Added as already up, so the loop below has nothing to correct for it.
    u.furniInventory.push_back({tag, 0, 1, 1, 0});
  }
  for (FurniRow& row : u.furniInventory) {
    const FurniData* of = lookUp(row.tag);
    if (of == nullptr || of->type != type) continue;
    if (row.tag == tag) {
      if (row.stock != 0 || row.placed != 1) {
        repaired("the " + std::string(type) + " in use was not counted as up");
        row.stock = 0;
        row.placed = 1;
      }
    } else if (row.placed != 0 || row.stock < 1) {
      repaired("the " + std::string(type) + " '" + row.tag + "' was not counted as in stock");
      row.stock = 1;
      row.placed = 0;
    }
  }
}

void UserData::SlotReader::readLobby() {
  UserData& u = user_;
  // The order matters: the backdrop repair needs the inventory rows, and reconcilePlaced needs
  // both inventory and layout, since it compares them.
  readInventory();
  readLayout();
  repairBackdrop("wall", FurniData::TYPE_WALLPAPER, u.lobbyWallpaper, "wallpaper");
  repairBackdrop("floor", FurniData::TYPE_FLOORING, u.lobbyFlooring, "flooring");
  reconcilePlaced();
  u.lobbyTrim = colour("lobbytrim", u.defaultLobbyTrim);
  u.lobbyTop = colour("lobbytop", u.defaultLobbyTop);
}

void UserData::SlotReader::readToppings() {
  UserData& u = user_;
  // Needs setupToppingIndexes to have run. With an empty index the size is 0, which fitTo takes as
  // free length.
  const size_t size = u.toppingIndexes.size();
  if (isList("toppings", true)) {
    u.toppingsUnlocked = flags("toppings", size);
  } else {
    // Sets both lists, but the revealed one is read again just below.
    u.setupDefaultToppingData();
  }
  // A save without this list treats every unlocked topping as already revealed, so none of them
  // waits in getAllToppingsToReveal.
  u.toppingsRevealed = isList("toppingsrevealed", true) ? flags("toppingsrevealed", size) : u.toppingsUnlocked;
  u.minigamesPlayed = isList("minigamesPlayed", true)
                          ? numbers("minigamesPlayed", 0, MAX_AMOUNT, true, NUMBER_OF_MINIGAMES)
                          : std::vector<double>(NUMBER_OF_MINIGAMES, 0);
  u.minigamePrizes = isList("minigamePrizes", true)
                         ? numbers("minigamePrizes", 0, MAX_AMOUNT, true, NUMBER_OF_MINIGAMES)
                         : std::vector<double>(NUMBER_OF_MINIGAMES, 0);
  u.lastRibbon = number("ribbon", 0, 0, MAX_DAY, true, false);
  u.totalTickets = number("tickets", 0, 0, MAX_AMOUNT, true, false);
  // Falls back to the tickets in hand, which must be read first.
  u.totalTicketsEarned = number("alltickets", u.totalTickets, 0, MAX_AMOUNT, true, false);
}

void UserData::SlotReader::readCustomers() {
  UserData& u = user_;
  const size_t size = u.customerListSize();
  // Reports nothing itself, because the line below has its own message. Without this list the
  // other four are not read, and all five return to their defaults.
  if (!isList("unlocked", false)) {
    repaired("'unlocked' was missing; the customers start over");
    u.setupDefaultCustomerData();
    return;
  }
  // Only reports lists of the wrong kind. The numbers calls below still run for them and give
  // zeros.
  for (const char* key : {"stars", "seals", "visits", "first"}) isList(key, true);
  u.customersUnlocked = flags("unlocked", size);
  u.customerStars = numbers("stars", 0, 4, true, size);
  // 3 is the highest seal; getCustomerPool takes anything below it as not yet gold.
  u.customerSeals = numbers("seals", 0, 3, true, size);
  u.customerVisits = numbers("visits", 0, MAX_AMOUNT, true, size);
  u.customerFirstVisit = numbers("first", 0, MAX_DAY, true, size);
  // Entry 0 stands for no customer.
  for (auto* list :
       {&u.customersUnlocked, &u.customerStars, &u.customerSeals, &u.customerVisits, &u.customerFirstVisit})
    (*list)[0] = 0;
}

void UserData::SlotReader::readWorker() {
  UserData& u = user_;
  WorkerData& worker = u.gameObj.workerData();
  // One slot's look never leaks into another.
  worker.setupDefaults();
  const rt::Value& saved = get("workerdata");
  if (saved.truthy() && saved.isObject()) {
    worker.populateWorkerData(saved);
    // Runs after the record is filled in, since it checks the values against the clothing
    // catalogue.
    int fixes = worker.repair(u.gameObj.clothingData());
    if (fixes > 0) repaired("the worker's look had " + std::to_string(fixes) + " values out of range or unknown");
    return;
  }
  if (saved.truthy()) repaired("'workerdata' was not a look record");
  // Without a usable record the look follows whichCharacter. A custom character has no premade
  // look, so it keeps the defaults set above.
  if (u.whichCharacter == "dizer") {
    worker.setupPremadeMale();
  } else if (u.whichCharacter == "zizu") {
    worker.setupPremadeFemale();
  } else {
    Tracer::error("Could not load previously-saved custom worker data.");
  }
}

void UserData::SlotReader::readWardrobeAndBadges() {
  UserData& u = user_;
  if (isList("clothinginventory", true)) {
    // Cleared only in this branch; the other one assigns a whole new list.
    u.clothingInventory.clear();
    const std::unordered_set<std::string>& known = u.clothingTags();
    size_t unknown = 0;
    for (std::string& tag : texts("clothinginventory")) {
      if (known.count(tag) > 0)
        u.clothingInventory.push_back(std::move(tag));
      else
        ++unknown;
    }
    if (unknown > 0) repaired("'clothinginventory' dropped " + std::to_string(unknown) + " tags of no clothing item");
  } else {
    Tracer::error("Could not find clothing inventory on save slot!  Generate a fresh batch.");
    // Depends on the worker's gender, so readWorker must have run before this.
    u.clothingInventory = u.gameObj.clothingData().getSKUsForInventory(u.whichCharacter, u.gameObj.workerData().gender);
  }
  // Used as the limit when there is no challenge manager to ask.
  size_t badges = 100;
  if (const ChallengeManager* manager = u.gameObj.challengeManager())
    badges = static_cast<size_t>(manager->getNumberOfBadges());
  // Size 0 leaves the length free, so a short list stays short; only entries past the badge table
  // are cut.
  u.medalsEarned = flags("medalsEarned", 0);
  if (u.medalsEarned.size() > badges) {
    repaired("'medalsEarned' was cut to the badge table");
    u.medalsEarned.resize(badges);
  }
  // The one list here that may hold negative and fractional values.
  u.medalProgress = numbers("medalProgress", -MAX_AMOUNT, MAX_AMOUNT, false, 0);
  if (u.medalProgress.size() > badges) u.medalProgress.resize(badges);
  u.hasNewClothing = flag("hasnewclothing");
  u.hasNewClothingTypes.clear();
  for (const std::string& type : texts("hasnewclothingtypes")) {
    if (!isClothingType(type))
      repaired("'hasnewclothingtypes' named the unknown type '" + cutText(type, 40) + "'");
    else if (!u.hasNewClothingFlag(type))
      u.hasNewClothingTypes.push_back(type);
  }
  u.hasNewFurni = flag("hasnewfurni");
  u.trainingFlags = flags("trainingflags", 0);
  // A flag's position matches its name in trainingFlagNames, so entries beyond the names belong to
  // no hint. A shorter list isn't filled up.
  if (u.trainingFlags.size() > u.trainingFlagNames.size()) {
    repaired("'trainingflags' was cut to the hints");
    u.trainingFlags.resize(u.trainingFlagNames.size());
  }
}

void UserData::SlotReader::readFlags() {
  UserData& u = user_;
  u.didShowParade = flag("shownparade");
  // The one number among on/off marks; absent means 0.
  u.seenFloatsInParade = number("floatsparade", 0, 0, MAX_AMOUNT, true, false);
  u.didClickTwitter = flag("clicktwitter");
  u.didClickFacebook = flag("clickfacebook");
  u.hasVisitedUpgradeShop = flag("visitedshop");
  u.hasVisitedBadgesScreen = flag("visitedbadges");
  u.hasVisitedLobbyEditor = flag("visitedlobby");
  u.hasPlacedFurniture = flag("placedfurni");
}

}  // namespace slush
