// asset-check: checks every symbol file of the art library and lists every
// error with its file, line, symbol and field. Exit status 1 when any. With
// --pack it also writes the checked library in its compact form, which the
// game embeds and reads at start without checking it again.
//
//   asset-check [--quiet] [--palette STYLE.md] [--pack OUT] [assets-folder]
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "rt/asset_pack.h"
#include "rt/assets.h"

int main(int argc, char** argv) {
  std::string folder = "assets";
  std::string pack;
  rt::AssetLoadOptions options;
  options.paletteFile = "STYLE.md";  // the style guide's palette table
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--quiet") == 0) {
      quiet = true;
    } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::printf("usage: asset-check [--quiet] [--palette STYLE.md] [--pack OUT] [assets-folder]\n");
      return 0;
    } else if ((std::strcmp(argv[i], "--palette") == 0 || std::strcmp(argv[i], "--pack") == 0) && i + 1 < argc) {
      (argv[i][2] == 'p' && argv[i][3] == 'a' && argv[i][4] == 'l' ? options.paletteFile : pack) = argv[i + 1];
      ++i;
    } else {
      folder = argv[i];
    }
  }
  rt::AssetSet set = rt::loadAssetFolder(folder, options);
  std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  for (const rt::AssetError& e : set.errors) {
    rt::AssetError shown = e;
    if (!shown.file.empty() && shown.file[0] != '/') shown.file = prefix + shown.file;
    std::fprintf(stderr, "%s\n", shown.toString().c_str());
  }
  if (!set.ok()) {
    std::fprintf(stderr, "asset-check: %zu error%s in the art library\n", set.errors.size(),
                 set.errors.size() == 1 ? "" : "s");
    return 1;
  }
  if (!pack.empty()) {
    // Written beside and renamed, so a failed run never leaves half a pack.
    const std::string bytes = rt::writeAssetPack(set);
    const std::string tmp = pack + ".tmp";
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out || std::rename(tmp.c_str(), pack.c_str()) != 0) {
      std::fprintf(stderr, "asset-check: cannot write %s\n", pack.c_str());
      std::remove(tmp.c_str());
      return 1;
    }
  }
  if (!quiet)
    std::printf("asset-check: %zu symbols, %zu families, no errors\n", set.symbols.size(), set.families.size());
  return 0;
}
