// The compact form of a checked art library: the symbols, families and
// palette of an AssetSet written as they stand, so a program reads its art at
// start without parsing or checking the documents again. The build writes it
// once from the checked folder; the game embeds it.
//
//   std::string bytes = rt::writeAssetPack(set);        // at build time, from a set without errors
//   rt::AssetSet art = rt::readAssetPack(bytes, "art.pack");
//   if (!art.ok()) ...                                  // a damaged or foreign file: one clear error
//
// The file starts with a magic word and a format version and carries a
// checksum of its contents; a file that is cut short, changed, of another
// version or not a pack at all reads as a set with one error and no symbols.
#pragma once

#include <string>
#include <string_view>

#include "rt/assets.h"

namespace rt {

// The set's symbols (in their registration order), families and palette.
// The set's errors are not written: write only a set that loaded clean.
std::string writeAssetPack(const AssetSet& set);

// Reads what writeAssetPack wrote. `name` names the file in the error.
AssetSet readAssetPack(std::string_view bytes, std::string_view name);

}  // namespace rt
