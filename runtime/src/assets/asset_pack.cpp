// The compact art form's file: a header (magic word, format version, payload
// size, checksum) and a payload of the palette, the families and the symbols.
#include "rt/asset_pack.h"

#include <zlib.h>

#include <algorithm>

#include "assets/pack_symbols.h"

namespace rt {

namespace {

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
  w.count(set.symbols.size());
  for (const SymbolDef& def : set.symbols) assets::writeSymbol(w, def);
}

void readStrings(assets::PackReader& r, std::vector<std::string>& out) {
  size_t n = r.count(4);
  out.reserve(n);
  for (size_t i = 0; i < n && !r.failed(); ++i) out.push_back(r.str());
}

void readPayload(assets::PackReader& r, AssetSet& set) {
  size_t colours = r.count(8);
  for (size_t i = 0; i < colours && !r.failed(); ++i) {
    std::string name = r.str();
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
  size_t symbols = r.count(12);
  set.symbols.reserve(symbols);
  for (size_t i = 0; i < symbols && !r.failed(); ++i) {
    SymbolDef def;
    if (assets::readSymbol(r, def)) set.symbols.push_back(std::move(def));
  }
  if (!r.failed() && !r.atEnd()) r.fail("bytes follow the last symbol");
}

}  // namespace

std::string writeAssetPack(const AssetSet& set) {
  assets::PackWriter payload;
  writePayload(payload, set);
  assets::PackWriter file;
  file.bytes(assets::kPackMagic, sizeof assets::kPackMagic);
  file.u32(assets::kPackVersion);
  file.u64(payload.out().size());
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
  if (checksum(payload) != sum) return damaged("its checksum does not match (the file is damaged)");
  assets::PackReader r(payload);
  readPayload(r, set);
  if (r.failed()) return damaged(r.why());
  return set;
}

}  // namespace rt
