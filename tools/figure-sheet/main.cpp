// figure-sheet: contact sheets of the game's assembled art, the way the game
// puts it together, for looking at it.
//
//   figure-sheet [--dir assets] customers OUT.png [--label portrait] [--scale 0.5] [--only Rari,Vasco] [--outfit]
//   figure-sheet [--dir assets] portraits OUT.png [--upscale 2] [--scale 2] [--gender male|female]
//   figure-sheet [--dir assets] furniture OUT.png [--themes gFB...] [--scale 1]
//   figure-sheet [--dir assets] toppings OUT.png
//
// customers: every clip name the roster can answer (the 79 stored ones and
// the two faces of the shared worker slot) assembled on customerMC and
// stopped at a label; --outfit shows everyone's second outfit. portraits: the roster's portrait sheet as drawn at a
// display scale (--upscale), shown at --scale (2 unless given), for a male
// and a female worker (or the one --gender names). furniture: the lobby catalogue theme by theme (furniture,
// posters, then the wallpaper and flooring frames), with the theme icon.
// toppings: the placeable pieces, as drawn and as cached at 1.6x.
// --dir reads the art from a folder (default: the compiled-in library).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../sheet_caption.h"
#include "core/GameAssets.h"
#include "core/GameFonts.h"
#include "data/CustomerData.h"
#include "data/GameData.h"
#include "embedded_assets.h"
#include "rt/assets.h"
#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/library.h"
#include "rt/render.h"
#include "rt/text.h"

