// contact-sheet: lays PNG pictures (screens drawn by the scripted runs, other
// sheets) out as one captioned contact sheet, each shrunk to fit a box.
//
//   contact-sheet -o OUT.png [--columns N] [--box WxH] [--title TEXT] PICTURE.png[=CAPTION]...
//
// The caption defaults to the file's name without its extension, with
// underscores as spaces. Exit status: 0 written, 1 a picture could not be
// read or the sheet written, 2 bad arguments.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../contact_sheet.h"
#include "core/GameFonts.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: contact-sheet -o OUT.png [--columns N] [--box WxH] [--title TEXT] PICTURE.png[=CAPTION]...\n");
  return 2;
}

std::shared_ptr<rt::BitmapData> readPicture(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open it");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return rt::BitmapData::decodePNG(bytes.str());
}

}  // namespace

int main(int argc, char** argv) {
  sheet::Layout layout;
  std::string out;
  std::vector<std::pair<std::string, std::string>> pictures;  // path, caption
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a == "-o") {
      if (!(v = value())) return usage();
      out = v;
    } else if (a == "--columns") {
      if (!(v = value()) || (layout.columns = std::atoi(v)) < 1) return usage();
    } else if (a == "--box") {
      int w = 0, h = 0;
      if (!(v = value()) || std::sscanf(v, "%dx%d", &w, &h) != 2 || w < 16 || h < 16 || w > 4000 || h > 4000)
        return usage();
      layout.boxWidth = w, layout.boxHeight = h;
    } else if (a == "--title") {
      if (!(v = value())) return usage();
      layout.title = v;
    } else if (!a.empty() && a[0] == '-') {
      return usage();
    } else {
      const size_t eq = a.find('=');
      std::string path = a.substr(0, eq), caption;
      if (eq != std::string::npos) {
        caption = a.substr(eq + 1);
      } else {
        caption = std::filesystem::path(path).stem().string();
        for (char& c : caption)
          if (c == '_') c = ' ';
      }
      pictures.emplace_back(path, caption);
    }
  }
  if (out.empty() || pictures.empty()) return usage();
  slush::GameFonts::install();

  std::vector<sheet::Tile> tiles;
  for (const auto& [path, caption] : pictures) {
    try {
      tiles.push_back({readPicture(path), caption});
    } catch (const std::exception& e) {
      std::fprintf(stderr, "contact-sheet: %s: %s\n", path.c_str(), e.what());
      return 1;
    }
  }
  try {
    rt::writePNG(*sheet::contactSheet(tiles, layout), out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "contact-sheet: %s: %s\n", out.c_str(), e.what());
    return 1;
  }
  return 0;
}
