// Thousands of randomly damaged save entries: loading never crashes or
// hangs, and always leaves a profile the game can play and save again.
#include <cmath>
#include <limits>
#include <random>

#include "profile_fixture.h"
#include "support/FuzzRounds.h"

namespace slush::test {
namespace {

// Four shards of 500 entries each (or SLUSH_FUZZ_ROUNDS), seeded apart, so
// they run side by side.
class DamagedSaveTest : public ProfileTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  // Each shard runs in a fixture of its own, so the backend set here and the random sequence below
  // start afresh for it. The host is made after the backend switch, so that the profile under test
  // works on the memory store from its first access.
  DamagedSaveTest() {
    // In memory: thousands of flushes, no disk.
    rt::LocalStore::instance().setBackend(std::make_shared<rt::MemoryStoreBackend>());
    host = std::make_unique<StandInHost>();
  }

  rt::Value randomNumber() {
    // Besides plain values, the list holds numbers that are hard to bring into range: fractions,
    // values beyond any sensible total, infinities of both signs and NaN. 9007199254740993 is 2^53
    // + 1, which a double can't hold, so the entry is really 9007199254740992.
    static const double numbers[] = {0,
                                     1,
                                     -1,
                                     2.5,
                                     7,
                                     80,
                                     1e308,
                                     -1e308,
                                     0xFFFFFF + 1.0,
                                     9007199254740993.0,
                                     std::nan(""),
                                     std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity(),
                                     1e-300,
                                     3};
    return rt::Value(numbers[pick(std::size(numbers))]);
  }

  rt::Value randomText() {
    // The texts mix names the profile can meet in real saves with useless ones. The last entry
    // isn't valid UTF-8; the space after \xfe also ends the hex escape, since a "b" directly
    // behind it would be read as another hex digit.
    static const char* texts[] = {
        "",         "abc",   "12",      "wall2",  "floor3", "poster_window", "cheatrank",
        "booster1", "hat27", "shoes17", "custom", "zizu",   "female",        "\xff\xfe broken utf-8"};
    if (pick(20) == 0) return rt::Value(std::string(5000, 'x'));
    return rt::Value(texts[pick(std::size(texts))]);
  }

  rt::Value randomValue(int depth) {
    // The depth limit ends the recursion: at depth 0 the draw stops at 4, which leaves null,
    // flags, numbers and text. Numbers own two of the cases and so come up twice as often as each
    // other scalar.
    switch (pick(depth > 0 ? 8 : 5)) {
      case 0:
        return rt::Value::null();
      case 1:
        return rt::Value(pick(2) == 0);
      case 2:
      case 3:
        return randomNumber();
      case 4:
        return randomText();
      case 5: {
        rt::Value list = rt::Value::array();
        for (size_t i = pick(12); i > 0; --i) list.push(randomValue(depth - 1));
        return list;
      }
      case 6: {
        rt::Value object = rt::Value::object();
        // Keys are cut to 12 characters, so "poster_window" becomes "poster_windo" and the
        // 5000-character text becomes twelve x's. The draw for the count happens once, in the
        // loop's first clause.
        for (size_t i = pick(5); i > 0; --i) object.set(randomText().getString().substr(0, 12), randomValue(depth - 1));
        return object;
      }
      default: {  // deep nesting
        rt::Value nested = randomNumber();
        // The nesting is built from the inside out in a loop, 20 to 119 arrays deep whatever the
        // depth argument says, so that loading, writing and destroying a value also meet levels
        // the recursion above can't reach.
        for (size_t i = 20 + pick(100); i > 0; --i) {
          rt::ValueArray wrapper;
          wrapper.push_back(std::move(nested));
          nested = rt::Value(std::move(wrapper));
        }
        return nested;
      }
    }
  }

