// Save slots: creating, saving, loading in a new run, the key defaults,
// repairs of damaged saves, flush outcomes, labels and erasing.
#include <fstream>
#include <functional>
#include <limits>

#include "profile_fixture.h"
#include "rt/main_queue.h"

namespace slush::test {
namespace {

// Everything of the profile that a save keeps, as one value.
rt::Value profileOf(const UserData& u, const WorkerData& worker, const ChallengeManager& badges) {
  // Flattening the state into one value lets a single comparison cover a whole career. A field
  // missing here can be lost by saving without the round-trip test noticing, so new saved fields
  // belong here too. hasContinuedGame is left out, because loading itself changes it.
  rt::Value v = rt::Value::object();
  auto numbers = [](const std::vector<double>& list) {
    rt::Value out = rt::Value::array();
    for (double n : list) out.push(n);
    return out;
  };
  auto texts = [](const std::vector<std::string>& list) {
    rt::Value out = rt::Value::array();
    for (const std::string& s : list) out.push(s);
    return out;
  };
  v.set("numbers",
        rt::Value::array({u.currentDay, u.myRank, u.totalTips, u.totalTickets, u.totalScore, u.totalMoneyEarned,
                          u.totalTicketsEarned, u.lastMonthSeen, u.lastRibbon, u.lobbyWallpaper, u.lobbyFlooring,
                          u.lobbyTrim, u.lobbyTop, u.seenFloatsInParade, u.lastRankLimit}));
  v.set("texts", rt::Value::array({u.myName, u.whichCharacter}));
  v.set("flags", rt::Value::array({u.hasNewClothing, u.hasNewFurni, u.didShowParade, u.didClickTwitter,
                                   u.didClickFacebook, u.hasVisitedUpgradeShop, u.hasVisitedBadgesScreen,
                                   u.hasVisitedLobbyEditor, u.hasPlacedFurniture}));
  v.set("customers", rt::Value::array({numbers(u.customersUnlocked), numbers(u.customerStars), numbers(u.customerSeals),
                                       numbers(u.customerVisits), numbers(u.customerFirstVisit)}));
  v.set("toppings", rt::Value::array({numbers(u.toppingsUnlocked), numbers(u.toppingsRevealed)}));
  v.set("bonuses", rt::Value(u.bonusUpgrades));
  rt::Value inventory = rt::Value::array();
  for (const FurniRow& r : u.furniInventory)
    inventory.push(rt::Value::array({r.tag, r.stock, r.placed, r.freshness, r.daysPlaced}));
  v.set("inventory", inventory);
  rt::Value lobby = rt::Value::array();
  for (const LobbyRow& r : u.lobbyPlacement) lobby.push(rt::Value::array({r.tag, r.x, r.y}));
  v.set("lobby", lobby);
  v.set("clothing", rt::Value::array({texts(u.clothingInventory), texts(u.hasNewClothingTypes)}));
  // The tallies are asked from the challenge manager, so the comparison covers what it holds after
  // a load and not just the list kept in the profile.
  v.set("badges", rt::Value::array({numbers(u.medalsEarned), numbers(badges.getMedalProgressArray())}));
  v.set("minigames", rt::Value::array({numbers(u.minigamesPlayed), numbers(u.minigamePrizes)}));
  v.set("training", numbers(u.trainingFlags));
  v.set("worker", worker.getDataToSave());
  return v;
}

class SlotTest : public ProfileTest {
 protected:
  // Replaces a slot's file with these bytes and starts a new run.
  void writeSlotFile(int slot, const std::string& bytes) {
    // The order matters: the host goes first and the store forgets its open entries next, so that
    // nothing already in memory hides or replaces the bytes. Only then is the file written and a
    // new run started on it.
    const std::filesystem::path file = slotFile(slot);
    host.reset();
    rt::LocalStore::instance().reset();
    std::ofstream(file, std::ios::binary) << bytes;
    restart();
  }
  // A created slot's stored keys, changed by `edit`, then loaded. Through
  // a file: written as the slot's file and loaded by a new run; else put
  // straight into the live store entry.
  void loadEdited(const std::function<void(rt::Value&)>& edit, int slot = 1, bool viaFile = true) {
    // The first call in a test creates the slot and remembers its keys. Later calls edit that same
    // starting point, so changes don't add up from one call to the next. A test should therefore
    // keep to one slot number, since only the first one is created.
    if (base.isUndefined()) {
      user().createNewSlot(slot, "Tester");
      base = stored(slot);
    }
    rt::Value data = base;
    edit(data);
    if (viaFile) {
      writeSlotFile(slot, data.toJson());
    } else {
      // No new run here: the user, worker and badges keep what the previous load left in them. The
      // load has to overwrite all of it, which makes this route stricter about defaults as well as
      // quicker.
      stored(slot) = data;
    }
    user().loadData(slot);
  }
  rt::Value base;
  // Looks for a fragment in the repair messages of the profile as it stands after the latest load,
  // so it has to be asked before the next one.
  bool repairedWith(const std::string& part) const {
    for (const std::string& line : host->user->loadRepairs)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
};

// Changes a value in nearly every group that profileOf compares, so that a key which isn't written
// or read shows up as a difference. A save made by normal play must also load without a single
// repair.
TEST_F(SlotTest, AFullCareerComesBackInANewRun) {
  host->worker.setupDefaults();
  user().createNewSlot(2, "Pat", "custom");
  UserData& u = user();
  u.totalTips = 1000000;
  int regular = 20;
  u.addToCustomersToday(regular);
  u.recordCustomerVisit(regular);
  u.earnCustomerStar(regular, 3);
  u.earnCustomerSeal(regular, 1);
  u.addToDailyScore(90, 80, 70, 60, 350, 300, 1);
  ASSERT_TRUE(u.purchaseFurniture("poster_window", true));
  ASSERT_TRUE(u.placeFurniInLobby("poster_window", 2, 1));
  ASSERT_TRUE(u.purchaseFurniture("wall3", true));
  ASSERT_TRUE(u.placeWallpaperInLobby("wall3", 3));
  ASSERT_TRUE(u.purchaseBonus("booster1", true));
  // A trim of 0 and the empty hat further down are real choices that look like missing values.
  // They are here to show that loading doesn't replace them with defaults.
  u.lobbyTrim = 0;  // pure black
  u.lobbyTop = 0x123456;
  u.setTrained("ticket");
  u.recordMinigamePlayed(UserData::MINIGAME_BLAST);
  u.hasVisitedLobbyEditor = u.hasPlacedFurniture = u.didShowParade = true;
  u.seenFloatsInParade = 4;
  u.lastMonthSeen = 1;
  u.earnBlueRibbon();
  host->worker.headScale = 1.05;
  host->worker.hat = "";
  badges().recordRank(5);
  u.saveScores();  // saves
  // Taken after saveScores, which settles the day and raises the rank to 2 before it saves. A
  // snapshot from before that call would differ from the file.
  const rt::Value before = profileOf(u, host->worker, badges());
  ASSERT_EQ(u.getRank(), 2);

  restart();
  user().loadData(2);
  EXPECT_TRUE(user().loadRepairs.empty()) << user().loadRepairs.front();
  EXPECT_EQ(profileOf(user(), host->worker, badges()), before);
  EXPECT_TRUE(user().hasContinuedGame);
  EXPECT_TRUE(host->called("metric:Continued_Game|Slots"));
  EXPECT_EQ(user().whichSlot, 2);
}

// Several defaults are taken from values read earlier in the same load, so the order of reading is
// part of the result. The edits remove keys whose replacements depend on others and give those
// others unusual values, which makes a wrong order visible.
TEST_F(SlotTest, LoadingFollowsTheStoredOrder) {
  loadEdited([](rt::Value& d) {
    d.erase("toppings");
    d.erase("toppingsrevealed");
    d.erase("clothinginventory");
    d.set("character", "custom");
    d["workerdata"].set("gender", "female");
    d.set("tips", 4321);
    d.set("allmoney", 0);
    d.set("tickets", 6);
    d.erase("alltickets");
    rt::Value progress = rt::Value::array();
    for (int i = 0; i < 43; ++i) progress.push(i == 42 ? 5 : 0);
    d.set("medalProgress", progress);
    // With the flag false, this load is the one that marks the career as continued, and so the one
    // that sends the metric checked at the end.
    d.set("continuedgame", false);
  });
  const UserData& u = user();
  EXPECT_EQ(u.totalMoneyEarned, 4321);  // the tips read just before
  EXPECT_EQ(u.totalTicketsEarned, 6);
  EXPECT_EQ(u.toppingsRevealed, u.toppingsUnlocked);  // a copy of the rebuilt toppings
  EXPECT_TRUE(u.hasTopping("chocosyrup", true));
  // The wardrobe follows the worker read before it: a custom woman's.
  EXPECT_EQ(u.clothingInventory, host->wardrobe.getSKUsForInventory("custom", "female"));
  EXPECT_TRUE(trace.contains("Could not find clothing inventory on save slot!  Generate a fresh batch."));
  // The rebuilt toppings counted row 42, then the saved tallies came back over it.
  EXPECT_EQ(badges().getBadgeTally(42), 5);
  EXPECT_EQ(u.lastRankLimit, 0);
  // The metric of step 9, then the report of step 11, last of all.
  ASSERT_GE(host->calls.size(), 2u);
  // The calls are checked by position from the end, so that other calls made during the load don't
  // matter while the order of these two does.
  EXPECT_EQ(host->calls[host->calls.size() - 2], "metric:Continued_Game|Slots");
  EXPECT_EQ(host->calls.back(), "submitStats");
}

TEST_F(SlotTest, OptionalKeysLoadTheirDefaultsWhenFalse) {
  using Check = std::function<bool(const UserData&, const StandInHost&)>;
  // The check gets the host as well as the profile, because some defaults come from the wardrobe
  // or the worker. Others are relative: a missing "allmoney" becomes the tips and a missing
  // "alltickets" the tickets, so the check compares two fields instead of naming a number.
  struct Case {
    const char* key;
    Check isDefault;
  };
  const std::vector<double> zeros(7, 0);
  const Case cases[] = {
      {"allmoney", [](const UserData& u, const StandInHost&) { return u.totalMoneyEarned == u.totalTips; }},
      {"tickets", [](const UserData& u, const StandInHost&) { return u.totalTickets == 0; }},
      {"alltickets", [](const UserData& u, const StandInHost&) { return u.totalTicketsEarned == u.totalTickets; }},
      {"lastmonth", [](const UserData& u, const StandInHost&) { return u.lastMonthSeen == 0; }},
      {"ribbon", [](const UserData& u, const StandInHost&) { return u.lastRibbon == 0; }},
      {"bonuses",
       [](const UserData& u, const StandInHost&) { return u.bonusUpgrades == rt::ValueArray(10, rt::Value(0)); }},
      {"lobby", [](const UserData& u, const StandInHost&) { return u.lobbyPlacement.empty(); }},
      {"wallpaper", [](const UserData& u, const StandInHost&) { return u.lobbyWallpaper == 1; }},
      {"flooring", [](const UserData& u, const StandInHost&) { return u.lobbyFlooring == 1; }},
      {"character", [](const UserData& u, const StandInHost&) { return u.whichCharacter == "dizer"; }},
      {"hasnewclothing", [](const UserData& u, const StandInHost&) { return !u.hasNewClothing; }},
      {"hasnewclothingtypes", [](const UserData& u, const StandInHost&) { return u.hasNewClothingTypes.empty(); }},
      {"hasnewfurni", [](const UserData& u, const StandInHost&) { return !u.hasNewFurni; }},
      {"toppingsrevealed",
       [](const UserData& u, const StandInHost&) { return u.toppingsRevealed == u.toppingsUnlocked; }},
      {"medalsEarned", [](const UserData& u, const StandInHost&) { return u.medalsEarned.empty(); }},
      {"medalProgress", [](const UserData& u, const StandInHost&) { return u.medalProgress.empty(); }},
      {"minigamesPlayed", [zeros](const UserData& u, const StandInHost&) { return u.minigamesPlayed == zeros; }},
      {"minigamePrizes", [zeros](const UserData& u, const StandInHost&) { return u.minigamePrizes == zeros; }},
      {"trainingflags", [](const UserData& u, const StandInHost&) { return u.trainingFlags.empty(); }},
      {"continuedgame", [](const UserData& u, const StandInHost&) { return u.hasContinuedGame; }},
      {"visitedshop", [](const UserData& u, const StandInHost&) { return !u.hasVisitedUpgradeShop; }},
      {"visitedbadges", [](const UserData& u, const StandInHost&) { return !u.hasVisitedBadgesScreen; }},
      {"visitedlobby", [](const UserData& u, const StandInHost&) { return !u.hasVisitedLobbyEditor; }},
      {"placedfurni", [](const UserData& u, const StandInHost&) { return !u.hasPlacedFurniture; }},
      {"shownparade", [](const UserData& u, const StandInHost&) { return !u.didShowParade; }},
      {"floatsparade", [](const UserData& u, const StandInHost&) { return u.seenFloatsInParade == 0; }},
      {"clicktwitter", [](const UserData& u, const StandInHost&) { return !u.didClickTwitter; }},
      {"clickfacebook", [](const UserData& u, const StandInHost&) { return !u.didClickFacebook; }},
      {"toppings",
       [](const UserData& u, const StandInHost&) { return u.hasTopping("oreos") && !u.hasTopping("kiwi"); }},
      {"clothinginventory",
       [](const UserData& u, const StandInHost& h) {
         return u.clothingInventory == h.wardrobe.getSKUsForInventory(u.whichCharacter, h.worker.gender);
       }},
      {"workerdata",
       [](const UserData&, const StandInHost& h) {
         WorkerData female;  // the premade look of the slot's character
         female.setupPremadeFemale();
         return h.worker == female;
       }},
  };
  // A slot whose every optional key holds something that is not the default.
  auto nonDefault = [](rt::Value& d) {
    // Each number has to differ from what its default would be. "alltickets" is 9 beside 3
    // tickets, as an equal count would look just like the fallback.
    d.set("allmoney", 777);
    d.set("tickets", 3);
    d.set("alltickets", 9);
    d.set("lastmonth", 1);
    d.set("ribbon", 4);
    d.set("bonuses", rt::Value::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "booster1"}));
    d.set("lobby", rt::Value::array({rt::Value::array({"poster_window", 0, 0})}));
    // The inventory has to agree with the lobby, wallpaper and flooring stored here. The starter
    // backdrops are therefore in stock, and the second ones and the poster are placed; otherwise
    // the load would repair these rows and blur what is being tested.
    d.set("inventory",
          rt::Value::array({rt::Value::array({"wall1", 1, 0, 1, 0}), rt::Value::array({"floor1", 1, 0, 1, 0}),
                            rt::Value::array({"wall2", 0, 1, 1, 0}), rt::Value::array({"floor2", 0, 1, 1, 0}),
                            rt::Value::array({"poster_window", 0, 1, 1, 0})}));
    d.set("wallpaper", 2);
    d.set("flooring", 2);
    d.set("character", "zizu");
    d.set("hasnewclothingtypes", rt::Value::array({"hat"}));
    d.set("hasnewfurni", true);
    d.set("toppingsrevealed", rt::Value::array({1}));
    d.set("medalsEarned", rt::Value::array({1}));
    d.set("medalProgress", rt::Value::array({4}));
    d.set("minigamesPlayed", rt::Value::array({1, 2}));
    d.set("minigamePrizes", rt::Value::array({1}));
    d.set("trainingflags", rt::Value::array({1}));
    for (const char* flag : {"visitedshop", "visitedbadges", "visitedlobby", "placedfurni", "shownparade",
                             "clicktwitter", "clickfacebook"})
      d.set(flag, true);
    d.set("floatsparade", 2);
  };
  for (const Case& c : cases) {
    // The undefined value stands for a key that is absent and is turned into an erase below. The
    // other four are stored as they are, since zero, false, empty text and null must all count as
    // no value for these keys.
    for (const rt::Value& falsy : {rt::Value(), rt::Value(0), rt::Value(false), rt::Value(""), rt::Value::null()}) {
      loadEdited(
          [&](rt::Value& d) {
            nonDefault(d);
            if (falsy.isUndefined())
              d.erase(c.key);
            else
              d.set(c.key, falsy);
          },
          1, false);
      EXPECT_TRUE(c.isDefault(user(), *host)) << c.key << " = " << falsy.toJson();
    }
    // And the value that is not the default is read (a list, even an empty
    // one, counts as present).
    loadEdited(nonDefault, 1, false);
    // The four keys named here are left out because nonDefault puts in no value of its own for
    // them. A load also leaves the continued flag true whichever value was stored.
    if (std::string(c.key) != "continuedgame" && std::string(c.key) != "clothinginventory" &&
        std::string(c.key) != "workerdata" && std::string(c.key) != "toppings") {
      EXPECT_FALSE(c.isDefault(user(), *host)) << c.key << " read as its default";
    }
  }
  // An empty list is a value in its own right, so it must come back empty and not be reported as a
  // repair.
  loadEdited([](rt::Value& d) { d.set("hasnewclothingtypes", rt::Value::array()); }, 1, false);
  EXPECT_TRUE(user().hasNewClothingTypes.empty());
  EXPECT_TRUE(user().loadRepairs.empty());
}

// The two colours don't follow the usual rule that 0 counts as missing, since 0 is black. Only an
// absent key or something that isn't a number brings the default colour back, and the text "green"
// is reported as a repair as well.
TEST_F(SlotTest, BlackTrimAndCountertopAreKept) {
  loadEdited([](rt::Value& d) {
    d.set("lobbytrim", 0);
    d.set("lobbytop", 0);
  });
  EXPECT_EQ(user().lobbyTrim, 0u);
  EXPECT_EQ(user().lobbyTop, 0u);
  loadEdited([](rt::Value& d) {
    d.erase("lobbytrim");
    d.set("lobbytop", "green");
  });
  EXPECT_EQ(user().lobbyTrim, 0xC580FFu);
  EXPECT_EQ(user().lobbyTop, 0x00FF2Du);
  EXPECT_TRUE(repairedWith("lobbytop"));
}

// Loading a slot with nothing in it creates a career there instead of failing, and the labels then
// find it. Asking for the labels first must not create anything.
TEST_F(SlotTest, EmptySlotsAreCreatedNameless) {
  EXPECT_FALSE(user().loadLabelsForSlot(3).has_value());
  user().loadData(3);
  EXPECT_EQ(user().myName, "Nameless");
  EXPECT_EQ(user().whichCharacter, "dizer");
  EXPECT_TRUE(trace.contains("No Existing Slot even though it thought there was, Create New Slot"));
  ASSERT_TRUE(user().loadLabelsForSlot(3).has_value());

  // The rank decides whether a slot counts as used. With a rank of 0, neither the labels nor the
  // backup data are given, although the other keys are still there.
  stored(3).set("rank", 0);
  EXPECT_FALSE(user().loadLabelsForSlot(3).has_value());
  EXPECT_FALSE(user().loadSlotDataForBackup(3).has_value());
  // Slots run from 1 to 3. A number on either side is ignored and leaves the slot that was open as
  // it is.
  user().loadData(0);
  user().loadData(4);
  EXPECT_EQ(user().whichSlot, 3);
}

// An empty name and names of one or two spaces are replaced by a ready-made one, while three
// spaces are kept as typed. The cases share one host and the last is a zizu career, which the
// checks after the loop rely on.
TEST_F(SlotTest, NewCareers) {
  struct Case {
    const char* name;
    const char* character;
    const char* stored;
  } cases[] = {{"", "dizer", "Vudir"},
               {" ", "zizu", "Ravov"},
               {"  ", "custom", "Ravov"},
               {"   ", "dizer", "   "},
               {"Sam", "zizu", "Sam"}};
  for (const Case& c : cases) {
    user().createNewSlot(1, c.name, c.character);
    EXPECT_EQ(stored(1).get("playername").getString(), c.stored);
  }
  // The last career: a premade woman.
  WorkerData female;
  female.setupPremadeFemale();
  EXPECT_EQ(host->worker, female);
  EXPECT_EQ(user().hasNewClothingTypes, (std::vector<std::string>{"shirt", "shoes", "pants", "hat"}));
  const rt::Value& d = stored(1);
  // A new slot writes neither the version nor these two visit flags; the version first appears
  // with an ordinary save. The badge and training keys are written at once, but as empty lists.
  for (const char* key : {"version", "visitedlobby", "placedfurni"}) EXPECT_FALSE(d.hasOwn(key)) << key;
  for (const char* key : {"medalsEarned", "medalProgress", "trainingflags"}) EXPECT_EQ(d.get(key).size(), 0u) << key;
  EXPECT_EQ(d.get("tips").getNumber(), UserData::STARTING_TIPS);
  EXPECT_EQ(d.get("unlocked").size(), 81u);
  EXPECT_EQ(d.get("toppings").size(), 53u);
  EXPECT_EQ(d.get("character").getString(), "zizu");
}

// Leaves something from the first career in memory, in the saved flags and in a key the game
// doesn't know. Creating over it must clear all three, and the new run checks that they are gone
// from the file too.
TEST_F(SlotTest, CreatingClearsWhatAnEarlierCareerLeft) {
  user().createNewSlot(1, "First");
  user().hasVisitedLobbyEditor = true;
  user().setTrained("boost");
  user().saveData();
  stored(1).set("somethingold", 1);
  user().createNewSlot(1, "Second");
  EXPECT_FALSE(stored(1).hasOwn("visitedlobby"));
  EXPECT_FALSE(stored(1).hasOwn("somethingold"));
  restart();
  user().loadData(1);
  EXPECT_FALSE(user().hasVisitedLobbyEditor);
  EXPECT_FALSE(user().hasTrained("boost"));
}

TEST_F(SlotTest, CheatRank) {
  host->cheatMode = true;
  user().createNewSlot(1, "CheatRank12");
  EXPECT_EQ(user().myRank, 12);
  EXPECT_EQ(user().currentDay, 12);
  // The score is set one point above the limit for the rank, so that it agrees with the rank the
  // name asked for.
  EXPECT_EQ(user().totalScore, user().getRankLimit(12) + 1);
  EXPECT_EQ(user().totalTips, 500000);
  EXPECT_EQ(user().totalTickets, 90);
  EXPECT_EQ(user().myName, "CheatRank12");
  EXPECT_TRUE(user().hasTopping("birthdaycake", true));  // rank 1, revealed
  EXPECT_TRUE(user().hasTopping("mints"));               // rank 12, not yet revealed
  EXPECT_FALSE(user().hasTopping("mints", true));

  // The number is held between 1 and 200, and a name without a usable number gives 1. The fourth
  // name shows that case doesn't matter, that the word may stand anywhere, that its first
  // occurrence counts and that 3.9 is cut to 3.
  struct Case {
    const char* name;
    double rank;
  } cases[] = {{"cheatrank999", 200},
               {"cheatrank", 1},
               {"cheatrank-5", 1},
               {"xxCHEATRANK3.9cheatrank7", 3},
               {"cheatrankabc", 1}};
  for (const Case& c : cases) {
    user().createNewSlot(1, c.name);
    EXPECT_EQ(user().myRank, c.rank) << c.name;
    // The cheat's tips, plus the rewards of ingredient badges its unlocks earned.
    double rewards = 0;
    for (int i = 0; i < badges().getNumberOfBadges(); ++i)
      if (user().hasBadge(i)) rewards += badges().getChallengeRewardAmount(i);
    EXPECT_EQ(user().totalTips, 500000 + rewards) << c.name;
  }

  // At rank 200 every ingredient is unlocked and their badges are earned;
  // the new slot keeps them, so a later count pays nothing again.
  user().createNewSlot(1, "cheatrank200");
  ASSERT_TRUE(user().hasBadge(45));
  restart();
  user().loadData(1);
  EXPECT_TRUE(user().hasBadge(45));
  double tips = user().totalTips;
  badges().recordUnlockTopping();
  EXPECT_EQ(user().totalTips, tips);

  // Outside cheat mode the same text is just a name, and the career starts with the usual rank and
  // tips.
  host->cheatMode = false;
  user().createNewSlot(1, "cheatrank12");
  EXPECT_EQ(user().myRank, 1);
  EXPECT_EQ(user().totalTips, UserData::STARTING_TIPS);
}

// With no slot open, both kinds of save only log a message and create no file. After
// closeSaveSlot, the 99 tips stay in memory, while the stored entry keeps the amount it was
// created with.
TEST_F(SlotTest, SavingWithoutAnOpenSlotIsRefused) {
  user().saveData();
  user().saveCharacterData();
  EXPECT_TRUE(trace.contains("no save slot is open"));
  EXPECT_TRUE(std::filesystem::is_empty(root));

  user().createNewSlot(1, "A");
  user().closeSaveSlot();
  user().totalTips = 99;
  user().saveData();
  EXPECT_EQ(stored(1).get("tips").getNumber(), UserData::STARTING_TIPS);
  EXPECT_FALSE(std::filesystem::exists(root / rt::LocalStore::fileNameFor("gaffosslushmonthd0")));
}

TEST_F(SlotTest, SaveVariants) {
  user().createNewSlot(1, "A");
  host->calls.clear();
  user().saveData(false);
  EXPECT_FALSE(host->called("submitStats"));
  EXPECT_EQ(stored(1).get("version").getString(), "1.0");

  // The worker save writes its four keys and nothing else.
  stored(1).set("tips", 5);
  user().myName = "Renamed";
  host->worker.hat = "";
  user().hasNewClothingTypes = {"hat"};
  user().saveCharacterData();
  restart();
  user().loadData(1);
  EXPECT_EQ(user().totalTips, 5);
  EXPECT_EQ(user().myName, "Renamed");
  EXPECT_EQ(host->worker.hat, "");
  EXPECT_EQ(user().hasNewClothingTypes, (std::vector<std::string>{"hat"}));

  // A lost store entry is opened again.
  user().so = nullptr;
  // Dropping the store entry while the slot stays open is not the same as closing it: this save
  // opens the entry again and goes through instead of being refused.
  user().totalTips = 77;
  user().saveData();
  EXPECT_TRUE(trace.contains("Saved data was missing for this save.  Generating a new one."));
  EXPECT_EQ(stored(1).get("tips").getNumber(), 77);
}

TEST_F(SlotTest, SlotLabels) {
  user().createNewSlot(2, "Labelled");
  user().myRank = 4;
  user().totalScore = 1234;
  user().saveData();
  std::optional<SlotLabels> labels = user().loadLabelsForSlot(2);
  ASSERT_TRUE(labels);
  EXPECT_EQ(labels->name, "Labelled");
  EXPECT_EQ(labels->score, 1234);
  EXPECT_EQ(labels->tips, UserData::STARTING_TIPS);
  EXPECT_EQ(labels->rank, 4);
  EXPECT_EQ(labels->title, "Cashier");
  EXPECT_EQ(labels->day, 1);
  EXPECT_FALSE(user().loadLabelsForSlot(1));
  EXPECT_FALSE(user().loadLabelsForSlot(7));

  // Labels are read straight from the stored keys without loading the career, so they need
  // defaults of their own. A rank of "top" is damaged but present, so the slot still shows, at
  // rank 1 with that rank's title; a rank of 0 would have made it look empty.
  rt::Value& d = stored(2);
  d.erase("playername");
  d.set("score", "lots");
  d.set("rank", "top");
  d.set("tips", rt::Value::array());
  labels = user().loadLabelsForSlot(2);
  ASSERT_TRUE(labels);
  EXPECT_EQ(labels->name, "Anonymous");
  EXPECT_EQ(labels->score, 0);
  EXPECT_EQ(labels->rank, 1);
  EXPECT_EQ(labels->title, "Newbie");
  EXPECT_EQ(labels->tips, 0);
  EXPECT_EQ(user().whichSlot, 2);  // labels do not open a slot
}

TEST_F(SlotTest, ErasingDeletesTheFile) {
  user().createNewSlot(2, "Gone");
  ASSERT_TRUE(std::filesystem::exists(slotFile(2)));
  user().eraseSlot(2);
  EXPECT_FALSE(std::filesystem::exists(slotFile(2)));
  EXPECT_FALSE(user().loadLabelsForSlot(2));
  // Erasing concerns only what is stored. The profile in memory keeps its values until another
  // slot is loaded or created.
  EXPECT_EQ(user().myName, "Gone");
  restart();
  EXPECT_FALSE(user().loadLabelsForSlot(2));
}

// The text breaks off in the middle of a string, as a half-written file would. The slot must show
// as empty without its bytes being lost: they move to a second file, which a new career in the
// slot must leave untouched.
TEST_F(SlotTest, AnUnreadableFileIsKeptAsideAndTheSlotShowsEmpty) {
  const std::string garbage = "{\"rank\": 5, \"playername\": \"Lost";
  writeSlotFile(1, garbage);
  EXPECT_FALSE(user().loadLabelsForSlot(1));
  std::vector<std::filesystem::path> aside;
  // The name of the kept file isn't fixed here. The test takes whatever else lies in the folder
  // and requires exactly one such file.
  for (const auto& entry : std::filesystem::directory_iterator(root))
    if (entry.path() != slotFile(1)) aside.push_back(entry.path());
  ASSERT_EQ(aside.size(), 1u);
  user().loadData(1);
  EXPECT_EQ(user().myName, "Nameless");
  std::ifstream in(aside[0], std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
  // The player is told the kept-aside name once a run; other slots have nothing to tell.
  EXPECT_EQ(user().takeKeptAsideSave(1), aside[0].filename().string());
  EXPECT_EQ(user().takeKeptAsideSave(1), "");
  EXPECT_EQ(user().takeKeptAsideSave(2), "");
}

// This file parses, so it isn't caught as unreadable, yet without a rank the slot looks free to
// the player. Creating a career there would overwrite it, so the old bytes have to be put aside
// first, unchanged.
TEST_F(SlotTest, AReadableEntryWithoutARankIsKeptAsideBeforeANewCareerIsWritten) {
  const std::string odd = "{\"playername\": \"Kim\", \"tips\": 4200}";
  writeSlotFile(2, odd);
  EXPECT_FALSE(user().loadLabelsForSlot(2)) << "no rank: not a career the slot screen can show";
  user().createNewSlot(2, "Pat", "zizu");
  std::vector<std::filesystem::path> aside;
  for (const auto& entry : std::filesystem::directory_iterator(root))
    if (entry.path() != slotFile(2)) aside.push_back(entry.path());
  ASSERT_EQ(aside.size(), 1u);
  std::ifstream in(aside[0], std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), odd);
  ASSERT_TRUE(user().loadLabelsForSlot(2));
  EXPECT_EQ(user().loadLabelsForSlot(2)->name, "Pat");
}

TEST_F(SlotTest, ASaveThatLoadedCanBeSavedAgainWhenUnusedKeysGrowOnWriting) {
  // Within the store's size as read, past it as written: each 1e9 is written
  // out as 1000000000.
  std::string grows = "{\"rank\": 3, \"day\": 7, \"playername\": \"Kim\", \"scribbles\": [";
  // Each number takes 4 bytes here with its comma, about 2.8 million in all. Written out as ten
  // digits and a comma it takes 11, about 7.7 million, which is too much for one entry.
  for (int i = 0; i < 700000; ++i) grows += i ? ",1e9" : "1e9";
  grows += "]}";
  ASSERT_LT(grows.size(), rt::LocalStore::MAX_ENTRY_BYTES);
  writeSlotFile(1, grows);
  user().loadData(1);
  ASSERT_EQ(user().currentDay, 7);
  user().currentDay = 8;
  user().saveData(false);

  restart();
  user().loadData(1);
  EXPECT_EQ(user().currentDay, 8) << "the career was saved";
  EXPECT_EQ(user().myName, "Kim");
  // The unknown key gives way so that the career fits. Nothing is lost, because the file as it was
  // read is kept beside the new one.
  EXPECT_FALSE(stored(1).hasOwn("scribbles"));
  std::vector<std::filesystem::path> aside;
  for (const auto& entry : std::filesystem::directory_iterator(root))
    if (entry.path() != slotFile(1)) aside.push_back(entry.path());
  ASSERT_EQ(aside.size(), 1u) << "the file with the unused keys is kept";
  std::ifstream in(aside[0], std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), grows);
}

