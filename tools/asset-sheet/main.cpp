// asset-sheet: renders art-library symbols to a PNG contact sheet, each
// cell on a light checkerboard with the symbol's name (and frame or label)
// under it.
//
//   asset-sheet [-o sheet.png] [--dir assets] [--with previews.json]...
//               [--scale 2] [--width 1400] [--title TEXT] [--family NAME]... ITEM...
//   asset-sheet --bare -o picture.png [--scale 2] NAME[@frame]
//
// ITEM is NAME (frame 1), NAME@12 (a frame), NAME@label, NAME@* (every
// label, or every frame of a clip without labels), NAME@up/@over/@down/@hit
// (a button state), or a pattern with '*' ("api_*button_left@*").
// --family adds every symbol of a family, member by member. --bare writes
// one symbol's picture with nothing around it (how bitmaps/splash.png is
// made from splash_art). --with loads more symbol files for the sheet only,
// such as the compositions in assets/sheets/previews.json that show the
// pieces put together the way the game assembles them.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../sheet_caption.h"
#include "core/GameAssets.h"
#include "core/GameFonts.h"
#include "embedded_assets.h"
#include "rt/assets.h"
#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/library.h"
#include "rt/render.h"
#include "rt/text.h"

namespace {

bool matches(const char* pat, const char* s) {
  if (*pat == 0) return *s == 0;
  if (*pat == '*') return matches(pat + 1, s) || (*s && matches(pat, s + 1));
  return *s && *pat == *s && matches(pat + 1, s + 1);
}

struct Cell {
  std::string symbol;
  std::string at;  // frame number, label or button state; empty for frame 1
};

// Checker pattern colours and the sheet's look.
constexpr uint32_t kSheet = 0xFFF7EEE2;
constexpr uint32_t kCheckA = 0xFFFFFBF5;
constexpr uint32_t kCheckB = 0xFFEFE5D8;
using sheet::kInk;

using sheet::caption;

std::shared_ptr<rt::DisplayObject> build(rt::Library& lib, const Cell& c, std::string* error) {
  try {
    auto def = lib.find(c.symbol);
    if (!def) {
      *error = "no symbol \"" + c.symbol + "\"";
      return nullptr;
    }
    if (def->kind == rt::SymbolKind::Button && !c.at.empty()) {
      const auto& b = std::get<rt::ButtonSymbol>(def->body);
      const std::string* state = c.at == "up"     ? &b.up
                                 : c.at == "over" ? &b.over
                                 : c.at == "down" ? &b.down
                                 : c.at == "hit"  ? &b.hit
                                                  : nullptr;
      if (!state) {
        *error = "a button shows up, over, down or hit";
        return nullptr;
      }
      return lib.create(*state);
    }
    auto obj = lib.create(c.symbol);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(obj)) {
      if (!c.at.empty()) {
        char* end = nullptr;
        long f = std::strtol(c.at.c_str(), &end, 10);
        if (end && *end == 0)
          clip->gotoAndStop(static_cast<int>(f));
        else
          clip->gotoAndStop(c.at);
      } else {
        clip->stop();
      }
    }
    return obj;
  } catch (const std::exception& e) {
    *error = e.what();
    return nullptr;
  }
}

// A picture of the object. One whose child "window" is a mask is cut to
// that window (bounds do not know about masks, so a preview of a whole
// screen would otherwise carry everything its mask hides).
std::shared_ptr<rt::BitmapData> render(const rt::DisplayObject& obj, double scale) {
  auto container = dynamic_cast<const rt::Container*>(&obj);
  auto window = container ? container->findChild("window") : nullptr;
  if (window && window->isMaskObject()) {
    rt::Rect r = window->bounds(&obj);
    auto pic = rt::BitmapData::create(std::ceil(r.width * scale), std::ceil(r.height * scale), true, 0);
    pic->draw(obj, rt::Matrix(scale, 0, 0, scale, -r.x * scale, -r.y * scale), {}, std::nullopt, true);
    return pic;
  }
  return rt::renderObjectToBitmap(obj, scale);
}

