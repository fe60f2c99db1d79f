// The profile's save slots: opening and loading, creating a career,
// writing every key and flushing, the message bar of a save that did not
// go through, erasing, and what the slot choice shows of a stored slot.
#include "data/UserData.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "data/ClothingData.h"
#include "data/FurniData.h"
#include "data/GameData.h"
#include "data/ProfileHost.h"
#include "data/UserDataSlotReader.h"
#include "data/WorkerData.h"
#include "managers/ChallengeManager.h"
#include "rt/storage.h"

namespace slush {

namespace {

// An empty list becomes an empty array, so the key is still written.
rt::Value numbersToValue(const std::vector<double>& list) {
  rt::ValueArray out;
  out.reserve(list.size());
  for (double n : list) out.emplace_back(n);
  return rt::Value(std::move(out));
}

rt::Value textsToValue(const std::vector<std::string>& list) {
  rt::ValueArray out;
  out.reserve(list.size());
  for (const std::string& s : list) out.emplace_back(s);
  return rt::Value(std::move(out));
}

// The number at the start of a text ("12", " 12.5 and more"), or NaN.
double leadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  }
  // Digits are counted on both sides of the point, so ".5" and "5." are numbers while "-", "." and
  // an empty text are not.
  if (digits == 0) return std::nan("");
  // An exponent is never scanned, so "1e9" yields 1. The catch is for a run of digits too long for
  // a double, where stod throws out_of_range; that counts as no number.
  try {
    return std::stod(std::string(text.substr(start, i - start)));
  } catch (const std::exception&) {
    return std::nan("");
  }
}

}  // namespace

// Builds the index on first use and keeps it. It holds pointers into the furniItems list, so that
// list must not grow, shrink or be reordered afterwards. When two rows share a tag, emplace keeps
// the first.
const std::unordered_map<std::string, const FurniData*>& UserData::furniByTag() {
  if (furniByTag_.empty())
    for (const FurniData& row : gameObj.gameData().furniItems) furniByTag_.emplace(row.tag, &row);
  return furniByTag_;
}

// Filled on first use like furniByTag, but with copies of the tags, so it does not depend on the
// wardrobe list staying in place.
const std::unordered_set<std::string>& UserData::clothingTags() {
  if (clothingTags_.empty())
    for (const ClothingItem& item : gameObj.clothingData().clothing) clothingTags_.insert(item.tag);
  return clothingTags_;
}

// This name is all that ties a slot number to its stored entry; with a different prefix, careers
// already stored would no longer be found.
std::string UserData::slotEntryName(int slot) const {
  return saveSlotPrefix + std::to_string(slot);
}

// Turns a failed open into null and a log line, so callers test for null instead of catching.
std::shared_ptr<rt::StoreEntry> UserData::openEntry(int slot) const {
  try {
    return rt::LocalStore::instance().open(slotEntryName(slot), "/");
  } catch (const std::exception& e) {
    Tracer::error("Could not open save slot " + std::to_string(slot) + ": " + e.what());
    return nullptr;
  }
}

void UserData::loadData(int slot) {
  if (!validSlot(slot)) {
    Tracer::error("There is no save slot " + std::to_string(slot) + " to load.");
    return;
  }
  // Emptied before the reader runs, so the list speaks of this load alone.
  loadRepairs.clear();
  whichSlot = slot;
  ChallengeManager* badges = gameObj.challengeManager();
  if (badges != nullptr) badges->resetAllTallies();
  so = openEntry(slot);
  if (so == nullptr) return;

  // A missing rank and a rank of 0 both count as no career. createNewSlot then fills the profile
  // and opens the entry itself, and the steps after the branch run for either case.
  if (!so->data.get("rank").truthy()) {
    Tracer::error("No Existing Slot even though it thought there was, Create New Slot");
    createNewSlot(slot, "Nameless", "dizer");
  } else {
    // Read in place: nothing the reader does writes to the entry.
    SlotReader reader(*this, so->data, slot);
    reader.readTotals();
    reader.readLobby();
    reader.readToppings();
    // The limit is not among the stored keys; it is worked out again from myRank, which therefore
    // has to be in place by now.
    lastRankLimit = getRankLimit(myRank);
    lastMonthSeen = reader.number("lastmonth", 0, 0, 12, true, false);
    reader.readCustomers();
    reader.readWorker();
    reader.readWardrobeAndBadges();
    // The metric goes by the stored flag, not by the member set to true here. A career is created
    // with false stored, so it reports Continued_Game until a save has put true into its entry.
    const bool continued = reader.flag("continuedgame");
    hasContinuedGame = true;
    metric(continued ? "Continued_Game_Again" : "Continued_Game", "Slots");
    reader.readFlags();
  }

  // The tallies were reset before reading, so the progress handed over here does not mix with that
  // of a previously loaded career.
  if (badges != nullptr) badges->populateMedalProgress(medalProgress);
  clearScoresForToday();
  gameObj.submitStats();
}