namespace {

constexpr uint32_t kSheet = 0xFFF7EEE2;
constexpr uint32_t kCell = 0xFFFFFBF5;
using sheet::kInk;

using sheet::caption;

struct Cell {
  std::shared_ptr<rt::BitmapData> pic;
  std::string label;
};

struct Section {
  std::string title;
  std::vector<Cell> cells;
};

// Shelf layout of sections, each with a title line, cells left to right.
std::shared_ptr<rt::BitmapData> layout(const std::vector<Section>& sections, double width, double minCell) {
  const double pad = 10, captionH = 16, titleH = 28;
  struct Placed {
    const Cell* cell;
    double x, y, w, h;
  };
  std::vector<Placed> placed;
  std::vector<std::pair<const Section*, double>> titles;
  double y = pad;
  for (const Section& s : sections) {
    if (!s.title.empty()) {
      titles.emplace_back(&s, y);
      y += titleH;
    }
    double x = pad, rowH = 0;
    for (const Cell& c : s.cells) {
      double w = std::max<double>(c.pic->width(), minCell) + pad, h = c.pic->height() + captionH + pad;
      if (x + w > width - pad && x > pad) {
        x = pad;
        y += rowH + pad / 2;
        rowH = 0;
      }
      placed.push_back({&c, x, y, w, h});
      x += w + pad / 2;
      rowH = std::max(rowH, h);
    }
    y += rowH + pad;
  }
  auto sheet = rt::BitmapData::create(width, y + pad, false, kSheet);
  for (auto& [s, ty] : titles) sheet->draw(*caption(s->title, 16, true, width), rt::Matrix::translation(0, ty + 4));
  for (const Placed& p : placed) {
    sheet->fillRect(rt::Rect(p.x, p.y, p.w, p.h), kCell);
    double px = p.x + std::floor((p.w - p.cell->pic->width()) / 2), py = p.y + pad / 2;
    sheet->copyPixels(*p.cell->pic, p.cell->pic->rect(), rt::Point(px, py), true);
    sheet->draw(*caption(p.cell->label, 10, false, p.w), rt::Matrix::translation(p.x, p.y + p.h - captionH - 1));
  }
  return sheet;
}

std::shared_ptr<rt::BitmapData> picture(const rt::DisplayObject& obj, double scale) {
  return rt::renderObjectToBitmap(obj, scale, true);
}

std::vector<std::string> rosterClipNames(slush::CustomerData& roster) {
  std::vector<std::string> names;
  for (int i = 1; i <= roster.getCustomerTotal(); ++i) {
    std::string stored = roster.customerDataFiles[static_cast<size_t>(i)]->customerClipName;
    if (stored == slush::CustomerData::SHARED_WORKER_KEY) {
      names.push_back("Roziz");
      names.push_back("Vazuzav");
    } else {
      names.push_back(stored);
    }
  }
  return names;
}

int usage() {
  std::fprintf(stderr,
               "usage: figure-sheet [--dir assets] customers|portraits|furniture|toppings OUT.png\n"
               "                    [--label L] [--scale S] [--upscale U] [--themes LETTERS] [--only A,B] [--width W]\n"
               "                    [--gender male|female]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  slush::GameFonts::install();  // the game's fonts, before any text
  std::string dir, mode, out, label = "portrait", themes, only, genders;
  double scale = 0.5, upscale = 2, width = 1600;
  bool scaleGiven = false;
  bool outfit = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) std::exit(usage());
      return argv[++i];
    };
    if (a == "--dir")
      dir = next();
    else if (a == "--label")
      label = next();
    else if (a == "--scale")
      scale = std::atof(next().c_str()), scaleGiven = true;
    else if (a == "--upscale")
      upscale = std::atof(next().c_str());
    else if (a == "--themes")
      themes = next();
    else if (a == "--only")
      only = "," + next() + ",";
    else if (a == "--outfit")
      outfit = true;
    else if (a == "--gender")
      genders = next();
    else if (a == "--width")
      width = std::atof(next().c_str());
    else if (mode.empty())
      mode = a;
    else if (out.empty())
      out = a;
    else
      return usage();
  }
  if (mode.empty() || out.empty() || !(scale > 0) || !(upscale > 0)) return usage();

  rt::AssetSet set =
      dir.empty() ? slush::GameAssets::readCompiledIn() : rt::loadAssetFolder(dir, slush::GameAssets::loadOptions());
  for (auto& e : set.errors) std::fprintf(stderr, "%s\n", e.toString().c_str());
  auto lib = std::make_shared<rt::Library>();
  rt::Library::setGlobal(lib);
  rt::registerTextFields(*lib);
  rt::installBitmapSymbols(*lib);
  for (auto& refused : rt::registerAssets(*lib, set)) std::fprintf(stderr, "figure-sheet: %s\n", refused.c_str());

  try {
    std::vector<Section> sections;
    if (mode == "customers") {
      slush::CustomerData roster;
      Section s;
      for (const std::string& name : rosterClipNames(roster)) {
        if (!only.empty() && only.find("," + name + ",") == std::string::npos) continue;
        if (!lib->hasSymbol("customer_" + name + "_head")) {
          std::fprintf(stderr, "figure-sheet: no parts for %s\n", name.c_str());
          continue;
        }
        auto figure = lib->createClip("customerMC");
        roster.buildCustomer(name, *figure, true);
        if (outfit) {
          // Everyone in their second outfit (the same as the first for most).
          for (const auto& h : slush::CustomerData::figureHolders()) {
            auto holder = figure->findChildAs<rt::Container>(h.holder);
            if (h.outfit && holder && holder->numChildren() > 0)
              if (auto part = std::dynamic_pointer_cast<rt::MovieClip>(holder->childAt(0))) part->gotoAndStop(2);
          }
        }
        figure->gotoAndStop(label);
        s.cells.push_back({picture(*figure, scale), name});
      }
      sections.push_back(std::move(s));
      rt::writePNG(*layout(sections, width, 60), out);
    } else if (mode == "portraits") {
      slush::CustomerData roster;
      roster.setDisplayScaleSource([upscale] { return upscale; });
      for (const char* gender : {"male", "female"}) {
        if (!genders.empty() && genders != gender) continue;
        roster.setWorkerGenderSource([gender] { return std::optional<std::string>(gender); });
        roster.generateCustomerBitmap();
        const double zoom = scaleGiven ? scale : 2;  // shown larger than drawn, to look at the pixels
        auto big = rt::BitmapData::create(roster.thumbBMP->width() * zoom, roster.thumbBMP->height() * zoom, true, 0);
        big->draw(*roster.thumbBMP, rt::Matrix::scaling(zoom, zoom));
        char shown[32];
        std::snprintf(shown, sizeof shown, " (shown at %gx)", zoom);
        sections.push_back({std::string("portrait sheet, worker ") + gender + shown, {{big, ""}}});
      }
      if (sections.empty()) return usage();  // --gender named neither
      rt::writePNG(*layout(sections, std::max(width, double(sections[0].cells[0].pic->width() + 40)), 60), out);
    } else if (mode == "furniture") {
      const double furnitureScale = scaleGiven ? scale : 1;  // the game's size unless asked
      slush::GameData catalogue;
      std::map<std::string, Section> byTheme;
      std::vector<std::string> order;
      for (const auto& row : catalogue.furniItems) {
        if (!themes.empty() && themes.find(row.theme) == std::string::npos) continue;
        if (!byTheme.count(row.theme)) {
          order.push_back(row.theme);
          byTheme[row.theme].title = "Theme " + row.theme;
          auto icon = lib->createClip("lobby_theme_icon");
          icon->gotoAndStop(row.theme);
          byTheme[row.theme].cells.push_back({picture(*icon, 1.5 * furnitureScale), "theme icon " + row.theme});
        }
        std::shared_ptr<rt::DisplayObject> art;
        std::string what = row.tag;
        if (row.type == "wallpaper" || row.type == "flooring") {
          bool wall = row.type == "wallpaper";
          if (!lib->hasSymbol(wall ? "wallpaper_holder" : "flooring_chunk")) continue;
          auto clip = lib->createClip(wall ? "wallpaper_holder" : "flooring_chunk");
          clip->gotoAndStop(std::atoi(row.tag.c_str() + (wall ? 4 : 5)));
          art = clip;
        } else {
          if (!lib->hasSymbol(row.tag)) {
            std::fprintf(stderr, "figure-sheet: no art for %s\n", row.tag.c_str());
            continue;
          }
          art = lib->create(row.tag);
          if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(art)) clip->stop();
        }
        byTheme[row.theme].cells.push_back({picture(*art, furnitureScale), row.title});
      }
      for (auto& t : order) sections.push_back(std::move(byTheme[t]));
      rt::writePNG(*layout(sections, width, 120), out);
    } else if (mode == "frames") {
      // Every frame of the listed symbols (comma-separated in --only).
      std::string list = only.size() > 2 ? only.substr(1, only.size() - 2) : "";
      size_t start = 0;
      while (start < list.size()) {
        size_t comma = list.find(',', start);
        std::string name = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        start = comma == std::string::npos ? list.size() : comma + 1;
        Section sec{name, {}};
        auto clip = lib->createClip(name);
        for (int f = 1; f <= clip->totalFrames(); ++f) {
          clip->gotoAndStop(f);
          sec.cells.push_back({picture(*clip, scale), std::to_string(f)});
        }
        sections.push_back(std::move(sec));
      }
      rt::writePNG(*layout(sections, width, 30), out);
    } else if (mode == "toppings") {
      Section drawn{"placeable pieces (frame 1, and frame 2 of the cookie)", {}};
      for (const char* id : {"cherries", "bananas", "oreos", "cookies", "gummies", "cloudberry", "swizzle", "waffle"}) {
        auto clip = lib->createClip(std::string("topping_") + id + "_chunk");
        drawn.cells.push_back({picture(*clip, 3), id});
        if (std::string(id) == "oreos") {
          clip->gotoAndStop(2);
          drawn.cells.push_back({picture(*clip, 3), "oreos @2"});
        }
      }
      sections.push_back(std::move(drawn));
      rt::writePNG(*layout(sections, width, 80), out);
    } else {
      return usage();
    }
    std::printf("figure-sheet: %s -> %s\n", mode.c_str(), out.c_str());
    return set.ok() ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "figure-sheet: %s\n", e.what());
    return 1;
  }
}
