// The compact art form's file: a header (magic word, format version, payload
// size, checksum) and a payload of the palette, the families and the symbols.
#include "rt/asset_pack.h"

#include <zlib.h>

#include <algorithm>
#include <future>
#include <iterator>
#include <vector>

#include "assets/pack_symbols.h"

namespace rt {

namespace {

// Feeds zlib's CRC-32 in slices of at most 1 << 30 bytes, which fits uInt, and passes the running
// value on, so the result equals one call over the whole payload. An empty payload skips the loop
// and gives the starting value.
uint32_t checksum(std::string_view payload) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes at most 4 GB a call; a pack is far smaller, but stay correct.
  while (!payload.empty()) {
    uInt n = static_cast<uInt>(std::min<size_t>(payload.size(), 1u << 30));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(payload.data()), n);
    payload.remove_prefix(n);
  }
  return static_cast<uint32_t>(crc);
}

// The payload carries no field tags, so the order and width of these writes must match the reads
// in readPayload step for step. A change to the layout needs a new kPackVersion too, or
// readAssetPack would accept files of the old one.
void writePayload(assets::PackWriter& w, const AssetSet& set) {
  w.count(set.palette.size());
  for (const auto& [name, rgb] : set.palette) {
    w.str(name);
    w.u32(rgb);
  }
  w.count(set.families.size());
  for (const AssetFamily& f : set.families) {
    w.str(f.name);
    w.str(f.file);
    w.count(f.members.size());
    for (const std::string& m : f.members) w.str(m);
    w.count(f.symbols.size());
    for (const auto& names : f.symbols) {
      w.count(names.size());
      for (const std::string& n : names) w.str(n);
    }
  }
  const size_t total = set.symbols.size();
  w.count(assets::kPackSymbolSections);
  for (size_t k = 0; k < assets::kPackSymbolSections; ++k) {
    // Neighbouring sections share a boundary, so the integer division neither drops nor repeats a
    // symbol. With 10 symbols and, say, 4 sections the bounds are 0, 2, 5, 7 and 10. With fewer
    // symbols than sections, some sections hold just a count of zero.
    const size_t from = total * k / assets::kPackSymbolSections, to = total * (k + 1) / assets::kPackSymbolSections;
    // Built in a writer of its own because the byte length goes out before the bytes; the reader
    // needs it to cut the sections apart without decoding them.
    assets::PackWriter section;
    section.count(to - from);
    for (size_t i = from; i < to; ++i) assets::writeSymbol(section, set.symbols[i]);
    w.u64(section.out().size());
    w.bytes(section.out().data(), section.out().size());
  }
}

void readStrings(assets::PackReader& r, std::vector<std::string>& out) {
  size_t n = r.count(4);
  out.reserve(n);
  for (size_t i = 0; i < n && !r.failed(); ++i) out.push_back(r.str());
}

struct Section {
  std::vector<SymbolDef> symbols;
  std::string why;  // why it could not be read; empty when it was
};

// Runs on several threads at once, so it touches just its own reader and result and reports
// failure through why. Empty bytes give an empty result and no error, which readPayload relies on
// when there are no sections.
Section readSection(std::string_view bytes) {
  Section out;
  if (bytes.empty()) return out;
  assets::PackReader r(bytes);
  size_t n = r.count(12);
  out.symbols.reserve(n);
  for (size_t i = 0; i < n && !r.failed(); ++i) {
    SymbolDef def;
    if (assets::readSymbol(r, def)) out.symbols.push_back(std::move(def));
  }
  if (!r.failed() && !r.atEnd()) r.fail("bytes follow the last symbol of a section");
  if (r.failed()) {
    out.why = r.why();
    out.symbols.clear();
  }
  return out;
}

