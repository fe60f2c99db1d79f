// asset-check: checks every symbol file of the art library and lists every
// error with its file, line, symbol and field. Exit status 1 when any.
//
//   asset-check [--quiet] [assets-folder]
#include <cstdio>
#include <cstring>
#include <string>

#include "rt/assets.h"

int main(int argc, char** argv) {
  std::string folder = "assets";
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--quiet") == 0) {
      quiet = true;
    } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::printf("usage: asset-check [--quiet] [assets-folder]\n");
      return 0;
    } else {
      folder = argv[i];
    }
  }
  rt::AssetSet set = rt::loadAssetFolder(folder);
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
  if (!quiet)
    std::printf("asset-check: %zu symbols, %zu families, no errors\n", set.symbols.size(), set.families.size());
  return 0;
}
