// pour-sheet: cups topped by the real pour simulation, for looking at how the
// toppings pour and pile. Each cell is a cup poured into the way a player
// would: a shaker swept to and fro over the mouth, a cream piped in passes
// that narrow and rise, a sauce drizzled in quick zig-zags; then everything
// settles and the cup is drawn at the display scale.
//
//   pour-sheet [--dir assets] [--seed 7] [--scale 2] [--size medium] [--only chips,nuts] toppings OUT.png
//   pour-sheet ... sauces OUT.png      each sauce alone, and pairs of sauces
//   pour-sheet ... sundaes OUT.png     cups with several toppings in a row
//   pour-sheet ... midair OUT.png      pours caught in the air
//
// The cup is the library's "cup_" + size when the art has it (the topper
// goes into its `topping_front`, the ice cream into its masked `inside`);
// otherwise a plain clear cup drawn here.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../pour_script.h"
#include "../sheet_caption.h"
#include "api/utils/Tracer.h"
#include "core/GameAssets.h"
#include "core/GameFonts.h"
#include "embedded_assets.h"
#include "models/CupTopper.h"
#include "models/toppings/Topping.h"
#include "models/toppings/ToppingTable.h"
#include "rt/assets.h"
#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/library.h"
#include "rt/random.h"
#include "rt/render.h"
#include "rt/text.h"

namespace {

using slush::CupTopper;
using slush::Topping;

constexpr uint32_t kSheet = 0xFFF7EEE2;
constexpr uint32_t kCell = 0xFFFFFBF5;

struct CupSize {
  double height, fill;
};
const std::map<std::string, CupSize> kSizes = {{"small", {96, 75}}, {"medium", {135, 105}}, {"large", {185, 130}}};

struct Pour {
  std::string id;
  double amount = 1;   // of the bottle
  int stopAfter = -1;  // steps; the picture is taken then, mid-pour
};

struct Cell {
  std::shared_ptr<rt::BitmapData> pic;
  std::string label;
};

// One cup poured with the toppings in order, settled, drawn and described.
Cell pourCup(const std::string& size, const std::vector<Pour>& pours, double scale, const std::string& label) {
  const CupSize& cs = kSizes.at(size);
  pourscript::ScriptedStation station;
  station.scale = scale;
  pourscript::ScriptedCup cup;
  cup.topEdge = cs.fill;
  const double rim = 400 - cs.height, surface = 400 - cs.fill;

  auto stage = std::make_shared<rt::Sprite>();
  std::shared_ptr<rt::DisplayObject> cupClip;
  std::shared_ptr<rt::Container> holder;
  std::unique_ptr<pourscript::PlainCup> plain;
  const std::string cupSymbol = "cup_" + size;
  if (rt::Library::global()->hasSymbol(cupSymbol)) {
    auto clip = rt::Library::global()->createClip(cupSymbol);
    holder = clip->findChildAs<rt::Container>("topping_front");
    cupClip = clip;
    // The ice cream up to its surface, inside the cup's mask, as the cup
    // shows it.
    auto inside = clip->findChildAs<rt::Container>("inside");
    auto masker = clip->findChild("masker");
    if (inside && masker && rt::Library::global()->hasSymbol("icecream_riserMC")) {
      auto riser = rt::Library::global()->createClip("icecream_riserMC");
      riser->gotoAndStop(1);
      riser->setY(-cs.fill);
      inside->addChild(riser);
      inside->setMask(masker);
      masker->setVisible(false);
    }
  }
  if (!holder) {
    plain = std::make_unique<pourscript::PlainCup>(cs.height, cs.fill);
    cupClip = plain->root;
    holder = plain->toppingHolder;
  }
  cupClip->setPosition(242, 400);
  stage->addChild(cupClip);

  CupTopper topper(station, cup, holder, cs.height);
  for (const Pour& p : pours) {
    pourscript::pour(topper, station, p.id, rim, surface, p.amount, p.stopAfter, p.stopAfter < 0);
    if (p.stopAfter >= 0) break;  // drawn in the air
  }

  std::string counts;
  for (size_t i = 0; i < topper.layerTypes().size(); ++i) {
    const auto& d = topper.layerNodeDistributions()[i];
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s%s %g [%d %d %d %d %d %d]", i ? ", " : "", topper.layerTypes()[i].c_str(),
                  topper.layerNodeTallies()[i], d[0], d[1], d[2], d[3], d[4], d[5]);
    counts += buf;
  }

  // The cup and what stands above it, drawn as the screen would at `scale`.
  const double left = 242 - 110, top = rim - 100, width = 220, height = 400 + 16 - top;
  auto pic = rt::BitmapData::create(width * scale, height * scale, true, kCell);
  rt::Matrix m;
  m.translate(-left, -top);
  m.scale(scale, scale);
  pic->draw(*stage, m, {}, std::nullopt, true);
  topper.destroy();
  return {pic, label + "\n" + counts};
}