void readPayload(assets::PackReader& r, AssetSet& set) {
  size_t colours = r.count(8);
  for (size_t i = 0; i < colours && !r.failed(); ++i) {
    std::string name = r.str();
    // The name is read in an earlier statement because an assignment evaluates its right side
    // first since C++17: r.str() inside the brackets would run after r.u32().
    set.palette[std::move(name)] = r.u32();
  }
  size_t families = r.count(16);
  for (size_t i = 0; i < families && !r.failed(); ++i) {
    AssetFamily f;
    f.name = r.str();
    f.file = r.str();
    readStrings(r, f.members);
    size_t lists = r.count(4);
    for (size_t j = 0; j < lists && !r.failed(); ++j) readStrings(r, f.symbols.emplace_back());
    set.families.push_back(std::move(f));
  }
  // The sections of symbols, each read on a thread of its own.
  size_t sections = r.count(8);
  // One thread a section: a damaged count must not start thousands of them.
  if (sections > assets::kPackMaxSymbolSections)
    r.fail(std::to_string(sections) + " sections of symbols, more than " +
           std::to_string(assets::kPackMaxSymbolSections));
  // These are views into the payload, not copies, so its bytes must stay alive until every reading
  // thread has been joined.
  std::vector<std::string_view> slices;
  for (size_t k = 0; k < sections && !r.failed(); ++k) {
    uint64_t length = r.u64();
    // Compared while still 64 bits wide, because the cast to size_t below could cut a huge length
    // down to a plausible one.
    if (!r.failed() && length > r.left()) r.fail("a section of symbols is longer than the file");
    slices.push_back(r.slice(static_cast<size_t>(length)));
  }
  if (!r.failed() && !r.atEnd()) r.fail("bytes follow the last symbol");
  if (r.failed()) return;
  std::vector<std::future<Section>> reading;
  // Section 0 is left to the calling thread. The futures are collected in index order, whichever
  // finishes first, so the symbols keep their order in the file.
  for (size_t k = 1; k < slices.size(); ++k) reading.push_back(std::async(std::launch::async, readSection, slices[k]));
  std::vector<Section> read;
  read.push_back(readSection(slices.empty() ? std::string_view() : slices[0]));
  for (auto& f : reading) read.push_back(f.get());
  size_t total = 0;
  for (const Section& part : read) total += part.symbols.size();
  set.symbols.reserve(total);
  for (Section& part : read) {
    // Symbols of earlier sections may already be in the set here; readAssetPack throws the whole
    // set away when the reader has failed.
    if (!part.why.empty()) return r.fail(part.why);
    std::move(part.symbols.begin(), part.symbols.end(), std::back_inserter(set.symbols));
  }
}

}  // namespace

std::string writeAssetPack(const AssetSet& set) {
  assets::PackWriter payload;
  writePayload(payload, set);
  assets::PackWriter file;
  file.bytes(assets::kPackMagic, sizeof assets::kPackMagic);
  file.u32(assets::kPackVersion);
  file.u64(payload.out().size());
  // The payload is complete before the header is begun, since the header holds its size and
  // checksum.
  file.u32(checksum(payload.out()));
  file.out() += payload.out();
  return std::move(file.out());
}

AssetSet readAssetPack(std::string_view bytes, std::string_view name) {
  AssetSet set;
  auto damaged = [&](const std::string& why) {
    AssetSet bad;
    bad.errors.push_back({std::string(name), 0, "", "", "not a readable art pack: " + why});
    return bad;
  };
  if (bytes.size() < assets::kPackHeaderSize || std::string_view(bytes.data(), sizeof assets::kPackMagic) !=
                                                    std::string_view(assets::kPackMagic, sizeof assets::kPackMagic))
    return damaged("it does not start like one");
  assets::PackReader header(bytes.substr(sizeof assets::kPackMagic));
  uint32_t version = header.u32();
  uint64_t size = header.u64();
  uint32_t sum = header.u32();
  if (version != assets::kPackVersion)
    return damaged("format " + std::to_string(version) + ", this program reads format " +
                   std::to_string(assets::kPackVersion));
  std::string_view payload = bytes.substr(assets::kPackHeaderSize);
  if (size != payload.size())
    return damaged("it holds " + std::to_string(payload.size()) + " bytes, its header says " + std::to_string(size));
  // Summed while it is read: every length is checked as it is read, so
  // reading a damaged payload is safe, and a wrong sum discards what it gave.
  std::future<uint32_t> summing = std::async(std::launch::async, checksum, payload);
  assets::PackReader r(payload);
  readPayload(r, set);
  // The sum is tested before the reader's state, so a file with changed bytes is reported as
  // damaged and not by whatever odd error those bytes caused.
  if (summing.get() != sum) return damaged("its checksum does not match (the file is damaged)");
  if (r.failed()) return damaged(r.why());
  return set;
}

}  // namespace rt