// Sets up the whole profile in memory first and touches the stored entry only near the end, so
// that defaults, wardrobe and cheats are all settled when the keys are written. If the entry
// cannot be opened, the career exists in memory only.
void UserData::createNewSlot(int slot, std::string name, std::string character) {
  if (!validSlot(slot)) {
    Tracer::error("There is no save slot " + std::to_string(slot) + " to create.");
    return;
  }
  ChallengeManager* badges = gameObj.challengeManager();
  if (badges != nullptr) badges->resetAllTallies();
  // Just an empty name and one or two spaces count as no name. Every character other than "dizer"
  // takes the second default.
  if (name.empty() || name == " " || name == "  ") name = character == "dizer" ? "Vudir" : "Ravov";

  whichSlot = slot;
  myRank = 1;
  totalScore = 0;
  totalTips = STARTING_TIPS;
  totalTickets = totalMoneyEarned = totalTicketsEarned = lastRankLimit = lastMonthSeen = 0;
  currentDay = 1;
  myName = name;
  whichCharacter = character;
  hasNewClothing = true;
  if (character == "dizer")
    hasNewClothingTypes = {"shirt", "shoes", "hat"};
  else if (character == "zizu")
    hasNewClothingTypes = {"shirt", "shoes", "pants", "hat"};
  else
    hasNewClothingTypes = {"accd"};

  didShowParade = didClickTwitter = didClickFacebook = hasContinuedGame = false;
  hasVisitedUpgradeShop = hasVisitedLobbyEditor = hasPlacedFurniture = hasVisitedBadgesScreen = hasNewFurni = false;
  seenFloatsInParade = lastRibbon = 0;
  bonusUpgrades.clear();
  furniInventory.clear();
  clothingInventory.clear();
  lobbyPlacement.clear();
  medalsEarned.clear();
  medalProgress.clear();
  trainingFlags.clear();
  lobbyTrim = defaultLobbyTrim;
  lobbyTop = defaultLobbyTop;
  minigamesPlayed.assign(NUMBER_OF_MINIGAMES, 0);
  minigamePrizes.assign(NUMBER_OF_MINIGAMES, 0);
  // Ten zero entries replace the list emptied above, so a new career starts with every position
  // present.
  bonusUpgrades.assign(10, rt::Value(0));

  WorkerData& worker = gameObj.workerData();
  ClothingData& wardrobe = gameObj.clothingData();
  if (character == "dizer") {
    worker.setupPremadeMale();
    clothingInventory = wardrobe.getSKUsForInventory("dizer", "male");
  } else if (character == "zizu") {
    worker.setupPremadeFemale();
    clothingInventory = wardrobe.getSKUsForInventory("zizu", "female");
  } else {
    // A custom worker is not set up here; its gender must already be in the worker data, because
    // it decides which clothes are handed out.
    clothingInventory = wardrobe.getSKUsForInventory("custom", worker.gender);
  }

  // These two rows go with the wallpaper and flooring numbers set to 1 just below; change them
  // together.
  furniInventory.push_back({"wall1", 0, 1, 1, 0});
  furniInventory.push_back({"floor1", 0, 1, 1, 0});
  lobbyWallpaper = 1;
  lobbyFlooring = 1;

  setupDefaultCustomerData();
  setupDefaultToppingData();
  // Runs after the defaults, since it unlocks on top of them, and before the keys are written, so
  // that the raised rank and amounts are part of the first save.
  checkForCheats(name);

  // A fresh entry: nothing of an earlier career in this slot survives. A
  // file that holds something but no rank is not a career we can read; it
  // is kept aside rather than written over.
  so = openEntry(slot);
  if (so != nullptr && so->data.size() > 0 && !so->data.get("rank").truthy()) {
    try {
      so->keepAside("holds no rank");
    } catch (const std::exception& e) {
      Tracer::error("Save slot " + std::to_string(slot) +
                    " holds an entry without a rank that could not be kept aside (" + e.what() +
                    "); the new career is not saved there");
    }
  }
  if (so != nullptr) {
    // Has to follow the keeping aside, which needs the old content. Clearing matters because
    // writeSlotKeys only sets keys and would leave any others standing.
    so->clear();
    writeSlotKeys(true);
  }
  flushSaveSlot();
  clearScoresForToday();
}