std::shared_ptr<rt::BitmapData> sheetOf(const std::vector<Cell>& cells, int columns) {
  const double pad = 12, captionH = 44;
  const int cw = cells.front().pic->width(), ch = cells.front().pic->height();
  columns = std::min<int>(columns, static_cast<int>(cells.size()));
  const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  auto sheet = rt::BitmapData::create(pad + columns * (cw + pad), pad + rows * (ch + captionH + pad), false, kSheet);
  for (size_t i = 0; i < cells.size(); ++i) {
    const double x = pad + (i % columns) * (cw + pad), y = pad + (i / columns) * (ch + captionH + pad);
    sheet->copyPixels(*cells[i].pic, cells[i].pic->rect(), rt::Point(x, y));
    const size_t nl = cells[i].label.find('\n');
    auto title = sheet::caption(cells[i].label.substr(0, nl), 13, true, cw);
    auto detail = sheet::caption(nl == std::string::npos ? "" : cells[i].label.substr(nl + 1), 9.5, false, cw);
    detail->setWordWrap(true);
    sheet->draw(*title, rt::Matrix::translation(x, y + ch + 2));
    sheet->draw(*detail, rt::Matrix::translation(x, y + ch + 20));
  }
  return sheet;
}

int usage() {
  std::fprintf(stderr,
               "usage: pour-sheet [--dir assets] [--seed N] [--scale U] [--size small|medium|large] "
               "toppings|sauces|sundaes OUT.png\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  slush::GameFonts::install();  // the game's fonts, before any text
  std::string dir, what, out, size = "medium", only;
  uint64_t seed = 7;
  double scale = 2;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--dir" && i + 1 < argc)
      dir = argv[++i];
    else if (a == "--seed" && i + 1 < argc)
      seed = std::strtoull(argv[++i], nullptr, 10);
    else if (a == "--scale" && i + 1 < argc)
      scale = std::atof(argv[++i]);
    else if (a == "--size" && i + 1 < argc)
      size = argv[++i];
    else if (a == "--only" && i + 1 < argc)
      only = "," + std::string(argv[++i]) + ",";
    else if (what.empty())
      what = a;
    else if (out.empty())
      out = a;
    else
      return usage();
  }
  if (out.empty() || !kSizes.count(size) || !(scale > 0 && scale <= 8)) return usage();

  rt::AssetSet set =
      dir.empty() ? slush::GameAssets::readCompiledIn() : rt::loadAssetFolder(dir, slush::GameAssets::loadOptions());
  if (!set.ok()) {
    std::fprintf(stderr, "pour-sheet: %s\n", set.errorText().c_str());
    return 1;
  }
  auto lib = std::make_shared<rt::Library>();
  rt::Library::setGlobal(lib);
  rt::registerTextFields(*lib);
  rt::installBitmapSymbols(*lib);
  for (auto& refused : rt::registerAssets(*lib, set)) std::fprintf(stderr, "pour-sheet: %s\n", refused.c_str());
  rt::seedRandom(seed);
  // A pour that logs a fault (a piece the art lacks) fails the sheet.
  int faults = 0;
  slush::Tracer::setSink([&](const std::string& line) {
    if (line.find("CupTopper") == std::string::npos) return;
    std::fprintf(stderr, "pour-sheet: %s\n", line.c_str());
    ++faults;
  });

  std::vector<Cell> cells;
  int columns = 5;
  if (what == "toppings") {
    for (const Topping& t : slush::ToppingTable::shared().records())
      if (!t.isSauce && (only.empty() || only.find("," + t.type + ",") != std::string::npos))
        cells.push_back(pourCup(size, {{t.type}}, scale, t.type));
  } else if (what == "sauces") {
    std::vector<std::string> sauces;
    for (const Topping& t : slush::ToppingTable::shared().records())
      if (t.isSauce) sauces.push_back(t.type);
    for (const std::string& s : sauces) cells.push_back(pourCup(size, {{s}}, scale, s));
    cells.push_back(pourCup(size, {{"chocotop"}, {"strawberrytop"}}, scale, "chocotop, strawberrytop"));
    cells.push_back(pourCup(size, {{"buttertop"}, {"blueberrytop"}}, scale, "buttertop, blueberrytop"));
    cells.push_back(pourCup(size, {{"chocotop", 0.5}, {"buttertop", 0.5}}, scale, "half chocotop, half buttertop"));
    columns = 4;
  } else if (what == "sundaes") {
    cells.push_back(
        pourCup(size, {{"whippedcream"}, {"chocotop"}, {"sprinkles"}}, scale, "whippedcream, chocotop, sprinkles"));
    cells.push_back(pourCup(size, {{"chocotop"}, {"chococream"}, {"nuts"}}, scale, "chocotop, chococream, nuts"));
    cells.push_back(pourCup(size, {{"strawberrytop"}, {"whippedcream"}, {"pomegranate"}}, scale,
                            "strawberrytop, whippedcream, pomegranate"));
    cells.push_back(pourCup(size, {{"buttertop"}, {"coconut"}, {"charms"}}, scale, "buttertop, coconut, charms"));
    cells.push_back(
        pourCup(size, {{"blueberrytop"}, {"mints"}, {"derps"}, {"chips"}}, scale, "blueberrytop, mints, derps, chips"));
    columns = 5;
  } else if (what == "midair") {
    cells.push_back(pourCup(size, {{"chocotop", 1, 30}}, scale, "chocotop, 30 steps in"));
    cells.push_back(pourCup(size, {{"whippedcream", 1, 40}}, scale, "whippedcream, 40 steps in"));
    cells.push_back(pourCup(size, {{"sprinkles", 1, 30}}, scale, "sprinkles, 30 steps in"));
    cells.push_back(pourCup(size, {{"whippedcream"}, {"buttertop", 1, 40}}, scale, "buttertop over cream, 40 in"));
    columns = 4;
  } else {
    return usage();
  }
  if (faults) return 1;
  auto sheet = sheetOf(cells, columns);
  rt::writePNG(*sheet, out);
  std::printf("pour-sheet: %zu cups -> %s\n", cells.size(), out.c_str());
  return 0;
}
