// Saving and loading a save slot: open the entry, fill about 50 keys (the
// per-customer lists of 81 numbers, the per-topping lists of 53, rows and
// the worker record) and flush it, on disk and in memory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "rt/storage.h"

namespace fs = std::filesystem;

namespace {

// Fills every kind of entry from the day number, so two saves in a row carry different values
// under the same keys. An even day sets all the flags true, an odd day sets them false.
void fillSlot(rt::Value& d, int day) {
  const char* flags[] = {"hasnewclothing", "hasnewfurni", "continuedgame", "visitedshop",  "visitedbadges",
                         "visitedlobby",   "placedfurni", "shownparade",   "clicktwitter", "clickfacebook"};
  for (const char* f : flags) d.set(f, day % 2 == 0);
  const char* numbers[] = {"day",        "rank",      "tips",   "tickets",   "score",    "allmoney",
                           "alltickets", "lastmonth", "ribbon", "wallpaper", "flooring", "floatsparade"};
  int k = 0;
  // The counter keeps neighbouring numbers apart: on day 1 the first is 37 and the twelfth 48.
  for (const char* n : numbers) d.set(n, day * 37 + k++);
  d.set("lobbytrim", 0xC580FFu);
  d.set("lobbytop", 0x00FF2Du);
  d.set("playername", "Zed O'Neil");
  d.set("character", "custom");
  d.set("version", "1.0");
  for (const char* list : {"unlocked", "stars", "seals", "visits", "first"}) {
    rt::Value a = rt::Value::array();
    // On day 1 this runs 1, 8, 6, 4 and so on, staying within 0 to 8; the five lists get equal
    // contents.
    for (int i = 0; i < 81; ++i) a.push((i * 7 + day) % 9);
    d.set(list, std::move(a));
  }
  for (const char* list : {"toppings", "toppingsrevealed"}) {
    rt::Value a = rt::Value::array();
    // Alternates ones and zeros, and the pattern flips with each new day.
    for (int i = 0; i < 53; ++i) a.push((i + day) % 2);
    d.set(list, std::move(a));
  }
  rt::Value medals = rt::Value::array(), progress = rt::Value::array();
  for (int i = 0; i < 100; ++i) {
    medals.push(i % 3 == 0 ? 1 : 0);
    // Odd indexes give fractions such as 1.5 and 4.5, so the save holds more than whole numbers.
    progress.push(i * 1.5);
  }
  d.set("medalsEarned", std::move(medals));
  d.set("medalProgress", std::move(progress));
  d.set("minigamesPlayed", rt::Value::array({1, 2, 3, 4, 5, 6, 7}));
  d.set("minigamePrizes", rt::Value::array({0, 1, 0, 1, 0, 1, 0}));
  d.set("trainingflags", rt::Value::array({1, 1, 0, 1}));
  // Numbers and strings share one list here, so the stored array has mixed element types.
  d.set("bonuses", rt::Value::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "blender2", "cups"}));
  rt::Value inventory = rt::Value::array(), lobby = rt::Value::array();
  for (int i = 0; i < 20; ++i) {
    inventory.push(rt::Value::array({"furni" + std::to_string(i), i, 1, 1, 0}));
    // Lays the items out eight to a row: item 13 gets 5 and 1.
    lobby.push(rt::Value::array({"furni" + std::to_string(i), i % 8, i / 8}));
  }
  d.set("inventory", std::move(inventory));
  d.set("lobby", std::move(lobby));
  d.set("clothinginventory", rt::Value::array({"shirt1", "shirt2", "hat3", "shoes1", "pants2"}));
  d.set("hasnewclothingtypes", rt::Value::array({"shirt", "hat"}));
  rt::Value worker = rt::Value::object();
  // Both arms are wrapped in rt::Value because the conditional operator needs one common type.
  // Every third field, from field0 to field24, is text; the rest are numbers.
  for (int i = 0; i < 26; ++i) worker.set("field" + std::to_string(i), i % 3 == 0 ? rt::Value("text") : rt::Value(i));
  d.set("workerdata", std::move(worker));
}