void UserData::checkForCheats(const std::string& name) {
  if (!gameObj.isCheatMode()) return;
  const std::string lower = StringUtility::toLowerCase(name);
  static constexpr std::string_view WORD = "cheatrank";
  // Takes the text between the first "cheatrank" and the next one, or the end of the name. "Bo
  // CheatRank12" gives 12, "cheatrank5cheatrank9" gives 5, and "cheatrank7.9" gives 7.9, floored
  // to 7.
  size_t at = lower.find(WORD);
  if (at != std::string::npos) {
    size_t from = at + WORD.size();
    size_t to = lower.find(WORD, from);
    double rank =
        leadingNumber(std::string_view(lower).substr(from, to == std::string::npos ? std::string::npos : to - from));
    // At most the top of the table of titles' reach; a missing, broken or
    // too small number replays rank 1 only.
    rank = std::isfinite(rank) && rank >= 2 ? std::min(std::floor(rank), CHEAT_RANK_MAX) : 1;
    cheatLevelUp(rank);
    totalTips = CHEAT_TIPS;
    totalTickets = CHEAT_TICKETS;
  }
  // Runs in cheat mode for every name, with or without the word, and after any level-ups.
  if (ChallengeManager* badges = gameObj.challengeManager()) badges->recordUnlockTopping();
}

// Replays the ranks one at a time instead of jumping to the last, so that the unlocking step runs
// for each. The rank must not be NaN, which clamp would let through to the cast; checkForCheats
// sees to that.
void UserData::cheatLevelUp(double rank) {
  myRank = 1;
  totalScore = 0;
  lastRankLimit = 0;
  currentDay = 1;
  unlockCustomerAndTopping(false, true);
  const int top = static_cast<int>(std::clamp(rank, 1.0, CHEAT_RANK_MAX));
  // For a top of 3, rank 2 passes true as the second argument and rank 3 passes false. Rank, day
  // and score are set before each unlock call, with the score one point past that rank's limit.
  for (int r = 2; r <= top; ++r) {
    myRank = r;
    currentDay = r;
    lastRankLimit = getRankLimit(r);
    totalScore = lastRankLimit + 1;
    unlockCustomerAndTopping(true, r < top);
  }
}

// Shared by the full save and the worker-only save. It changes the entry in memory; nothing
// reaches storage until flushSaveSlot. The entry must be open.
void UserData::writeWorkerKeys() {
  so->data.set("workerdata", gameObj.workerData().getDataToSave());
  so->data.set("playername", myName);
  so->data.set("hasnewclothing", hasNewClothing);
  so->data.set("hasnewclothingtypes", textsToValue(hasNewClothingTypes));
}

