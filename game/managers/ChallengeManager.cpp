/*
 * Tracks progress towards badges and shows a notice for each one earned. A record hook walks the
 * whole table, picks the badges of its kind, brings their tallies up to date where the kind uses
 * one, and passes each badge that qualifies to earnIfNew. That asks the profile whether the badge
 * is new, has it stored there, and queues its index. The queue is then worked off one notice at a
 * time by a per-frame animation whose state is held in dropdownOnScreenTimer. Tallies live in this
 * object's own badges, while the earned flags live in the profile.
 */
#include "managers/ChallengeManager.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "api/utils/MathUtility.h"
#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "data/CatalogReader.h"
#include "data/CustomerData.h"
#include "data/ProfileHost.h"
#include "data/UserData.h"
#include "rt/library.h"
#include "rt/movieclip.h"
#include "rt/text.h"

namespace slush {

namespace {

// The keys every row may carry besides those of its kind.
const std::set<std::string, std::less<>> COMMON_KEYS = {"type",        "targetAmount", "title",    "description",
                                                        "rewardMoney", "tickets",      "showTally"};

// Rounds down, so a tally of 29.9 out of 30 reads 29 and does not look finished; infinities and
// NaN skip the rounding.
std::string wholeText(double n) {
  if (!std::isfinite(n)) return rt::numberToString(n);
  return rt::numberToString(std::floor(n));
}

}  // namespace

std::vector<Challenge> ChallengeManager::parseBadgeTable(std::string_view json, const std::string& source) {
  const CatalogReader reader(source, json);
  const auto& types = Challenge::allTypes();
  constexpr double MAX = 1e9;  // far above any count, score or amount of money
  return reader.readRows<Challenge>([&](CatalogReader::Row& row) {
    const std::string type = row.requireString("type");
    if (std::find(types.begin(), types.end(), type) == types.end())
      row.failField("type", "\"" + type + "\" is not a badge kind");
    const std::vector<std::string_view> own = Challenge::parameterKeys(type);
    for (const std::string& key : row.value().keys())
      if (COMMON_KEYS.count(key) == 0 && std::find(own.begin(), own.end(), key) == own.end())
        row.failField(key, "does not belong to a " + type + " badge");
    // The results of these reads are dropped. The calls are made for their checks only, as the
    // Challenge is built from the row itself.
    row.requireNumber("targetAmount", 0, MAX);
    const std::string title = row.requireText("title");
    if (!title.empty()) row.setLabel(title);
    row.requireText("description");
    row.numberOr("rewardMoney", 0, 0, MAX);
    row.numberOr("tickets", 0, 0, MAX);
    row.boolOr("showTally", false);
    // The kind's own parameters: counts of at least 0, or a text or a list
    // of texts (ids, names, "any").
    for (const std::string_view key : own) {
      if (key == "score" || key == "percentQuality" || key == "month") {
        // The upper limit depends on the key: 100 for percentQuality, 12 for month and MAX for
        // score.
        row.numberOr(key, 0, 0, key == "percentQuality" ? 100 : key == "month" ? 12 : MAX);
        continue;
      }
      const rt::Value* v = row.raw(key);
      if (!v || v->isNumber()) continue;
      bool ok = v->isString();
      if (v->isArray()) {
        // An empty list is refused, as is a list with even one item that is not a text.
        ok = v->size() > 0;
        for (const rt::Value& item : v->getArray()) ok = ok && item.isString();
      }
      if (!ok) row.failField(key, "must be a text or a list of texts");
    }
    return Challenge(type, row.value());
  });
}

const std::vector<Challenge>& ChallengeManager::badgeTable() {
  // Built on the first call. If parsing throws, the static stays unset and the next call parses
  // again.
  static const std::vector<Challenge> table =
      parseBadgeTable(CatalogReader::embeddedText("badges.json"), "badges.json");
  return table;
}

// badges is a copy of the shared table, so tallies change here and the parsed table keeps its
// starting state for the next manager.
ChallengeManager::ChallengeManager(ProfileHost& gameObj_) : gameObj(gameObj_), badges(badgeTable()) {}

ChallengeManager::~ChallengeManager() {
  destroy();
}

// May be null. Hooks that need profile data then return early or skip those badges; the others
// still move their tallies, but earnIfNew earns nothing.
UserData* ChallengeManager::profile() const {
  return gameObj.userData();
}

// --- tallies ---

void ChallengeManager::resetAllTallies() {
  for (Challenge& badge : badges) badge.clearTally(true);
}

void ChallengeManager::populateMedalProgress(const rt::Value& saved) {
  if (!saved.isArray()) return;
  size_t n = std::min(saved.size(), badges.size());
  for (size_t p = 0; p < n; ++p) {
    const rt::Value& entry = saved.at(p);
    double value = entry.isNumber() && std::isfinite(entry.getNumber()) ? entry.getNumber() : 0;
    badges[p].setTally(value);
  }
}

void ChallengeManager::populateMedalProgress(const std::vector<double>& saved) {
  size_t n = std::min(saved.size(), badges.size());
  for (size_t p = 0; p < n; ++p) badges[p].setTally(std::isfinite(saved[p]) ? saved[p] : 0);
}

std::vector<double> ChallengeManager::getMedalProgressArray() const {
  std::vector<double> out;
  out.reserve(badges.size());
  for (const Challenge& badge : badges) out.push_back(badge.tally);
  return out;
}

// --- questions ---

std::string ChallengeManager::getChallengeTitle(int index) const {
  return validIndex(index) ? badges[static_cast<size_t>(index)].title : "";
}

std::string ChallengeManager::getChallengeDescription(int index) const {
  return validIndex(index) ? badges[static_cast<size_t>(index)].description : "";
}

double ChallengeManager::getChallengeRewardAmount(int index) const {
  return validIndex(index) ? badges[static_cast<size_t>(index)].getRewardAmount() : 0;
}

double ChallengeManager::getChallengeTicketAmount(int index) const {
  return validIndex(index) ? badges[static_cast<size_t>(index)].getTicketAmount() : 0;
}

std::string ChallengeManager::getBadgeTallyString(int index) const {
  if (!validIndex(index)) return "";
  const Challenge& badge = badges[static_cast<size_t>(index)];
  // Written as a negated "less than" so that a NaN tally also gives the empty text, just like a
  // tally at or past the target.
  if (!badge.showTally || !(badge.tally < badge.targetAmount)) return "";
  return "(" + wholeText(badge.tally) + "/" + wholeText(badge.targetAmount) + ")";
}

double ChallengeManager::getBadgeTally(int index) const {
  return validIndex(index) ? badges[static_cast<size_t>(index)].tally : 0;
}

bool ChallengeManager::shouldLockBadge(int index) const {
  if (!validIndex(index)) return false;
  const Challenge& badge = badges[static_cast<size_t>(index)];
  if (badge.challengeType != Challenge::USETOPPING || badge.topping == "any") return false;
  const UserData* user = profile();
  // With no profile, a badge tied to a named ingredient counts as locked.
  return user == nullptr || !user->hasTopping(badge.topping);
}

// --- earning ---

void ChallengeManager::earnIfNew(int index) {
  UserData* user = profile();
  // Hooks may report the same badge many times, for instance each time a tally is already past its
  // target. This test is what keeps the reward and the notice from being given twice. The index
  // itself is not checked, so callers must pass a valid row.
  if (user == nullptr || user->hasBadge(index)) return;
  const Challenge& badge = badges[static_cast<size_t>(index)];
  user->earnBadge(index, badge.title, badge.rewardMoney, badge.tickets);
  // The reward waits in memory for the slot's next save.
  user->saveAfterBadge();
  showEarningBadge(index);
}

// Returns 1-based roster indexes in the order listed and drops names the roster does not find.
// Only "all" is special here; "any" would be looked up as a name, so a caller that accepts it must
// test for it first.
std::vector<int> ChallengeManager::customerIndexes(const Challenge::TextOrList& names) const {
  std::vector<int> out;
  CustomerData& roster = gameObj.customerData();
  if (names.isText("all")) {
    for (int i = 1; i <= roster.getCustomerTotal(); ++i) out.push_back(i);
    return out;
  }
  std::vector<std::string> list = names.isList ? names.items : std::vector<std::string>{names.text};
  for (const std::string& name : list) {
    int index = roster.getCustomerIndex(name);
    if (index > 0) out.push_back(index);
  }
  return out;
}

// --- hooks ---

void ChallengeManager::recordRank(double newRank) {
  for (size_t i = 0; i < badges.size(); ++i) {
    // Uses no tally. A jump from rank 4 to rank 10 earns the badges with targets 5 and 10 in the
    // same call.
    if (badges[i].challengeType == Challenge::RANK && badges[i].targetAmount <= newRank) earnIfNew(static_cast<int>(i));
  }
}

void ChallengeManager::recordUnlockCustomer(const std::string& customerName) {
  int index = gameObj.customerData().getCustomerIndex(customerName);
  // An unknown name counts for nothing, not even for the badges that accept "any" customer.
  if (index <= 0) return;
  for (size_t i = 0; i < badges.size(); ++i) {
    Challenge& badge = badges[i];
    if (badge.challengeType != Challenge::UNLOCKCUSTOMER) continue;
    bool counts = badge.customers.isText("any");
    if (!counts) {
      std::vector<int> listed = customerIndexes(badge.customers);
      counts = std::find(listed.begin(), listed.end(), index) != listed.end();
    }
    if (counts && badge.addToTally(1)) earnIfNew(static_cast<int>(i));
  }
}

// Recounts from the profile instead of adding one, so extra calls do no harm. The new ingredient
// must already be in the profile when this is called, or it is missed until the next call.
void ChallengeManager::recordUnlockTopping() {
  const UserData* user = profile();
  if (user == nullptr) return;
  for (size_t i = 0; i < badges.size(); ++i) {
    Challenge& badge = badges[i];
    if (badge.challengeType != Challenge::UNLOCKTOPPING) continue;
    std::vector<std::string> ids;
    if (badge.toppings.isText("all"))
      ids = user->toppingIndexes;
    else if (badge.toppings.isList)
      ids = badge.toppings.items;
    else
      ids = {badge.toppings.text};
    double count = 0;
    for (const std::string& id : ids)
      if (user->hasTopping(id)) ++count;
    badge.setTally(count);
    // Earned when every listed id is owned, not by targetAmount: with three ids and two owned the
    // tally is 2 and nothing is earned. The empty test matters because 0 >= 0 would otherwise hand
    // out the badge.
    if (!ids.empty() && count >= static_cast<double>(ids.size())) earnIfNew(static_cast<int>(i));
  }
}

void ChallengeManager::recordPlayingMinigame() {
  const UserData* user = profile();
  if (user == nullptr) return;
  double played = 0;
  // Counts different minigames, not plays: one game played five times adds 1. The loop is bounded
  // by both the vector's size and the constant, so a short saved list is not overrun.
  for (size_t g = 0; g < user->minigamesPlayed.size() && g < UserData::NUMBER_OF_MINIGAMES; ++g)
    if (user->minigamesPlayed[g] > 0) ++played;
  for (size_t i = 0; i < badges.size(); ++i) {
    if (badges[i].challengeType == Challenge::MINIGAME && badges[i].setTally(played)) earnIfNew(static_cast<int>(i));
  }
}

void ChallengeManager::recordEarningPrize() {
  const UserData* user = profile();
  if (user == nullptr) return;
  for (size_t i = 0; i < badges.size(); ++i) {
    Challenge& badge = badges[i];
    if (badge.challengeType == Challenge::PRIZE) {
      if (badge.addToTally(1)) earnIfNew(static_cast<int>(i));
    } else if (badge.challengeType == Challenge::MULTIPRIZE) {
      // Caps what one minigame can give, so the badge needs prizes from several. With a target of
      // 21 and 7 minigames the cap is 3, and a game with 5 prizes adds 3 while one with 1 prize
      // adds 1.
      double cap = MathUtility::roundHalfUp(badge.targetAmount / user->numberOfMinigames);
      double sum = 0;
      for (size_t g = 0; g < user->minigamePrizes.size() && g < UserData::NUMBER_OF_MINIGAMES; ++g)
        sum += std::min(user->minigamePrizes[g], cap);
      if (badge.setTally(sum)) earnIfNew(static_cast<int>(i));
    }
  }
}

void ChallengeManager::recordUpgrade(const std::string& tag) {
  for (size_t i = 0; i < badges.size(); ++i) {
    Challenge& badge = badges[i];
    if (badge.challengeType != Challenge::UPGRADES) continue;
    // addToTally changes the badge, so it stands last in the condition and runs only once the tag
    // has matched. Moved forward, it would count upgrades that the badge does not ask for. The
    // other hooks keep the same order.
    if ((badge.upgrades.isText("any") || badge.upgrades.listHas(tag)) && badge.addToTally(1))
      earnIfNew(static_cast<int>(i));
  }
}

void ChallengeManager::recordPurchase(const std::string& category) {
  for (size_t i = 0; i < badges.size(); ++i) {
    Challenge& badge = badges[i];
    if (badge.challengeType != Challenge::PURCHASES) continue;
    // Here upgrades is compared as a single category text, where recordUpgrade looks the tag up in
    // it as a list.
    if ((badge.upgrades.isText("any") || badge.upgrades.isText(category)) && badge.addToTally(1))
      earnIfNew(static_cast<int>(i));
  }
}

void ChallengeManager::recordTagged(const std::string& tag, double amount) {
  for (size_t i = 0; i < badges.size(); ++i) {
    Challenge& badge = badges[i];
    // The whole amount goes in with one call, so a single report can carry a badge past its
    // target.
    if (badge.challengeType == Challenge::TAGGED && badge.tagName == tag && badge.addToTally(amount))
      earnIfNew(static_cast<int>(i));
  }
}

void ChallengeManager::recordCustomerSeal(double level, const std::string& kind) {
  std::string sealKind = kind;
  // A level of 1, 2 or 3 overrides kind, so level 2 with kind "gold" counts as silver. Any other
  // level leaves kind as it was passed.
  if (level == 1)
    sealKind = "bronze";
  else if (level == 2)
    sealKind = "silver";
  else if (level == 3)
    sealKind = "gold";
  for (size_t i = 0; i < badges.size(); ++i) {
    Challenge& badge = badges[i];
    if (badge.challengeType == Challenge::SEALS && badge.sealType == sealKind && badge.addToTally(1))
      earnIfNew(static_cast<int>(i));
  }
}

void ChallengeManager::recordRibbon() {
  for (size_t i = 0; i < badges.size(); ++i)
    if (badges[i].challengeType == Challenge::RIBBON && badges[i].addToTally(1)) earnIfNew(static_cast<int>(i));
}

void ChallengeManager::recordPayDay() {
  for (size_t i = 0; i < badges.size(); ++i)
    if (badges[i].challengeType == Challenge::PAYDAY && badges[i].addToTally(1)) earnIfNew(static_cast<int>(i));
}

// The award is searched for inside scoreType, so one text can accept several awards: "gold silver"
// takes either. It also means an award whose name is part of a longer one matches that text too,
// which matters when naming awards.
void ChallengeManager::recordMeterAward(const std::string& machine, const std::string& award) {
  for (size_t i = 0; i < badges.size(); ++i) {
    Challenge& badge = badges[i];
    if (badge.challengeType != Challenge::METER) continue;
    // An empty award name would be "contained" in every text; it counts
    // only for the badges that take any award.
    bool awardCounts = badge.scoreType == "any" || (!award.empty() && badge.scoreType.find(award) != std::string::npos);
    bool machineCounts = badge.machine == "any" || badge.machine == machine;
    if (awardCounts && machineCounts && badge.addToTally(1)) earnIfNew(static_cast<int>(i));
  }
}

void ChallengeManager::recordServiceQuality(double percent) {
  for (size_t i = 0; i < badges.size(); ++i) {
    Challenge& badge = badges[i];
    // percentQuality is a minimum: a service of 95 counts for badges asking 90 or 95, but not for
    // one asking 100.
    if (badge.challengeType == Challenge::SERVICEQUALITY && badge.percentQuality <= percent && badge.addToTally(1))
      earnIfNew(static_cast<int>(i));
  }
}

void ChallengeManager::recordServeOrder(const std::string& customerName, double waiting, double building, double mixing,
                                        double topping, double points, const std::vector<std::string>& servedIds,
                                        const std::vector<std::string>& wornClothing, int customerIndex) {
  // The average is rounded down: 100, 95, 90 and 88 add up to 373, and 93.25 becomes 93, which
  // misses a badge asking for 94.
  const double overall = std::floor((waiting + building + mixing + topping) / 4);
  const UserData* user = profile();
  // When neither the index nor the name finds a customer, only the serve-customers badges are
  // skipped; ingredient and score badges still count.
  const int servedIndex = customerIndex > 0 ? customerIndex : gameObj.customerData().getCustomerIndex(customerName);
  for (size_t i = 0; i < badges.size(); ++i) {
    Challenge& badge = badges[i];
    const int index = static_cast<int>(i);
    if (badge.challengeType == Challenge::USETOPPING) {
      // Adds at most one per served cup, however often the ingredient appears in servedIds.
      bool used =
          badge.topping == "any" || std::find(servedIds.begin(), servedIds.end(), badge.topping) != servedIds.end();
      if (used && badge.addToTally(1)) earnIfNew(index);
    } else if (badge.challengeType == Challenge::SCORE) {
      // Left unset on purpose until a branch fills it; an unknown scoreType leaves this badge
      // through the final continue, so value is not read without being set.
      double value;
      if (badge.scoreType == "Waiting")
        value = waiting;
      else if (badge.scoreType == "Build")
        value = building;
      else if (badge.scoreType == "Mixing")
        value = mixing;
      else if (badge.scoreType == "Topping")
        value = topping;
      else if (badge.scoreType == "Overall")
        value = overall;
      else if (badge.scoreType == "Points")
        value = points;
      else
        continue;
      if (value >= badge.score && (badge.customer == "any" || badge.customer == customerName) && badge.addToTally(1))
        earnIfNew(index);
    } else if (badge.challengeType == Challenge::SERVECUSTOMERS) {
      if (servedIndex <= 0 || user == nullptr) continue;
      // The tally is recounted from the order totals in the profile. The current order must
      // already be in those totals, or a first-time customer is not counted until a later serving.
      // A customer outside the list cannot change the count, so such badges are left alone.
      std::vector<int> listed = customerIndexes(badge.customers);
      if (std::find(listed.begin(), listed.end(), servedIndex) == listed.end()) continue;
      double count = 0;
      for (int c : listed)
        if (user->getCustomerTotalOrders(c) > 0) ++count;
      badge.setTally(count);
      // The goal is the number of customers found in the roster, not targetAmount. With three
      // listed and two served the tally is 2, and the first order of the third earns the badge. A
      // name listed twice adds to both sides, so the comparison still holds.
      if (count >= static_cast<double>(listed.size())) earnIfNew(index);
    }
  }
}

void ChallengeManager::recordUnlockSeason(const std::string& season) {
  for (size_t i = 0; i < badges.size(); ++i) {
    Challenge& badge = badges[i];
    if (badge.challengeType == Challenge::UNLOCKSEASON && badge.tagName == season && badge.addToTally(1))
      earnIfNew(static_cast<int>(i));
  }
}

void ChallengeManager::recordUnlockHoliday(double month) {
  for (size_t i = 0; i < badges.size(); ++i) {
    // targetAmount holds the month itself, so it is matched by equality and not as a threshold as
    // in recordRank: month 3 earns only a badge whose target is 3.
    if (badges[i].challengeType == Challenge::UNLOCKHOLIDAY && badges[i].targetAmount == month)
      earnIfNew(static_cast<int>(i));
  }
}

// --- the notice ---

void ChallengeManager::showEarningBadge(int index) {
  Tracer::debug("EARN BADGE #" + std::to_string(index) + ". ADD TO QUEUE!");
  // Pushed before the check, which reads the head of the queue. If a notice is already up, the
  // check does nothing and the index waits its turn.
  badgeQueue.push_back(index);
  checkForDisplayingBadges();
}

void ChallengeManager::checkForDisplayingBadges() {
  // A notice that cannot be shown is dropped, so the ones behind it still come.
  while (badgeDropdown == nullptr && !badgeQueue.empty()) {
    try {
      // The index stays at the head while its notice is on screen; animateBadgeDropdown takes it
      // off after the slide out.
      startDropdown(badgeQueue.front());
      return;
    } catch (const std::exception& e) {
      Tracer::error("Could not show the notice of badge #" + std::to_string(badgeQueue.front()) + ": " + e.what());
      // startDropdown can throw after badgeDropdown is set. Left in place, that pointer would end
      // the loop and block the notices behind it. Erasing the head then shortens the queue on each
      // failure, so the loop must end.
      removeDropdown();
      badgeQueue.erase(badgeQueue.begin());
    }
  }
}

namespace {

void setPanelText(rt::Container& panel, std::string_view name, const std::string& text) {
  if (auto field = panel.findChildAs<rt::TextField>(name)) field->setText(text);
}

}  // namespace

// Throws when there is no layer, which the caller answers by dropping this notice. Panel parts
// that are not found are passed over, so a clip lacking some of them still drops down.
void ChallengeManager::startDropdown(int index) {
  std::shared_ptr<rt::Container> layer = gameObj.badgeOverlay();
  if (layer == nullptr) throw std::runtime_error("there is no badge layer");
  auto clip = rt::Library::global()->createClip("badgeDropdownMC");
  clip->setButtonMode(true);
  clip->setUseHandCursor(true);
  clip->setMouseChildren(false);
  clip->setTabEnabled(false);
  clip->setTabChildren(false);
  clip->setX(dropdownX);

  if (auto panel = clip->findChildAs<rt::Container>("panel")) {
    const bool known = validIndex(index);
    setPanelText(*panel, "title_txt", getChallengeTitle(index));
    setPanelText(*panel, "description_txt", getChallengeDescription(index));
    const double reward = getChallengeRewardAmount(index);
    // Rewards are kept in hundredths and shown in whole units, rounded down: 1250 reads "+ $12".
    setPanelText(*panel, "reward_txt",
                 "+ $" + StringUtility::addCommasToNumber(static_cast<std::int64_t>(std::floor(reward / 100))));
    const double tickets = getChallengeTicketAmount(index);
    setPanelText(*panel, "tickets_txt", tickets > 0 ? rt::numberToString(tickets) : "");
    if (auto icon = panel->findChild("ticketicon")) icon->setVisible(tickets > 0);
    // Frames count from 1 and badges from 0, so badge 0 uses frame 1. An index outside the table
    // goes to frame 101, just past the frames of 100 badges.
    if (auto thumb = panel->findChildAs<rt::MovieClip>("thumb")) thumb->gotoAndStop(known ? index + 1 : 101);
    if (auto box = panel->findChild("graybox")) box->setVisible(false);
  }

  gameObj.playSound("getstar.wav");
  // Zero is the sliding-in state, so the timer must be reset or the new notice would carry on from
  // where the last one ended.
  dropdownOnScreenTimer = 0;
  // One full height above the resting place: with a height of 48 the clip starts at -48 and comes
  // to rest at 0.
  dropdownStartY = -dropdownHeight;
  clip->setY(dropdownStartY);
  layer->addChild(clip);
  badgeDropdown = clip;
  dropdownListeners_ += clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event& e) { animateBadgeDropdown(e); });
  dropdownListeners_ += clip->listen(rt::EventType::POINTER_DOWN, [this](rt::Event& e) { clickBadgeDropdown(e); });
}

