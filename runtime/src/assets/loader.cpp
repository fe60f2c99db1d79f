// The asset loader's entry points: a set of files, or a folder on disk, into
// SymbolDefs with every check the format promises (see assets/README.md).
// Errors never stop the load; each names its file, line, symbol and field.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "assets/loader.h"
#include "rt/assets.h"

namespace rt {

// Feeds files to a Loader in a fixed order and returns the AssetSet it builds, with lookups and
// error text on top. loadAssetFolder reads a folder into memory, sorts it by path and passes it to
// loadAssets, which adds the palette, the other files and the extra files, then calls finish once.
// Errors met outside the Loader go in front of its own, so errorText prints them first. The
// lookups return the first match as a pointer into the set, good only while the set lives and its
// lists stay unchanged.
std::string AssetError::toString() const {
  std::string s = file;
  if (line > 0) s += ":" + std::to_string(line);
  s += ": ";
  if (!symbol.empty()) s += symbol + ": ";
  if (!field.empty()) s += field + ": ";
  s += message;
  return s;
}

const SymbolDef* AssetSet::find(std::string_view name) const {
  for (auto& s : symbols)
    if (s.name == name) return &s;
  return nullptr;
}

const AssetFamily* AssetSet::family(std::string_view name) const {
  for (auto& f : families)
    if (f.name == name) return &f;
  return nullptr;
}

std::string AssetSet::errorText() const {
  std::string s;
  for (auto& e : errors) s += e.toString() + "\n";
  return s;
}

AssetSet loadAssets(const std::vector<EmbeddedFile>& files, const AssetLoadOptions& options) {
  assets::Loader loader(options);
  // The palette first: every colour of every document depends on it.
  bool paletteFound = options.paletteFile.empty();
  for (auto& f : files)
    if (!paletteFound && f.path == options.paletteFile) {
      loader.add(f);
      paletteFound = true;
    }
  // Skips the palette's path, so the palette is not added a second time.
  for (auto& f : files)
    if (f.path != options.paletteFile) loader.add(f);
  for (auto& f : options.extraFiles) loader.add(f);
  AssetSet set = loader.finish();
  if (!paletteFound)
    set.errors.insert(set.errors.begin(),
                      AssetError{options.paletteFile, 0, "", "", "no such file: the palette is missing"});
  return set;
}

AssetSet loadAssetFolder(const std::string& folder, const AssetLoadOptions& options) {
  namespace fs = std::filesystem;
  std::vector<std::string> paths, contents;
  std::error_code ec;
  fs::path root(folder);
  AssetSet failed;
  if (!fs::is_directory(root, ec)) {
    failed.errors.push_back({folder, 0, "", "", "not a folder"});
    return failed;
  }
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string rel = fs::relative(it->path(), root, ec).generic_string();
    // Leaves out hidden files and anything in a hidden folder, such as "icons/.cache/a.png". An
    // empty path means no relative path could be made.
    if (rel.empty() || rel[0] == '.' || rel.find("/.") != std::string::npos) continue;
    std::ifstream in(it->path(), std::ios::binary);
    if (!in) {
      failed.errors.push_back({rel, 0, "", "", "cannot be read"});
      continue;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    paths.push_back(rel);
    contents.push_back(ss.str());
  }
  // The files read before the listing broke off are still loaded.
  if (ec) failed.errors.push_back({folder, 0, "", "", "cannot be listed: " + ec.message()});
  std::vector<EmbeddedFile> files;
  std::vector<size_t> order(paths.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts indices, which keeps each path with its contents and makes the load order independent of
  // how the disk lists the folder.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return paths[a] < paths[b]; });
  for (size_t i : order) files.push_back({paths[i], contents[i]});
  AssetSet set = loadAssets(files, options);
  set.errors.insert(set.errors.begin(), failed.errors.begin(), failed.errors.end());
  return set;
}

}  // namespace rt