// Copies the profile into the open entry without flushing. Keys it does not set stay as they are.
// keepUnknownKeysAside learns the game's keys by running this with creating false, so a new key
// must be written on that path too, or an oversized save will drop it as unknown.
void UserData::writeSlotKeys(bool creating) {
  rt::Value& d = so->data;
  d.set("day", currentDay);
  d.set("rank", myRank);
  d.set("tips", totalTips);
  d.set("tickets", totalTickets);
  d.set("score", totalScore);
  d.set("allmoney", totalMoneyEarned);
  d.set("alltickets", totalTicketsEarned);
  d.set("lastmonth", lastMonthSeen);
  writeWorkerKeys();
  d.set("unlocked", numbersToValue(customersUnlocked));
  d.set("stars", numbersToValue(customerStars));
  d.set("seals", numbersToValue(customerSeals));
  d.set("visits", numbersToValue(customerVisits));
  d.set("first", numbersToValue(customerFirstVisit));
  d.set("bonuses", rt::Value(bonusUpgrades));
  d.set("ribbon", lastRibbon);
  rt::ValueArray inventory;
  // Each row is stored as a bare array, so position alone tells the values apart; reordering them
  // would change the meaning of existing saves.
  for (const FurniRow& row : furniInventory)
    inventory.push_back(rt::Value::array({row.tag, row.stock, row.placed, row.freshness, row.daysPlaced}));
  d.set("inventory", rt::Value(std::move(inventory)));
  rt::ValueArray lobby;
  for (const LobbyRow& row : lobbyPlacement) lobby.push_back(rt::Value::array({row.tag, row.x, row.y}));
  d.set("lobby", rt::Value(std::move(lobby)));
  d.set("wallpaper", lobbyWallpaper);
  d.set("flooring", lobbyFlooring);
  d.set("lobbytrim", lobbyTrim);
  d.set("lobbytop", lobbyTop);
  d.set("clothinginventory", textsToValue(clothingInventory));
  d.set("hasnewfurni", hasNewFurni);
  d.set("toppings", numbersToValue(toppingsUnlocked));
  d.set("toppingsrevealed", numbersToValue(toppingsRevealed));
  d.set("minigamesPlayed", numbersToValue(minigamesPlayed));
  d.set("minigamePrizes", numbersToValue(minigamePrizes));
  d.set("continuedgame", hasContinuedGame);
  d.set("visitedshop", hasVisitedUpgradeShop);
  d.set("visitedbadges", hasVisitedBadgesScreen);
  d.set("shownparade", didShowParade);
  d.set("floatsparade", seenFloatsInParade);
  d.set("clicktwitter", didClickTwitter);
  d.set("clickfacebook", didClickFacebook);
  const ChallengeManager* badges = gameObj.challengeManager();
  if (creating) {
    d.set("character", whichCharacter);
    // A new career has no badges, unless the cheat path already earned
    // some: then the live lists are kept, so those are not paid twice.
    const bool live = gameObj.isCheatMode() && badges != nullptr;
    d.set("medalsEarned", live ? numbersToValue(medalsEarned) : rt::Value::array());
    d.set("medalProgress", live ? numbersToValue(badges->getMedalProgressArray()) : rt::Value::array());
    trainingFlags.clear();
    d.set("trainingflags", rt::Value::array());
  } else {
    d.set("medalsEarned", numbersToValue(medalsEarned));
    // The manager's live progress wins. Without a manager the list held in the profile is written
    // back, so the save does not wipe it.
    d.set("medalProgress",
          badges != nullptr ? numbersToValue(badges->getMedalProgressArray()) : numbersToValue(medalProgress));
    d.set("trainingflags", numbersToValue(trainingFlags));
    // Written by ordinary saves only, as are the two keys at the end of this branch; a freshly
    // created entry gets them with its first saveData.
    d.set("version", saveSlotVersion);
    // The character is written when a career starts; a save only puts back
    // one that a damaged entry lost.
    if (d.get("character") != rt::Value(whichCharacter)) d.set("character", whichCharacter);
    d.set("visitedlobby", hasVisitedLobbyEditor);
    d.set("placedfurni", hasPlacedFurniture);
  }
}

