/*
 * Builds the table of the keys a save slot may hold, with the value type of each and whether it
 * must be there. The table is made on the first call, and later calls return the same object.
 */
#include "utils/BackupSlotKeys.h"

namespace slush {

const BackupUtility::SlotKeys& BackupSlotKeys::profileKeys() {
  using T = rt::Value::Type;
  static const BackupUtility::SlotKeys keys = [] {
    BackupUtility::SlotKeys k;
    // The flag is false unless given, so just the first three groups are required. A name listed
    // twice would keep its later type and flag.
    auto add = [&](std::initializer_list<const char*> names, T type, bool required = false) {
      for (const char* n : names) k[n] = {type, required};
    };
    add({"day", "rank", "tips", "score"}, T::Number, true);
    add({"playername"}, T::String, true);
    add({"unlocked", "stars", "seals", "visits", "first"}, T::Array, true);
    add({"tickets", "allmoney", "alltickets", "lastmonth", "ribbon", "wallpaper", "flooring", "lobbytrim", "lobbytop",
         "floatsparade"},
        T::Number);
    add({"character", "version"}, T::String);
    add({"workerdata"}, T::Object);
    add({"bonuses", "inventory", "lobby", "clothinginventory", "hasnewclothingtypes", "toppings", "toppingsrevealed",
         "medalsEarned", "medalProgress", "minigamesPlayed", "minigamePrizes", "trainingflags"},
        T::Array);
    add({"hasnewclothing", "hasnewfurni", "continuedgame", "visitedshop", "visitedbadges", "visitedlobby",
         "placedfurni", "shownparade", "clicktwitter", "clickfacebook"},
        T::Bool);
    return k;
  }();
  return keys;
}

}  // namespace slush