void ChallengeManager::clickBadgeDropdown(rt::Event&) {
  // Sets the timer to 119 of 120, so the next frame completes the wait and the one after begins
  // the slide out. A click during the slide in also ends that state, and the notice leaves from
  // wherever it has got to.
  if (badgeDropdown != nullptr) dropdownOnScreenTimer = dropdownOnScreenWait - 1;
}

// The timer doubles as the state: 0 slides in, 1 up to the wait limit rests while counting frames,
// and at the limit (120) it slides out. dropdownOnScreenWait must stay above 1 for the notice to
// rest at all.
void ChallengeManager::animateBadgeDropdown(rt::Event&) {
  if (badgeDropdown == nullptr) return;
  const double y = badgeDropdown->y();
  if (dropdownOnScreenTimer == 0) {
    const double rest = dropdownStartY + dropdownHeight;
    const double gap = rest - y;
    // Each step covers a quarter of what is left: from -48 to -36, then to -27, and so on. The
    // steps keep shrinking and would not land exactly, so the last pixel is snapped and the wait
    // begins.
    if (gap <= 1) {
      badgeDropdown->setY(rest);
      dropdownOnScreenTimer = 1;
    } else {
      badgeDropdown->setY(y + gap / dropdownSpeed);
    }
  } else if (dropdownOnScreenTimer >= dropdownOnScreenWait) {
    const double gap = dropdownStartY - y;
    // The gap is negative on the way up, so the slide ends once the clip is less than one pixel
    // from its start position.
    if (gap > -1) {
      // The order matters: the pointer must be null and the finished index gone before the check,
      // or the next notice would not start or the same one would show again.
      removeDropdown();
      if (!badgeQueue.empty()) badgeQueue.erase(badgeQueue.begin());
      checkForDisplayingBadges();
    } else {
      badgeDropdown->setY(y + gap / dropdownSpeed);
    }
  } else {
    dropdownOnScreenTimer += 1;
  }
}

void ChallengeManager::removeDropdown() {
  dropdownListeners_.removeAll();
  if (badgeDropdown != nullptr) {
    try {
      if (rt::Container* parent = badgeDropdown->parent()) parent->removeChild(*badgeDropdown);
    } catch (const std::exception& e) {
      Tracer::error("Could not take the badge notice away: ", e.what());
    }
  }
  // Cleared even when taking the clip off its parent failed, since a pointer left behind would
  // hold back every later notice.
  badgeDropdown = nullptr;
}

void ChallengeManager::destroy() {
  removeDropdown();
  // Only notices are lost here: earnIfNew has the profile store a badge before its index is
  // queued.
  badgeQueue.clear();
}

}  // namespace slush