// Both texts serve the log lines only. If a slot is chosen but its entry is not open, opening is
// tried once more; false means the caller must not touch so.
bool UserData::slotReadyToSave(const char* what, const char* entry) {
  if (!validSlot(static_cast<int>(whichSlot))) {
    Tracer::error(std::string("Refusing to save") + what + ": no save slot is open.");
    return false;
  }
  if (so == nullptr) {
    Tracer::error(std::string("Saved data was missing for this ") + entry + "save.  Generating a new one.");
    so = openEntry(static_cast<int>(whichSlot));
  }
  return so != nullptr;
}

void UserData::saveData(bool submit) {
  if (!slotReadyToSave("", "")) return;
  writeSlotKeys(false);
  flushSaveSlot();
  // Stats go out whether or not the flush succeeded, since flushSaveSlot reports failure only
  // through the log and the message bar.
  if (submit) gameObj.submitStats();
}

// Refreshes the worker's keys alone; the rest of the entry is flushed as it was last loaded or
// written, not as the profile now stands.
void UserData::saveCharacterData() {
  if (!slotReadyToSave(" the worker", "character ")) return;
  writeWorkerKeys();
  flushSaveSlot();
}

void UserData::showMessageBar(const std::string& text) {
  gameObj.showMessageBar(text);
  messageBarShown_ = true;
}

// The bar is shared through gameObj, so it is taken down only if this profile put one up.
void UserData::removeOwnMessageBar() {
  if (!messageBarShown_) return;
  gameObj.removeMessageBar();
  messageBarShown_ = false;
}

// Keeps at most one listener. A second pending flush of the same entry reuses it, while a switch
// to another entry drops the old one, whose outcome no longer concerns the bar.
void UserData::listenForFlushStatus() {
  if (flushStatusListener_.active() && flushStatusEntry_ == so.get()) return;
  flushStatusListener_.remove();
  flushStatusEntry_ = so.get();
  flushStatusListener_ = so->listen(rt::EventType::STATUS, [this](rt::Event& e) {
    // The listener serves one event, so it is removed first; the next pending flush then registers
    // anew.
    flushStatusListener_.remove();
    flushStatusEntry_ = nullptr;
    const auto* status = dynamic_cast<const rt::StatusEvent*>(&e);
    // An event that is not a StatusEvent counts as a refusal, just like any code other than
    // success.
    if (status != nullptr && status->code == rt::FLUSH_SUCCESS) {
      removeOwnMessageBar();
      Tracer::log("Saved.");
    } else {
      showMessageBar(TEXT_SAVE_REFUSED);
    }
  });
}

void UserData::flushSaveSlot() {
  if (so == nullptr) {
    Tracer::error("Trying to Flush/Save, but there's no save slot!");
    return;
  }
  rt::FlushResult result;
  try {
    // The inner try allows a single retry, for an entry that is too large. A failure of that
    // retry, or an error thrown on from the inner catch, ends in the outer one.
    try {
      result = so->flush(static_cast<size_t>(saveSlotMaxSize));
    } catch (const rt::StoreError& e) {
      // A save that loaded can always be saved again: keys the game does not
      // know may grow when written (1e9 becomes 1000000000); the file that
      // holds them is kept aside and the career is saved without them.
      if (e.kind != rt::StoreError::Kind::TooLarge || !keepUnknownKeysAside()) throw;
      result = so->flush(static_cast<size_t>(saveSlotMaxSize));
    }
  } catch (const std::exception& e) {
    Tracer::error("Error saving to Save Slot, may be disabled from saving.", e.what());
    showMessageBar(TEXT_SAVE_ERROR);
    return;
  }
  // Neither saved nor failed yet: the waiting text stays up until the status event settles it.
  if (result == rt::FlushResult::Pending) {
    showMessageBar(TEXT_SAVE_PENDING);
    listenForFlushStatus();
    return;
  }
  removeOwnMessageBar();
  Tracer::log("Saved.");
}

