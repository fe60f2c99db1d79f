// The save slot of a long career: saving it at the end of a day and loading
// it from the slot selection, with every check of the loader.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/ClothingData.h"
#include "data/CustomerData.h"
#include "data/GameData.h"
#include "data/ProfileHost.h"
#include "data/UserData.h"
#include "data/WorkerData.h"
#include "managers/ChallengeManager.h"
#include "rt/storage.h"

namespace {

// Stands in for the running game so that a profile can be built, saved and loaded without a
// screen: the data tables are real objects held here, while messages, stats, metrics and sounds
// are dropped and there is no badge overlay.
class BenchHost : public slush::ProfileHost {
 public:
  // The tables are members, so they exist before this body hands *this to UserData. The roster
  // gets a plain pointer to the profile, which must be made first; challengeManager() returns null
  // until the last line has run.
  BenchHost() {
    user = std::make_unique<slush::UserData>(*this);
    roster.setProfile(user.get());
    badges = std::make_unique<slush::ChallengeManager>(*this);
  }
  slush::GameData& gameData() override { return catalogue; }
  slush::CustomerData& customerData() override { return roster; }
  slush::ClothingData& clothingData() override { return wardrobe; }
  slush::WorkerData& workerData() override { return worker; }
  slush::UserData* userData() override { return user.get(); }
  slush::ChallengeManager* challengeManager() override { return badges.get(); }
  bool isCheatMode() const override { return true; }
  void showMessageBar(const std::string&) override {}
  void removeMessageBar() override {}
  void submitStats() override {}
  void trackCustomMetric(const std::string&, const std::string&) override {}
  void playSound(const std::string&) override {}
  std::shared_ptr<rt::Container> badgeOverlay() override { return nullptr; }

  slush::GameData catalogue;
  slush::CustomerData roster;
  slush::ClothingData wardrobe;
  slush::WorkerData worker;
  std::unique_ptr<slush::UserData> user;
  std::unique_ptr<slush::ChallengeManager> badges;
};

// A rank-60 career with a furnished lobby, kept in memory.
std::unique_ptr<BenchHost> longCareer() {
  // Each call installs a new memory backend before the profile exists, so the benchmarks share no
  // saved data and touch no disk.
  rt::LocalStore::instance().setBackend(std::make_shared<rt::MemoryStoreBackend>());
  auto host = std::make_unique<BenchHost>();
  slush::UserData& user = *host->user;
  user.createNewSlot(1, "cheatrank60");
  for (const slush::FurniData& item : host->catalogue.furniItems) user.furniInventory.push_back({item.tag, 2, 0, 1, 0});
  // Steps three columns at a time and stops while three still fit: a width of 10 would give
  // columns 0, 3 and 6.
  for (int column = 0; column + 3 <= slush::UserData::WALL_GRID_WIDTH; column += 3)
    user.placeFurniInLobby("poster_window", column, 0);
  for (size_t i = 1; i < user.customerVisits.size(); ++i) user.customerVisits[i] = 40;
  // Stores the filled-in career, so the load and label benchmarks do not read the slot as it was
  // before these additions.
  user.saveData(false);
  return host;
}

void BM_SaveFullSlot(benchmark::State& state) {
  auto host = longCareer();
  for (auto _ : state) host->user->saveData(false);
}
BENCHMARK(BM_SaveFullSlot);

void BM_LoadFullSlot(benchmark::State& state) {
  auto host = longCareer();
  // Every pass loads into the same UserData, with no reset between passes.
  for (auto _ : state) {
    host->user->loadData(1);
    benchmark::DoNotOptimize(host->user->myRank);
  }
}
BENCHMARK(BM_LoadFullSlot);

void BM_SlotLabels(benchmark::State& state) {
  auto host = longCareer();
  for (auto _ : state) benchmark::DoNotOptimize(host->user->loadLabelsForSlot(1));
}
BENCHMARK(BM_SlotLabels);

}  // namespace

BENCHMARK_MAIN();
