/*
 * Works out which parade floats ride and how many count, from one constant table and the roster
 * and profile passed in. The count asks isInParade about each counted float, which asks hasServed
 * about its riders until one matches. No result is stored, so a later call can give a different
 * count as orders are served.
 */
#include "data/ParadeFloats.h"

#include <algorithm>

#include "data/CustomerData.h"
#include "data/UserData.h"

namespace slush {

const std::vector<ParadeFloats::Float>& ParadeFloats::floats() {
  // The founder rides his own float when he is unlocked or has been served;
  // the parade decides that itself, and the float is never counted.
  static const std::vector<Float> table = {
      {"gaffobrimley", {"GaffoBrimley"}, false, false},
      {"crustwell", {"Zuv"}},
      {"pattyvale", {"Dizer", "Zizu"}},
      {"salsetta", {"Varid", "Dedire"}},
      {"slushmont", {}, true, true},
      {"ruduza", {"Zudir Ruduza", "Rurur Ruduza", "Dadu Ruduza", "Little Vavided"}},
      {"griddlon", {"Diruzi", "Ridudivi"}},
      {"flapmoor", {"Vudir", "Ravov"}},
      {"diderivodaz", {"Darid", "Dadero"}},
      {"sprinklow", {"Zivar", "Rizeze"}, false, false},
      {"dovetack", {"Orrin", "Vasco"}},
  };
  return table;
}

const ParadeFloats::Float* ParadeFloats::find(const std::string& id) {
  const auto& all = floats();
  auto at = std::find_if(all.begin(), all.end(), [&](const Float& f) { return f.id == id; });
  // The pointer leads into the static table, so it stays valid after the call.
  return at == all.end() ? nullptr : &*at;
}

bool ParadeFloats::hasServed(const CustomerData& roster, const UserData& profile, const std::string& name) {
  const int index = roster.getCustomerIndex(name);
  // Index 0 is turned away along with negative results, before the profile is asked for any
  // orders.
  return index > 0 && profile.getCustomerTotalOrders(index) > 0;
}

bool ParadeFloats::isInParade(const Float& f, const CustomerData& roster, const UserData& profile) {
  if (f.alwaysShown) return true;
  return std::any_of(f.riders.begin(), f.riders.end(),
                     [&](const std::string& name) { return hasServed(roster, profile, name); });
}

int ParadeFloats::countFloatsInParade(const CustomerData& roster, const UserData& profile) {
  int count = 0;
  // With Dizer the one customer served, "pattyvale" and "slushmont" count, giving 2.
  for (const Float& f : floats())
    if (f.counted && isInParade(f, roster, profile)) ++count;
  return count;
}

}  // namespace slush
