// The profile's construction, its calendar, teams and one-time hints. The
// rest of the profile lives in the files named after its concerns:
// UserDataSlots (opening, creating, saving and erasing slots),
// UserDataSlotReader (reading and repairing a stored slot), UserDataEconomy
// (the day, money, ranks, unlocks and purchases), UserDataRecords
// (customers and ingredients), UserDataLobby (furniture and the lobby) and
// UserDataBadges (badges and mini-games).
#include "data/UserData.h"

#include <algorithm>
#include <cmath>

#include "api/utils/MathUtility.h"
#include "api/utils/ParkMillerRandom.h"
#include "data/ProfileHost.h"

namespace slush {

namespace {

// Indexed directly by rank, so the order is the promotion order: entry 1 is the title of rank 1.
// Entry 0 only fills the unused position, as getRankTitle raises lower ranks to 1.
const std::vector<std::string> RANK_TITLES = {
    "!",
    "Newbie",
    "Trainee",
    "Tray Cleaner",
    "Cashier",
    "Brownie Buddy",
    "Super Sizer",
    "Vazized Pro",
    "Mint Master",
    "Marshmallow Pro",
    "Derp Server",
    "Banana Buddy",
    "Butterscotch Pro",
    "Mint Shaver",
    "Burple Buddy",
    "Pineapple Fan",
    "Banana Slicer",
    "Portion Controller",
    "Chocolate Champ",
    "Blackberry Buddy",
    "Coconut Shaver",
    "Cherry Champ",
    "Waffle Wedger",
    "Neapolitician",
    "Tropical Charmer",
    "Cinnamon Roller",
    "Cookie Lover",
    "Red Velvet Fan",
    "Cotton Candy Fan",
    "Blueberry Buddy",
    "Blue Moon Master",
    "Gummy Guru",
    "Kiwi Champ",
    "Pumpkin Picker",
    "Cloudberry Champ",
    "Cookie Dough Pro",
    "Swizzle Master",
    "Sherbet Swirler",
    "Candy Champ",
    "Pomegranadier",
    "Powsicle Pro",
    "Peach Slicer",
    "Cherry Topper",
    "Cream Whipper",
    "Blueberry Expert",
    "Peanut Buddy",
    "Sprinkle Server",
    "Vanilla Fan",
    "Chocolate Chipper",
    "Strawberry Slicer",
    "Birthday Cake Baker",
    "Razivad Champ",
    "Sundae Master",
    "Mixable Master",
    "Ice Cream Machinist",
    "Syrup Specialist",
    "Blender Boss",
    "Master of Sundaes",
    "Ice Cream King",
    "Sundae Shop Manager",
    "Dessert Legend",
    "Slushmont Master",
    "Better Than Gaffo!",
};

// A name's position here is its position in the saved trainingFlags. Add new names at the end:
// inserting or reordering would make the flags of existing saves answer for other hints.
const std::vector<std::string> TRAINING_FLAG_NAMES = {"boost",     "closer",      "critic",  "ribbon", "decorate",
                                                      "inventory", "poster",      "furni",   "ticket", "cups",
                                                      "toptrim",   "lobbypoints", "minigame"};

}  // namespace

UserData::UserData(ProfileHost& gameObj_)
    : gameObj(gameObj_), trainingFlagNames(TRAINING_FLAG_NAMES), rankTitles(RANK_TITLES) {
  setupToppingIndexes();
}

UserData::~UserData() {
  flushStatusListener_.remove();
}

void UserData::metric(const std::string& name, const std::string& category) {
  gameObj.trackCustomMetric(name, category);
}

int UserData::getCurrentDay() const {
  // Clamped before the cast because converting a double outside int's range is undefined; MAX_DAY
  // fits in a 32-bit int.
  return static_cast<int>(std::clamp(currentDay, 1.0, MAX_DAY));
}

// ======================================================================
// Teams and hints
// ======================================================================

int UserData::getHomeTeam() const {
  // Days 1 to 7 are week 1 and day 8 starts week 2. Teams repeat after twelve weeks: day 85 is
  // week 13, and fmod(12, 12) + 1 gives team 1 again.
  double week = std::ceil(std::max(1.0, currentDay) / 7);
  return static_cast<int>(std::fmod(week - 1, NUMBER_OF_TEAMS)) + 1;
}

// Seeds the generator from the day, so a day gives the same opponent each time it is asked. This
// overwrites randomSeed, and later seeded draws continue from here.
int UserData::getAwayTeam() {
  int home = getHomeTeam();
  std::vector<int> others;
  for (int team = 1; team <= NUMBER_OF_TEAMS; ++team)
    if (team != home) others.push_back(team);
  setRandomSeed(currentDay);
  // The number of discarded draws is part of the result: dropping one would change which team a
  // given day yields.
  randomize();
  randomize();
  double r = randomize();
  // Keeps the index inside the eleven remaining teams even if the draw were exactly 1, which would
  // otherwise give 11.
  size_t at = std::min(others.size() - 1,
                       static_cast<size_t>(std::max(0.0, std::floor(r * static_cast<double>(others.size())))));
  return others[at];
}

void UserData::setRandomSeed(double seed) {
  randomSeed = ParkMillerRandom::fromNumber(seed);
  randomize();
}

// Unseeded draws leave randomSeed alone, so they do not disturb a repeatable sequence.
double UserData::randomize(bool seeded) {
  if (!seeded) return MathUtility::random();
  return ParkMillerRandom::next(randomSeed);
}

bool UserData::hasTrained(std::string_view name) const {
  auto at = std::find(trainingFlagNames.begin(), trainingFlagNames.end(), name);
  if (at == trainingFlagNames.end()) return false;
  size_t i = static_cast<size_t>(at - trainingFlagNames.begin());
  return i < trainingFlags.size() && trainingFlags[i] == 1;
}

void UserData::setTrained(std::string_view name) {
  auto at = std::find(trainingFlagNames.begin(), trainingFlagNames.end(), name);
  if (at == trainingFlagNames.end()) return;
  size_t i = static_cast<size_t>(at - trainingFlagNames.begin());
  // Grows the list only as far as needed, filling with 0: "critic" (position 2) on an empty list
  // gives 0, 0, 1. hasTrained reads positions past the end as not trained.
  if (trainingFlags.size() <= i) trainingFlags.resize(i + 1, 0);
  trainingFlags[i] = 1;
}

}  // namespace slush