// Whatever is stored, the five lists come out with 81 entries. Short ones are filled with 0, long
// ones are cut at the end, and something that isn't a list becomes all zeros. A bad entry is
// mended in place, so the entries after it keep their customer.
TEST_F(SlotTest, CustomerListsAreRepaired) {
  loadEdited([](rt::Value& d) {
    rt::Value shortList = rt::Value::array();
    for (int i = 0; i < 80; ++i) shortList.push(1);
    d.set("unlocked", shortList);
    d.set("stars", rt::Value::array({0, "four", rt::Value::null(), rt::Value::array({2}), 9, -1, 2.5}));
    rt::Value longList = rt::Value::array();
    for (int i = 0; i < 100; ++i) longList.push(i);
    d.set("visits", longList);
    d.set("first", "yesterday");
  });
  const UserData& u = user();
  for (const auto* list :
       {&u.customersUnlocked, &u.customerStars, &u.customerSeals, &u.customerVisits, &u.customerFirstVisit})
    EXPECT_EQ(list->size(), 81u);
  EXPECT_EQ(u.customersUnlocked[79], 1);
  EXPECT_EQ(u.customersUnlocked[80], 0);
  // Text, null, a nested list and -1 become 0, the 9 is held to the maximum of 4, and 2.5 is cut
  // to 2.
  EXPECT_EQ(u.customerStars, [] {
    std::vector<double> s(81, 0);
    s[4] = 4;
    s[6] = 2;
    return s;
  }());
  EXPECT_EQ(u.customerVisits[80], 80);
  EXPECT_EQ(u.customerFirstVisit, std::vector<double>(81, 0));
  EXPECT_TRUE(repairedWith("'stars'"));
  EXPECT_TRUE(repairedWith("'visits' was cut"));

  // A missing list is treated differently from a short one: the 13 starting customers come back,
  // since a career without anyone unlocked couldn't be played.
  loadEdited([](rt::Value& d) { d.erase("unlocked"); });
  EXPECT_EQ(std::count(user().customersUnlocked.begin(), user().customersUnlocked.end(), 1.0), 13);
  EXPECT_TRUE(repairedWith("'unlocked' was missing"));
}