  void mutate(rt::Value& data) {
    const rt::ValueObject& object = data.getObject();
    const size_t at = pick(object.size() + 1);
    // An index one past the last key stands for a key the save doesn't have yet. The name is
    // copied out of the map, because the erase below would destroy the string that a reference
    // pointed to.
    const std::string key =
        at == object.size() ? "somethingnew" : std::next(object.begin(), static_cast<long>(at))->first;
    rt::Value& value = data[key];
    switch (pick(6)) {
      case 0:
        data.erase(key);
        break;
      case 1:
        value = randomValue(3);
        break;
      default:
        if (value.isArray() && value.size() > 0) {
          rt::Value& entry = value.atMut(pick(value.size()));
          // For an entry that is itself a non-empty list, the chances are 1/2 for changing one
          // cell, 1/8 for cutting the outer list, 3/32 for repeating the entry and 9/32 for
          // replacing it whole.
          if (entry.isArray() && entry.size() > 0 && pick(2) == 0)
            entry.atMut(pick(entry.size())) = randomValue(2);
          else if (pick(4) == 0)
            value.getArray().resize(pick(value.size() + 1));
          else if (pick(4) == 0) {
            // The entry is copied first, since pushing can move the list's storage and leave the
            // reference dangling.
            const rt::Value copy = entry;
            for (size_t i = pick(60); i > 0; --i) value.push(copy);
          } else
            entry = randomValue(2);
        } else if (value.isObject() && value.size() > 0) {
          std::vector<std::string> inner = value.keys();
          value[inner[pick(inner.size())]] = randomValue(2);
        } else {
          value = randomValue(1);
        }
    }
  }

  // Gives 0 to n - 1. n must not be 0, as that would divide by zero, so callers pass a fixed
  // count, a size plus one, or a size they have just tested.
  size_t pick(size_t n) { return static_cast<size_t>(rng() % n); }

  // A failed ASSERT returns from this method only, so the caller has to look at HasFatalFailure
  // afterwards to stop the rounds.
  void expectPlayable(int round) {
    const UserData& u = user();
    SCOPED_TRACE("round " + std::to_string(round));
    auto whole = [](double n, double min, double max) {
      return std::isfinite(n) && std::floor(n) == n && n >= min && n <= max;
    };
    ASSERT_TRUE(whole(u.myRank, 1, UserData::MAX_RANK));
    ASSERT_TRUE(whole(u.currentDay, 1, UserData::MAX_DAY));
    for (double n : {u.totalTips, u.totalScore, u.totalTickets, u.totalMoneyEarned, u.totalTicketsEarned, u.lastRibbon,
                     u.seenFloatsInParade, u.lastMonthSeen, u.lastRankLimit})
      ASSERT_TRUE(whole(n, 0, UserData::MAX_AMOUNT)) << n;
    for (const auto* list :
         {&u.customersUnlocked, &u.customerStars, &u.customerSeals, &u.customerVisits, &u.customerFirstVisit}) {
      ASSERT_EQ(list->size(), 81u);
      for (double n : *list) ASSERT_TRUE(whole(n, 0, UserData::MAX_AMOUNT));
    }
    ASSERT_EQ(u.toppingsUnlocked.size(), 53u);
    ASSERT_EQ(u.toppingsRevealed.size(), 53u);
    ASSERT_EQ(u.minigamesPlayed.size(), 7u);
    ASSERT_EQ(u.minigamePrizes.size(), 7u);
    ASSERT_GE(u.bonusUpgrades.size(), 10u);
    ASSERT_LE(u.medalsEarned.size(), 100u);
    ASSERT_LE(u.trainingFlags.size(), 13u);
    for (double n : badges().getMedalProgressArray()) ASSERT_TRUE(std::isfinite(n));

    // The lobby can be drawn: every row names a catalogue item inside its grid.
    const GameData& catalogue = host->catalogue;
    ASSERT_NE(catalogue.getFurniFromTag("wall" + rt::numberToString(u.lobbyWallpaper)), nullptr);
    ASSERT_NE(catalogue.getFurniFromTag("floor" + rt::numberToString(u.lobbyFlooring)), nullptr);
    for (const LobbyRow& row : u.lobbyPlacement) {
      const FurniData* furni = catalogue.getFurniFromTag(row.tag);
      ASSERT_NE(furni, nullptr);
      ASSERT_NE(u.findFurniRow(row.tag), nullptr);
      ASSERT_GE(row.x, 0);
      ASSERT_GE(row.y, 0);
    }
    for (const FurniRow& row : u.furniInventory) {
      ASSERT_NE(catalogue.getFurniFromTag(row.tag), nullptr);
      ASSERT_TRUE(row.freshness >= 0 && row.freshness <= 1);
      ASSERT_TRUE(whole(row.stock, 0, UserData::MAX_AMOUNT) && whole(row.placed, 0, UserData::MAX_AMOUNT));
    }
    double percent = u.getLobbyPercent();
    ASSERT_TRUE(percent >= 0.667 && percent <= 1.0000001) << percent;

    // The worker can be drawn.
    WorkerData look = host->worker;
    // The repair runs on a copy, so the check can't mend the worker it is checking. A result of 0
    // means the loaded look needed nothing.
    ASSERT_EQ(look.repair(host->wardrobe), 0);

    // And the everyday questions have answers.
    ASSERT_FALSE(u.getRankTitle().empty());
    ASSERT_FALSE(u.getPaydayMessage(true).empty());
    for (int index : u.getCustomerPool(5)) ASSERT_TRUE(index >= 8 && index <= 80);
    int away = user().getAwayTeam();
    ASSERT_TRUE(away >= 1 && away <= 12 && away != u.getHomeTeam());
  }