void expand(const rt::AssetSet& set, const std::string& item, std::vector<Cell>& cells) {
  std::string name = item, at;
  if (size_t p = item.rfind('@'); p != std::string::npos) {
    name = item.substr(0, p);
    at = item.substr(p + 1);
  }
  std::vector<const rt::SymbolDef*> defs;
  if (name.find('*') != std::string::npos) {
    for (auto& d : set.symbols)
      if (d.name.find('/') == std::string::npos && matches(name.c_str(), d.name.c_str())) defs.push_back(&d);
  } else if (const rt::SymbolDef* d = set.find(name)) {
    defs.push_back(d);
  } else {
    cells.push_back({name, at});  // reported when built
    return;
  }
  for (const rt::SymbolDef* d : defs) {
    if (at != "*") {
      cells.push_back({d->name, at});
      continue;
    }
    if (d->kind == rt::SymbolKind::Button) {
      for (const char* s : {"up", "over", "down", "hit"}) cells.push_back({d->name, s});
    } else if (d->kind == rt::SymbolKind::Clip && !d->clip().labels.empty()) {
      for (auto& [l, f] : d->clip().labels) cells.push_back({d->name, l});
    } else if (d->kind == rt::SymbolKind::Clip) {
      int n = std::min(d->clip().totalFrames, 60);
      for (int f = 1; f <= n; ++f) cells.push_back({d->name, std::to_string(f)});
    } else {
      cells.push_back({d->name, ""});
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  slush::GameFonts::install();  // the game's fonts, before any text
  std::string out = "sheet.png", dir, title;
  double scale = 1, sheetWidth = 1400;
  bool bare = false;
  std::vector<std::string> items, families, extra;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "asset-sheet: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "-o")
      out = next();
    else if (a == "--dir")
      dir = next();
    else if (a == "--scale")
      scale = std::atof(next().c_str());
    else if (a == "--width")
      sheetWidth = std::atof(next().c_str());
    else if (a == "--title")
      title = next();
    else if (a == "--family")
      families.push_back(next());
    else if (a == "--with")
      extra.push_back(next());
    else if (a == "--bare")
      bare = true;
    else if (a == "--help" || a == "-h") {
      std::printf(
          "usage: asset-sheet [-o sheet.png] [--dir assets] [--with FILE] [--scale S] [--width W] [--title T]\n"
          "                   [--family NAME]... ITEM...   (ITEM: NAME, NAME@frame, NAME@label, NAME@*)\n"
          "       asset-sheet --bare -o picture.png [--scale S] NAME[@frame]\n");
      return 0;
    } else
      items.push_back(a);
  }
  if (!(scale > 0 && scale <= 16)) {
    std::fprintf(stderr, "asset-sheet: --scale must be above 0 and at most 16\n");
    return 2;
  }

  rt::AssetLoadOptions options;
  std::vector<std::string> extraText;
  for (auto& path : extra) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "asset-sheet: cannot read %s\n", path.c_str());
      return 2;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    extraText.push_back(ss.str());
  }
  for (size_t i = 0; i < extra.size(); ++i) options.extraFiles.push_back({extra[i], extraText[i]});
  rt::AssetSet set = dir.empty() ? rt::loadAssets(rt_embedded_assets(), slush::GameAssets::loadOptions(options))
                                 : rt::loadAssetFolder(dir, slush::GameAssets::loadOptions(options));
  // Errors are reported, and what loaded is still drawn: the sheet is how
  // one looks at art that is being fixed.
  for (auto& e : set.errors) std::fprintf(stderr, "%s\n", e.toString().c_str());
  auto lib = std::make_shared<rt::Library>();
  rt::Library::setGlobal(lib);
  rt::registerTextFields(*lib);
  rt::installBitmapSymbols(*lib);
  for (auto& refused : rt::registerAssets(*lib, set)) std::fprintf(stderr, "asset-sheet: %s\n", refused.c_str());

  std::vector<Cell> cells;
  for (auto& f : families) {
    const rt::AssetFamily* fam = set.family(f);
    if (!fam) {
      std::fprintf(stderr, "asset-sheet: no family \"%s\"\n", f.c_str());
      return 2;
    }
    for (auto& member : fam->symbols)
      for (auto& s : member) cells.push_back({s, ""});
  }
  for (auto& it : items) expand(set, it, cells);
  if (cells.empty()) {
    std::fprintf(stderr, "asset-sheet: nothing to draw (give symbol names or --family)\n");
    return 2;
  }

  try {
    if (bare) {
      std::string err;
      auto obj = build(*lib, cells[0], &err);
      if (!obj) {
        std::fprintf(stderr, "asset-sheet: %s\n", err.c_str());
        return 1;
      }
      rt::writePNG(*render(*obj, scale), out);
      return set.ok() ? 0 : 1;
    }

    struct Drawn {
      std::shared_ptr<rt::BitmapData> pic;
      std::string label;
      double w, h;  // cell size
    };
    const double pad = 14, captionH = 18;
    std::vector<Drawn> drawn;
    int failures = 0;
    for (auto& c : cells) {
      std::string err;
      auto obj = build(*lib, c, &err);
      std::string label = c.symbol + (c.at.empty() ? "" : " @" + c.at);
      if (!obj) {
        std::fprintf(stderr, "asset-sheet: %s: %s\n", label.c_str(), err.c_str());
        ++failures;
        continue;
      }
      auto pic = render(*obj, scale);
      double w = std::max<double>(pic->width(), std::min<double>(label.size() * 6.5, 260)) + pad * 2;
      double h = pic->height() + captionH + pad * 2;
      drawn.push_back({pic, label, w, h});
    }
    // Shelf layout: cells left to right, a new row when the width is used up.
    double W = sheetWidth;
    for (auto& d : drawn) W = std::max(W, d.w + pad * 2);
    std::vector<std::pair<double, double>> pos;
    double x = pad, y = pad + (title.empty() ? 0 : 34), rowH = 0;
    for (auto& d : drawn) {
      if (x + d.w > W - pad && x > pad) {
        x = pad;
        y += rowH + pad;
        rowH = 0;
      }
      pos.emplace_back(x, y);
      x += d.w + pad;
      rowH = std::max(rowH, d.h);
    }
    double H = y + rowH + pad;
    auto sheet = rt::BitmapData::create(W, H, false, kSheet);
    if (!title.empty()) {
      auto t = caption(title, 18, true, W);
      sheet->draw(*t, rt::Matrix::translation(0, 8));
    }
    for (size_t i = 0; i < drawn.size(); ++i) {
      const Drawn& d = drawn[i];
      auto [cx, cy] = pos[i];
      // The cell: a checkerboard under the picture shows what is transparent.
      const int sq = 8;
      for (int yy = 0; yy < d.h - captionH; yy += sq)
        for (int xx = 0; xx < d.w; xx += sq)
          sheet->fillRect(
              rt::Rect(cx + xx, cy + yy, std::min<double>(sq, d.w - xx), std::min<double>(sq, d.h - captionH - yy)),
              ((xx / sq + yy / sq) & 1) ? kCheckB : kCheckA);
      double px = cx + std::floor((d.w - d.pic->width()) / 2), py = cy + pad;
      sheet->copyPixels(*d.pic, d.pic->rect(), rt::Point(px, py), true);
      auto label = caption(d.label, 11, false, d.w);
      sheet->draw(*label, rt::Matrix::translation(cx, cy + d.h - captionH - 1));
    }
    rt::writePNG(*sheet, out);
    std::printf("asset-sheet: %zu cell%s -> %s\n", drawn.size(), drawn.size() == 1 ? "" : "s", out.c_str());
    return failures || !set.ok() ? 1 : 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "asset-sheet: %s\n", e.what());
    return 1;
  }
}