// The ingredient list is present, so it is filled with zeros and not with the starters; that is
// why "pbcups" is locked here. The 7 in the second list counts as revealed. The game lists are
// brought to seven entries, by cutting one and filling the other.
TEST_F(SlotTest, IngredientAndGameListsArePadded) {
  loadEdited([](rt::Value& d) {
    d.set("toppings", rt::Value::array({1, 1, 1}));
    d.set("toppingsrevealed", rt::Value::array({1, 0, 7}));
    d.set("minigamesPlayed", rt::Value::array({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    d.set("minigamePrizes", rt::Value::array({"x", 2}));
  });
  const UserData& u = user();
  EXPECT_EQ(u.toppingsUnlocked.size(), 53u);
  EXPECT_EQ(u.toppingsRevealed.size(), 53u);
  EXPECT_TRUE(u.hasTopping("large", true));
  EXPECT_FALSE(u.hasTopping("pbcups"));
  EXPECT_EQ(u.minigamesPlayed, (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(u.minigamePrizes, (std::vector<double>{0, 2, 0, 0, 0, 0, 0}));
}

// Fractions are cut, and finite numbers outside the range move to its nearer end, so a rank of
// 1e300 becomes the maximum. An infinite score becomes 0 instead. The text "8" is understood as 8,
// but it still counts as a repair.
TEST_F(SlotTest, TotalsAreBroughtIntoRange) {
  struct Case {
    const char* key;
    rt::Value value;
    std::function<double(const UserData&)> field;
    double expected;
  } cases[] = {
      {"rank", 2.7, [](const UserData& u) { return u.myRank; }, 2},
      {"rank", -4, [](const UserData& u) { return u.myRank; }, 1},
      {"rank", 1e300, [](const UserData& u) { return u.myRank; }, UserData::MAX_RANK},
      {"rank", "8", [](const UserData& u) { return u.myRank; }, 8},
      {"day", 0, [](const UserData& u) { return u.currentDay; }, 1},
      {"day", "soon", [](const UserData& u) { return u.currentDay; }, 1},
      {"tips", -50, [](const UserData& u) { return u.totalTips; }, 0},
      {"tips", rt::Value::object(), [](const UserData& u) { return u.totalTips; }, 0},
      {"score", std::numeric_limits<double>::infinity(), [](const UserData& u) { return u.totalScore; }, 0},
      {"tickets", 3.5, [](const UserData& u) { return u.totalTickets; }, 3},
      {"lastmonth", 40, [](const UserData& u) { return u.lastMonthSeen; }, 12},
  };
  for (const Case& c : cases) {
    loadEdited([&](rt::Value& d) { d.set(c.key, c.value); });
    EXPECT_EQ(c.field(user()), c.expected) << c.key << " = " << c.value.toJson();
    EXPECT_FALSE(user().loadRepairs.empty()) << c.key;
  }
  // "rank" read as stored keeps the rank limit in step.
  loadEdited([](rt::Value& d) { d.set("rank", 5); });
  EXPECT_EQ(user().lastRankLimit, 2100);
  // Required keys missing beside a rank are logged and defaulted.
  loadEdited([](rt::Value& d) {
    d.erase("day");
    d.erase("playername");
  });
  EXPECT_EQ(user().currentDay, 1);
  EXPECT_EQ(user().myName, "Anonymous");
  EXPECT_TRUE(repairedWith("'day' was missing"));
}

// The two backdrops fail in different ways. 999 isn't in the catalogue, so the wallpaper goes back
// to 1. Flooring 2 exists and is only missing from the inventory, so it stays up and gains a
// placed row, while the copy of floor1 goes from placed to stock.
TEST_F(SlotTest, UnknownBackdropsAreResetWithTheirRows) {
  loadEdited([](rt::Value& d) {
    d.set("wallpaper", 999);
    d.set("flooring", 2);  // owned nowhere
  });
  const UserData& u = user();
  EXPECT_EQ(u.lobbyWallpaper, 1);
  EXPECT_EQ(u.lobbyFlooring, 2);
  EXPECT_EQ(*u.findFurniRow("wall1"), (FurniRow{"wall1", 0, 1, 1, 0}));
  EXPECT_EQ(*u.findFurniRow("floor2"), (FurniRow{"floor2", 0, 1, 1, 0}));
  EXPECT_EQ(*u.findFurniRow("floor1"), (FurniRow{"floor1", 1, 0, 1, 0}));
  EXPECT_TRUE(repairedWith("'wallpaper' named no wallpaper"));
  EXPECT_GE(u.getLobbyPercent(), 0.667);
  EXPECT_LE(u.getLobbyPercent(), 1);
}

TEST_F(SlotTest, LayoutRowsOutsideTheCatalogueOrGridAreDropped) {
  loadEdited([](rt::Value& d) {
    d.set("inventory",
          rt::Value::array({rt::Value::array({"wall1", 0, 1, 1, 0}), rt::Value::array({"floor1", 0, 1, 1, 0}),
                            rt::Value::array({"poster_window", 0, 3}), rt::Value::array({"nosuch", 1, 0, 1, 0}),
                            rt::Value::array({"poster_window2"}), "junk"}));
    // A row stays only if its item can stand on the grid, its cell is whole, the item fits and the
    // cell isn't already taken by the same item. Of two equal rows the first is kept. "wall1" is
    // known and owned, but a wallpaper is no grid item.
    d.set("lobby", rt::Value::array({
                       rt::Value::array({"poster_window", 0, 0}),
                       rt::Value::array({"poster_window", 0, 0}),    // the same cell twice
                       rt::Value::array({"poster_window", 14, 0}),   // 3 wide: past column 16
                       rt::Value::array({"poster_window", 2, 5}),    // 3 tall: past row 7
                       rt::Value::array({"poster_window", 1.5, 0}),  // not a cell
                       rt::Value::array({"nosuch", 1, 1}),
                       rt::Value::array({"wall1", 1, 1}),
                       rt::Value::array({"poster_window2", 4, 4}),
                       rt::Value::array({1, 2, 3}),
                   }));
  });
  const UserData& u = user();
  EXPECT_EQ(u.lobbyPlacement, (std::vector<LobbyRow>{{"poster_window", 0, 0}, {"poster_window2", 4, 4}}));
  EXPECT_EQ(u.findFurniRow("nosuch"), nullptr);
  // Three copies counted placed, one in the lobby: two go back to stock.
  EXPECT_EQ(*u.findFurniRow("poster_window"), (FurniRow{"poster_window", 2, 1, 1, 0}));
  // A short row from an older save counts as fresh and gains its placed copy.
  EXPECT_EQ(*u.findFurniRow("poster_window2"), (FurniRow{"poster_window2", 0, 1, 1, 0}));
  EXPECT_TRUE(repairedWith("outside the grid"));
  EXPECT_TRUE(repairedWith("unknown furniture 'nosuch'"));
  EXPECT_TRUE(trace.contains("repaired"));
}

TEST_F(SlotTest, TheWorkerLookIsResetThenRepaired) {
  // Slot 1 holds a bold look; slot 2 saved only a few keys, some broken.
  user().createNewSlot(1, "One");
  host->worker.eyeHeight = 3;
  host->worker.facialhair = "soulpatch";
  user().saveData();
  user().createNewSlot(2, "Two");
  // Slot 1 is loaded just before slot 2, so that its look is in the worker when the sparse look
  // arrives. Keys slot 2 doesn't store must then come from the defaults and not from slot 1.
  rt::Value two = stored(2);
  two.set("workerdata",
          rt::Value::object({{"gender", "female"}, {"headScale", 5}, {"hat", "nosuchhat"}, {"shirt", "nosuchshirt"}}));
  writeSlotFile(2, two.toJson());
  user().loadData(1);
  ASSERT_EQ(host->worker.eyeHeight, 3);
  user().loadData(2);
  const WorkerData& w = host->worker;
  EXPECT_EQ(w.gender, "female");
  EXPECT_EQ(w.eyeHeight, 0);  // nothing carried over from slot 1
  EXPECT_EQ(w.facialhair, "");
  // A size of 5 is held to the largest allowed, 1.1. An unknown hat is taken off, but the worker
  // can't go without a shirt, so that one falls back to the first shirt for the stored gender.
  EXPECT_EQ(w.headScale, 1.1);
  EXPECT_EQ(w.hat, "");
  EXPECT_EQ(w.shirt, "shirt_00_female");
  EXPECT_TRUE(repairedWith("worker's look"));

  // The premade woman's low mouth is part of her look and survives a reload.
  user().createNewSlot(3, "Zed", "zizu");
  restart();
  user().loadData(3);
  EXPECT_EQ(host->worker.mouthHeight, -6);
  EXPECT_TRUE(user().loadRepairs.empty());

  // A custom character has no premade look to fall back on. Without stored worker data it gets the
  // plain default look, and nothing of the zizu look still in memory.
  stored(3).erase("workerdata");
  stored(3).set("character", "custom");
  user().loadData(3);
  EXPECT_TRUE(trace.contains("Could not load previously-saved custom worker data."));
  EXPECT_EQ(host->worker, WorkerData());
}

// Runs the slot code on a backend that can be told to fail a flush or leave it waiting for an
// answer. The constructor installs it before the slot is created, then clears the call log, so
// that the tests count only their own messages.
class FlushTest : public SlotTest {
 protected:
  FlushTest() {
    faulty = std::make_shared<rt::FaultyStoreBackend>();
    rt::LocalStore::instance().setBackend(faulty);
    restart_on_backend();
    user().createNewSlot(1, "Flusher");
    host->calls.clear();
  }
  // Makes a new host and leaves the store alone, so that the faulty backend stays in place.
  void restart_on_backend() {
    host.reset();
    host = std::make_unique<StandInHost>();
  }
  // The answer reaches the profile through the main queue. Without the drain, the checks would run
  // before the message bar had changed.
  void settle(bool granted) {
    faulty->settlePending(granted);
    rt::MainQueue::instance().drain();
  }
  int count(const std::string& call) const {
    return static_cast<int>(std::count(host->calls.begin(), host->calls.end(), call));
  }
  std::shared_ptr<rt::FaultyStoreBackend> faulty;
};

// The failure covers one flush only. The career goes on in memory, so the next save stores
// everything, including what the failed one couldn't, and removes the message.
TEST_F(FlushTest, AnErrorShowsTheSettingsMessage) {
  faulty->failNextFlush();
  user().saveData();
  EXPECT_EQ(host->bar,
            "Your computer won't let your progress be saved!  Right-click and choose 'Settings...', then choose "
            "'Unlimited'.");
  EXPECT_TRUE(trace.contains("Error saving to Save Slot, may be disabled from saving."));
  user().totalTips = 12345;
  user().saveData();  // the next save works and takes the bar away
  EXPECT_EQ(host->bar, "");
  EXPECT_EQ(user().totalTips, 12345);  // memory is never rolled back
}

TEST_F(FlushTest, PendingFlushesAskThenFollowTheAnswer) {
  faulty->answerPendingNext();
  user().saveData();
  EXPECT_EQ(host->bar, "You need to Allow this site to save your game progress in the pop-up.");
  settle(true);
  EXPECT_EQ(host->bar, "");
  EXPECT_EQ(count("removeBar"), 1);

  // The waiting answer has to be ordered before each save, as it holds for one flush. Two saves
  // are then waiting when the refusal comes, and the player must be told once, not twice.
  faulty->answerPendingNext();
  user().saveData();
  faulty->answerPendingNext();
  user().saveCharacterData();
  settle(false);
  EXPECT_EQ(host->bar, "Your game progress will not be saved!");
  EXPECT_EQ(count("bar:Your game progress will not be saved!"), 1);  // one listener for both
  // Nothing is left waiting at this point, so another answer must not bring the message back.
  settle(true);
  EXPECT_EQ(count("bar:Your game progress will not be saved!"), 1);
}

// A save that works removes only a bar that saving itself put up. Here there was no earlier
// failure or question, so a message from elsewhere in the game stays and removeBar isn't called at
// all.
TEST_F(FlushTest, ASuccessfulSaveLeavesOtherBarsAlone) {
  host->showMessageBar("Somebody else's news");
  host->calls.clear();
  user().saveData();
  EXPECT_EQ(host->bar, "Somebody else's news");
  EXPECT_EQ(count("removeBar"), 0);
}

}  // namespace
}  // namespace slush::test