  // The same shard draws the same sequence in each run. The state carries over between rounds, so
  // a failure in round 340 is reproduced by running from round 0, not by starting there.
  std::mt19937 rng{20261227 + GetParam()};
};

TEST_P(DamagedSaveTest, ThousandsOfDamagedEntriesLoadIntoPlayableProfiles) {
  user().createNewSlot(1, "Fuzz");
  user().totalTips = 1000000;
  ASSERT_TRUE(user().purchaseFurniture("poster_window", true));
  ASSERT_TRUE(user().placeFurniInLobby("poster_window", 0, 0));
  ASSERT_TRUE(user().purchaseFurniture("wall4", true));
  ASSERT_TRUE(user().purchaseBonus("booster3", true));
  user().setTrained("cups");
  user().saveData();
  // Taken once the career has furniture, a bonus and a training flag, so the damage finds filled
  // lists to work on. Each round starts from this value again, which keeps one round's damage out
  // of the next.
  const rt::Value base = stored(1);

  const int rounds = fuzzRounds(500);
  for (int round = 0; round < rounds; ++round) {
    rt::Value data = base;
    for (size_t m = 1 + pick(5); m > 0; --m) mutate(data);
    stored(1) = std::move(data);
    user().loadData(1);
    expectPlayable(round);
    if (HasFatalFailure()) return;

    // What was repaired stays repaired: saved and read back, there is
    // nothing more to repair, and from then on a save and a load change
    // nothing (the first reload may still take the lifetime money from
    // the tips and mark the slot continued, as any reload does).
    if (round % 20 != 0) continue;
    user().saveData(false);
    user().loadData(1);
    ASSERT_TRUE(user().loadRepairs.empty()) << "round " << round << ": " << user().loadRepairs.front();
    user().saveData(false);
    const std::string saved = stored(1).toJson();
    user().loadData(1);
    user().saveData(false);
    ASSERT_EQ(stored(1).toJson(), saved) << "round " << round;

    // Reached for rounds 0, 100, 200 and so on, as these are also multiples of 20. A day's step on
    // the repaired profile must leave it just as playable.
    if (round % 100 == 0) {
      user().addToCustomersToday(user().getNewestCustomer());
      user().saveScores();
      expectPlayable(round);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, DamagedSaveTest, ::testing::Values(0u, 1u, 2u, 3u));

}  // namespace
}  // namespace slush::test