// Owns a uniquely named directory for one benchmark run and deletes it with its contents at the
// end of the scope.
struct TempRoot {
  fs::path dir;
  TempRoot() {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char tmpl[] = "/tmp/slush-bench-XXXXXX";
    if (mkdtemp(tmpl)) dir = tmpl;
  }
  ~TempRoot() {
    // The error_code overload reports a failed removal without throwing, which matters because an
    // exception leaving a destructor ends the program.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// One save per iteration, as the game makes one: open the slot afresh,
// fill it and flush it.
void saveEveryIteration(benchmark::State& state) {
  auto& store = rt::LocalStore::instance();
  int day = 0;
  for (auto _ : state) {
    store.reset();
    auto so = store.open("gaffosslushmonthd1");
    // The day goes up before each fill, so no save repeats the values of the one before it.
    fillSlot(so->data, ++day);
    benchmark::DoNotOptimize(so->flush(15360));
  }
  // Read after the loop, so this extra open is not timed.
  state.counters["keys"] = static_cast<double>(store.open("gaffosslushmonthd1")->data.size());
}

void BM_SaveSlotFlushToDisk(benchmark::State& state) {
  TempRoot root;
  // The backend is also held here, because its byte count is read once the loop is done.
  auto backend = std::make_shared<rt::FileStoreBackend>(root.dir);
  rt::LocalStore::instance().setBackend(backend);
  saveEveryIteration(state);
  // The backend's total covers the whole run; kAvgIterations divides it by the iterations to give
  // bytes per save.
  state.counters["bytes_written"] =
      benchmark::Counter(static_cast<double>(backend->bytesWritten()), benchmark::Counter::kAvgIterations);
  // The store is a single shared instance, so it is moved off the directory before root's
  // destructor deletes it.
  rt::LocalStore::instance().setBackend(std::make_shared<rt::MemoryStoreBackend>());
}
BENCHMARK(BM_SaveSlotFlushToDisk)->Unit(benchmark::kMicrosecond);

void BM_SaveSlotFlushInMemory(benchmark::State& state) {
  auto backend = std::make_shared<rt::MemoryStoreBackend>();
  rt::LocalStore::instance().setBackend(backend);
  saveEveryIteration(state);
  // This is the size of the stored file itself, so unlike the disk benchmark it needs no
  // averaging.
  state.counters["bytes_written"] = static_cast<double>(backend->files().at("gaffosslushmonthd1.json").size());
}
BENCHMARK(BM_SaveSlotFlushInMemory)->Unit(benchmark::kMicrosecond);

void BM_SaveSlotOpenFromDisk(benchmark::State& state) {
  TempRoot root;
  auto& store = rt::LocalStore::instance();
  store.setRoot(root.dir);
  // One save is made before timing starts, so the loop measures only reset and open. The handle is
  // kept because its size is reported at the end.
  auto so = store.open("gaffosslushmonthd1");
  fillSlot(so->data, 1);
  so->flush(15360);
  for (auto _ : state) {
    store.reset();
    benchmark::DoNotOptimize(store.open("gaffosslushmonthd1")->data.size());
  }
  state.counters["bytes_read"] = static_cast<double>(so->size());
  store.setBackend(std::make_shared<rt::MemoryStoreBackend>());
}
BENCHMARK(BM_SaveSlotOpenFromDisk)->Unit(benchmark::kMicrosecond);

}  // namespace

// A damaged or hostile save: one list of many empty objects. Reading it must
// grow linearly with its size.
static void BM_ParseManySmallObjects(benchmark::State& state) {
  std::string text = "[";
  // The comma goes before every element but the first, so a count of 3 gives [{},{},{}].
  for (int64_t i = 0; i < state.range(0); ++i) text += i ? ",{}" : "{}";
  text += "]";
  for (auto _ : state) benchmark::DoNotOptimize(rt::Value::fromJson(text));
  // Gives the library the element count of this run; Complexity() on the registration fits the
  // times of the two sizes against it and reports the growth without enforcing it.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseManySmallObjects)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
