// Every reader of outside bytes, fed damaged copies of good input: a save
// entry, a backup file, a promotion picture and an art document. None may
// crash or hang; a save that is not a readable object is kept aside, and a
// good one is never set aside. `make soak` runs these with far more rounds
// under the sanitizers.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "api/utils/BackupFile.h"
#include "embedded_assets.h"
#include "rt/assets.h"
#include "rt/bitmap.h"
#include "rt/net.h"
#include "rt/storage.h"
#include "rt/value.h"
#include "support/FuzzRounds.h"

namespace slush {
namespace {

using Clock = std::chrono::steady_clock;

rt::Value sampleSlot() {
  rt::Value slot = rt::Value::object();
  slot.set("day", 12);
  slot.set("rank", 4);
  slot.set("tips", 123456);
  slot.set("playername", "Pat \xE2\x98\x85");
  rt::Value visits = rt::Value::array();
  for (int i = 0; i < 81; ++i) visits.push(i % 7);
  slot.set("customervisits", visits);
  slot.set("workerdata", rt::Value::object({{"gender", "female"}, {"skin", 0xF5C9A0u}, {"glasses", false}}));
  slot.set("furniinventory", rt::Value::array({rt::Value::array({"wall1", 0, 1, 1, 0}), rt::Value::array({})}));
  return slot;
}

// One damaged copy: flipped bytes, a cut, a repeated or inserted run, or a
// run of brackets, one to four of them.
class Damage {
 public:
  explicit Damage(unsigned seed) : rng_(seed) {}
  std::string operator()(std::string s) {
    for (int n = 1 + pick(4); n > 0; --n) {
      const size_t at = s.empty() ? 0 : pick(static_cast<int>(s.size()));
      switch (pick(6)) {
        case 0:
          if (!s.empty()) s[at] = static_cast<char>(pick(256));
          break;
        case 1:
          s.resize(at);
          break;
        case 2:
          s.insert(at, s.substr(at, static_cast<size_t>(pick(64))));
          break;
        case 3:
          s.insert(at, std::string(static_cast<size_t>(1 + pick(300)), "[{\"0,"[pick(5)]));
          break;
        case 4:
          if (!s.empty()) s.erase(at, static_cast<size_t>(pick(16)));
          break;
        default:
          for (int i = pick(8); i >= 0; --i) s.insert(s.begin() + static_cast<long>(at), static_cast<char>(pick(256)));
      }
    }
    return s;
  }
  int pick(int n) { return n <= 1 ? 0 : static_cast<int>(rng_() % static_cast<unsigned>(n)); }

 private:
  std::mt19937 rng_;
};

// Runs one reader over damaged inputs and reports the slowest input.
template <class Read>
void fuzz(const std::string& good, unsigned seed, int rounds, Read read) {
  Damage damage(seed);
  double slowest = 0;
  for (int round = 0; round < rounds; ++round) {
    const std::string input = damage(good);
    const auto start = Clock::now();
    read(input, round);
    if (::testing::Test::HasFatalFailure()) return;
    slowest = std::max(slowest, std::chrono::duration<double>(Clock::now() - start).count());
  }
  // A reader that takes seconds over a small file hangs the game's start.
  EXPECT_LT(slowest, 2.0) << "the slowest damaged input took " << slowest << " s";
}

class ReaderFuzz : public ::testing::TestWithParam<unsigned> {};

TEST_P(ReaderFuzz, SaveEntriesOpenWholeOrAreKeptAside) {
  auto backend = std::make_shared<rt::MemoryStoreBackend>();
  rt::LocalStore& store = rt::LocalStore::instance();
  store.setBackend(backend);
  const std::string file = rt::LocalStore::fileNameFor("fuzzslot");
  fuzz(sampleSlot().toJson(), GetParam(), test::fuzzRounds(500), [&](const std::string& bytes, int round) {
    backend->put(file, bytes);
    store.reset();
    auto entry = store.open("fuzzslot");
    const rt::Value parsed = rt::Value::fromJson(bytes, nullptr, rt::LocalStore::MAX_DEPTH);
    const bool readable = parsed.isObject() && bytes.size() <= rt::LocalStore::MAX_ENTRY_BYTES;
    const bool stillThere =
        backend->read(file, rt::LocalStore::MAX_ENTRY_BYTES).status == rt::StoreReadResult::Status::Ok;
    if (readable) {
      ASSERT_TRUE(stillThere) << "round " << round << ": a readable save was set aside";
      ASSERT_EQ(entry->data, parsed) << "round " << round;
    } else {
      ASSERT_FALSE(stillThere) << "round " << round << ": a damaged save was left in place";
      ASSERT_EQ(entry->data.size(), 0u) << "round " << round;
      // Whatever was there is kept under another name.
      bool kept = false;
      for (const auto& [name, content] : backend->files()) kept = kept || (name != file && content == bytes);
      ASSERT_TRUE(kept) << "round " << round << ": the damaged file was lost";
    }
    // Whatever opened can be saved again.
    entry->data.set("rank", 5);
    ASSERT_EQ(entry->flush(), rt::FlushResult::Flushed) << "round " << round;
    std::vector<std::string> aside;
    for (const auto& [name, content] : backend->files())
      if (name != file) aside.push_back(name);
    for (const std::string& name : aside) backend->remove(name);
  });
  store.reset();
}

TEST_P(ReaderFuzz, BackupFilesDecodeToAnObjectOrAreRefused) {
  fuzz(BackupFile::encode(sampleSlot()), GetParam(), test::fuzzRounds(500), [](const std::string& bytes, int round) {
    try {
      const rt::Value v = BackupFile::decode(bytes);
      ASSERT_TRUE(v.isObject()) << "round " << round;
    } catch (const std::exception&) {
      // refused with a reason: fine
    }
  });
}

TEST_P(ReaderFuzz, PicturesDecodeWithinTheirLimitsOrAreRefused) {
  rt::BitmapData icon(64, 48, true, 0x00000000);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x)
      icon.setPixel32(x, y, 0xFF000000u | static_cast<uint32_t>(x * 4 << 16 | y * 5 << 8 | 0x40));
  fuzz(icon.encodePNG(), GetParam(), test::fuzzRounds(500), [](const std::string& bytes, int round) {
    try {
      const rt::ImagePixels p = rt::decodePng(bytes, 1024);
      ASSERT_TRUE(p.width >= 1 && p.width <= 1024 && p.height >= 1 && p.height <= 1024) << "round " << round;
      ASSERT_EQ(p.argb.size(), static_cast<size_t>(p.width) * p.height) << "round " << round;
    } catch (const rt::ImageDecodeError&) {
    }
  });
}

TEST_P(ReaderFuzz, ArtDocumentsLoadOrNameTheirErrors) {
  std::string good;
  for (const rt::EmbeddedFile& f : rt_embedded_assets())
    if (f.path == "orders/ticket.json") good = std::string(f.data);
  ASSERT_FALSE(good.empty());
  fuzz(good, GetParam(), test::fuzzRounds(100), [](const std::string& bytes, int round) {
    const rt::EmbeddedFile file{"orders/ticket.json", bytes};
    const rt::AssetSet set = rt::loadAssets({file});
    for (const rt::AssetError& e : set.errors) ASSERT_EQ(e.file, "orders/ticket.json") << "round " << round;
  });
}

INSTANTIATE_TEST_SUITE_P(Shards, ReaderFuzz, ::testing::Values(11u, 12u, 13u, 14u));

}  // namespace
}  // namespace slush
