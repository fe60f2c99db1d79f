// The customer roster: building it at start-up and the order lookups that
// every customer on the floor and every ticket makes.
#include <benchmark/benchmark.h>

#include "data/CustomerData.h"
#include "data/FoodData.h"
#include "data/RosterProfile.h"

namespace {

// Everything unlocked and revealed: the lookups do the most work.
class OpenProfile : public slush::RosterProfile {
 public:
  // Gathers the ids of the seven FoodData groups into one list and gives each id a display name at
  // the same index, so an id "x" is paired with "x Syrup". The two vectors must stay in step,
  // whatever group an id came from.
  OpenProfile() {
    for (auto* group : {&slush::FoodData::sizes(), &slush::FoodData::mixables(), &slush::FoodData::syrups(),
                        &slush::FoodData::creams(), &slush::FoodData::sauces(), &slush::FoodData::shakers(),
                        &slush::FoodData::placeables()})
      for (const std::string& id : *group) {
        ids.push_back(id);
        names.push_back(id + " Syrup");
      }
  }
  // Scans the ids in order and ignores the second argument, so a late or unknown id costs the
  // longest search.
  bool hasTopping(std::string_view id, bool) const override {
    for (const std::string& known : ids)
      if (known == id) return true;
    return false;
  }
  int getMonth() const override { return 1; }
  bool isNewYear() const override { return false; }
  int getCurrentDay() const override { return 12; }
  const std::vector<std::string>& getToppingIndexes() const override { return ids; }
  const std::vector<std::string>& getToppingNames() const override { return names; }
  std::vector<std::string> ids, names;
};

void BM_BuildRoster(benchmark::State& state) {
  for (auto _ : state) {
    // Construction and destruction both fall inside the timed loop, and no profile is set.
    slush::CustomerData roster;
    benchmark::DoNotOptimize(roster.customerDataFiles.data());
  }
}
BENCHMARK(BM_BuildRoster);

void BM_CustomerOrderLookup(benchmark::State& state) {
  OpenProfile profile;
  slush::CustomerData roster;
  // The roster gets the address of a profile declared before it, so the profile is destroyed after
  // the roster.
  roster.setProfile(&profile);
  int index = 2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(roster.getCustomerOrder(index));
    // Walks 2 to 80 and wraps to 2, covering 79 indexes evenly.
    index = index == 80 ? 2 : index + 1;
  }
}
BENCHMARK(BM_CustomerOrderLookup);

void BM_FoodCriticOrder(benchmark::State& state) {
  OpenProfile profile;
  slush::CustomerData roster;
  roster.setProfile(&profile);
  for (auto _ : state) benchmark::DoNotOptimize(roster.getFoodCriticOrder());
}
BENCHMARK(BM_FoodCriticOrder);

}  // namespace

BENCHMARK_MAIN();
