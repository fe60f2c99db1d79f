// Backup files (AMF 3 and zlib, both ways) for a slot of the size a long
// career reaches, and reading a link out of a promotion icon.
#include <benchmark/benchmark.h>

#include "api/utils/AMF3Codec.h"
#include "api/utils/BackupFile.h"
#include "rt/net.h"
#include "utils/PromoColorCode.h"

namespace {

// Built from fixed values alone, so the encode and decode runs work on the same content every
// time.
rt::Value bigSlot() {
  rt::Value slot = rt::Value::object();
  for (const char* key : {"day", "rank", "tips", "score", "tickets", "allmoney"}) slot.set(key, 123456.0);
  slot.set("playername", "Scoops McGee");
  for (const char* key : {"unlocked", "stars", "seals", "visits", "first"}) {
    rt::Value list = rt::Value::array();
    // The bound is inclusive: 81 entries, values cycling 0 to 3, so entry 80 holds 0.
    for (int i = 0; i <= 80; ++i) list.push(i % 4);
    slot.set(key, list);
  }
  rt::Value inventory = rt::Value::array();
  // Names wrap after 40, so row 45 equals row 5; that repetition affects how far zlib shrinks the
  // file.
  for (int i = 0; i < 200; ++i) inventory.push(rt::Value::array({"furni_" + std::to_string(i % 40), 1, 2, 0.75, 3}));
  slot.set("inventory", inventory);
  slot.set("workerdata", rt::Value::object({{"gender", "female"}, {"skin", 0xF2C0A0}, {"hair", 7}}));
  return slot;
}

void BM_BackupEncode(benchmark::State& state) {
  const rt::Value slot = bigSlot();
  for (auto _ : state) benchmark::DoNotOptimize(slush::BackupFile::encode(slot));
}
BENCHMARK(BM_BackupEncode);

void BM_BackupDecode(benchmark::State& state) {
  // Encoded once before the loop, so the timing covers decoding alone.
  const std::string file = slush::BackupFile::encode(bigSlot());
  state.counters["file_bytes"] = static_cast<double>(file.size());
  for (auto _ : state) benchmark::DoNotOptimize(slush::BackupFile::decode(file));
}
BENCHMARK(BM_BackupDecode);

void BM_PromoIconLink(benchmark::State& state) {
  rt::ImagePixels icon;
  icon.width = 256;
  icon.height = 256;
  icon.argb.assign(256 * 256, 0xFF000000);
  const std::vector<uint32_t> code =
      slush::PromoColorCode::write("https://play.google.com/store/apps/details?id=com.dovetack.cones");
  // Pixels are row-major: 144 * 256 = 36864 is the left end of row 144. A code over 256 pixels
  // runs on into row 145, and one over 28672 would pass the array's end. The OR forces full alpha.
  for (size_t i = 0; i < code.size(); ++i) icon.argb[144 * 256 + i] = 0xFF000000 | code[i];
  for (auto _ : state) benchmark::DoNotOptimize(slush::PromoColorCode::read(icon));
}
BENCHMARK(BM_PromoIconLink);

}  // namespace

BENCHMARK_MAIN();