bool UserData::keepUnknownKeysAside() {
  const rt::Value loaded = so->data;
  // The keys are written into a new, empty object, so what ends up in it is exactly the set of
  // names the game writes. The real content is put back afterwards.
  so->data = rt::Value::object();
  writeSlotKeys(false);
  writeWorkerKeys();
  const rt::Value known = std::move(so->data);
  so->data = loaded;
  std::vector<std::string> unknown;
  for (const auto& [key, value] : loaded.getObject())
    if (!known.hasOwn(key)) unknown.push_back(key);
  // Nothing can be dropped, so the caller throws the size error on instead of retrying.
  if (unknown.empty()) return false;
  std::string names;
  for (const std::string& key : unknown) names += (names.empty() ? "" : ", ") + key;
  try {
    so->keepAside("is too large to save again with keys the game does not use (" + names + ")");
  } catch (const std::exception& e) {
    Tracer::error("Could not keep the save's unused keys aside: ", e.what());
    so->data = loaded;
    return false;
  }
  // The full content is set again whatever keepAside left in the entry. Unknown keys are erased
  // only now, once the file holding them has been kept.
  so->data = loaded;
  for (const std::string& key : unknown) so->data.erase(key);
  return true;
}

// Works through its own handle and leaves whichSlot and so alone; detaching the profile is the job
// of closeSaveSlot.
void UserData::eraseSlot(int slot) {
  if (!validSlot(slot)) {
    Tracer::error("There is no save slot " + std::to_string(slot) + " to erase.");
    return;
  }
  std::shared_ptr<rt::StoreEntry> entry = openEntry(slot);
  if (entry == nullptr) return;
  try {
    entry->deleteFile();
  } catch (const std::exception& e) {
    Tracer::error("Could not erase save slot " + std::to_string(slot) + ": " + e.what());
  }
}

void UserData::closeSaveSlot() {
  // Dropping the entry alone would not stop later saves, because slotReadyToSave reopens it for a
  // valid whichSlot.
  whichSlot = 0;
  so = nullptr;
}

// Tells of a kept-aside save once per slot. The slot is marked only when there is something to
// tell, so an empty answer does not use up the notice.
std::string UserData::takeKeptAsideSave(int slot) {
  if (!validSlot(slot) || keptAsideTold_.count(slot)) return "";
  std::shared_ptr<rt::StoreEntry> entry = openEntry(slot);
  if (entry == nullptr || entry->keptAsideAs().empty()) return "";
  keptAsideTold_.insert(slot);
  return entry->keptAsideAs();
}

std::optional<SlotLabels> UserData::loadLabelsForSlot(int slot) {
  if (!validSlot(slot)) return std::nullopt;
  std::shared_ptr<rt::StoreEntry> entry = openEntry(slot);
  // Tested before the rank, so that a blocked slot is not reported as empty.
  if (entry != nullptr && entry->isUnavailable()) {
    SlotLabels blocked;
    blocked.name = "Save Unavailable";
    blocked.unavailable = true;
    return blocked;
  }
  if (entry == nullptr || !entry->data.get("rank").truthy()) return std::nullopt;
  // Quiet, because merely showing the slot choice must not log repairs or add to those of the
  // loaded profile.
  SlotReader reader(*this, entry->data, slot, true);
  SlotLabels labels;
  const rt::Value& name = entry->data.get("playername");
  labels.name = name.truthy() && name.isString() ? SlotReader::cutText(name.getString(), MAX_NAME_BYTES) : "Anonymous";
  labels.score = reader.number("score", 0, 0, MAX_AMOUNT, true, true);
  labels.tips = reader.number("tips", 0, 0, MAX_AMOUNT, true, true);
  // The rank test above asks only for a value that tests true, so a stored -5 gets this far and is
  // shown as 1.
  labels.rank = reader.number("rank", 1, 1, MAX_RANK, true, true);
  labels.day = reader.number("day", 1, 1, MAX_DAY, true, true);
  labels.title = getRankTitle(labels.rank);
  return labels;
}

// Hands out the content as stored, without the checks and repairs of SlotReader; a slot without a
// rank yields nothing.
std::optional<rt::Value> UserData::loadSlotDataForBackup(int slot) {
  if (!validSlot(slot)) return std::nullopt;
  std::shared_ptr<rt::StoreEntry> entry = openEntry(slot);
  if (entry == nullptr || !entry->data.get("rank").truthy()) return std::nullopt;
  return entry->data;
}

}  // namespace slush
