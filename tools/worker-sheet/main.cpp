// worker-sheet: contact sheets of the worker figure drawn from the game's
// art: the ready-made workers, a few dozen outfits (each from the front, from
// behind and mirrored), close-ups, the poses the game plays on the figure and
// the wardrobe's mannequin thumbnails.
//
//   worker-sheet premade|outfits|closeups|poses|thumbnails OUT.png [--page N] [--scale S]
//
// outfits draws twelve looks a page (--page 1, 2, ...); --scale draws the
// whole sheet larger or smaller (1: the game's size). Exit status: 0
// written, 1 art missing (every missing symbol, child or label is listed),
// 2 bad arguments.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "WorkerLooks.h"
#include "clips/FigureClips.h"
#include "core/GameAssets.h"
#include "core/GameFonts.h"
#include "data/ClothingData.h"
#include "data/WorkerData.h"
#include "models/ClothingThumbnail.h"
#include "models/Worker.h"
#include "rt/assets.h"
#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/headless.h"
#include "rt/render.h"

namespace {

using slush::ClothingData;
using slush::WorkerData;

double drawScale = 1;  // --scale

// Figures in a grid of cells (cellW x cellH), each standing on its cell's
// bottom edge over a floor line.
class Sheet {
 public:
  Sheet(rt::Harness& h, const ClothingData& clothing, int columns, double cellW, double cellH, double zoom = 1)
      : h_(h), clothing_(clothing), columns_(columns), cellW_(cellW), cellH_(cellH), zoom_(zoom * drawScale) {
    root_ = std::make_shared<rt::Sprite>();
    background_ = std::make_shared<rt::Shape>();
    root_->addChild(background_);
  }

  void addFigure(WorkerData look, bool backwards, bool flipped, const char* label = nullptr) {
    looks_.push_back(std::make_unique<WorkerData>(std::move(look)));
    const int i = count_++;
    const double x = (i % columns_ + 0.5) * cellW_, y = (i / columns_ + 1) * cellH_ - 12;
    auto figure = std::make_unique<slush::Worker>(slush::Worker::Services{h_.library(), clothing_, nullptr}, root_,
                                                  *looks_.back(), x, y, 1, backwards, flipped);
    if (label) {
      figure->clip()->gotoAndStop(label);
      figure->animateModel();
    }
    figures_.push_back(std::move(figure));
  }

  std::shared_ptr<rt::BitmapData> draw() {
    const int rows = (count_ + columns_ - 1) / columns_;
    auto& g = background_->graphics();
    g.beginFill(0xFFF4E0);
    g.drawRect(0, 0, columns_ * cellW_, rows * cellH_);
    g.endFill();
    g.beginFill(0xE6D5B8);
    for (int r = 0; r < rows; ++r) g.drawRect(0, (r + 1) * cellH_ - 14, columns_ * cellW_, 3);
    g.endFill();
    return rt::renderObjectToBitmap(*root_, zoom_);
  }

 private:
  rt::Harness& h_;
  const ClothingData& clothing_;
  int columns_;
  double cellW_, cellH_, zoom_;
  int count_ = 0;
  std::shared_ptr<rt::Sprite> root_;
  std::shared_ptr<rt::Shape> background_;
  std::vector<std::unique_ptr<WorkerData>> looks_;
  std::vector<std::unique_ptr<slush::Worker>> figures_;
};

std::shared_ptr<rt::BitmapData> premade(rt::Harness& h, const ClothingData& clothing) {
  Sheet sheet(h, clothing, 6, 150, 230);
  for (auto preset : {&WorkerData::setupPremadeMale, &WorkerData::setupPremadeFemale, &WorkerData::setupDefaults}) {
    WorkerData look;
    (look.*preset)();
    sheet.addFigure(look, false, false);
    sheet.addFigure(look, true, false);
    sheet.addFigure(look, false, true);
  }
  return sheet.draw();
}

std::shared_ptr<rt::BitmapData> outfits(rt::Harness& h, const ClothingData& clothing, int page) {
  const auto looks = slush::test::sampleLooks();
  const size_t start = size_t(page - 1) * 12;
  if (start >= looks.size()) return nullptr;
  Sheet sheet(h, clothing, 12, 130, 230);
  for (int view = 0; view < 3; ++view)
    for (size_t i = start; i < std::min(looks.size(), start + 12); ++i) sheet.addFigure(looks[i], view == 1, view == 2);
  return sheet.draw();
}

std::shared_ptr<rt::BitmapData> closeups(rt::Harness& h, const ClothingData& clothing) {
  Sheet sheet(h, clothing, 4, 130, 230, 2.5);
  const auto looks = slush::test::sampleLooks();
  for (int view = 0; view < 2; ++view)
    for (size_t i = 0; i < 4; ++i) sheet.addFigure(looks[i * 5 % looks.size()], view == 1, false);
  return sheet.draw();
}

std::shared_ptr<rt::BitmapData> poses(rt::Harness& h, const ClothingData& clothing) {
  Sheet sheet(h, clothing, 8, 150, 240);
  WorkerData look;
  look.setupPremadeFemale();
  for (const char* label :
       {"stand",  "leanin", "takeorder", "startday", "score_ok",    "score_happy", "score_sad",  "levelup",
        "payday", "react1", "react2",    "batterup", "batterswing", "pitchstand",  "pitchthrow", "intro1",
        "intro2", "intro3", "intro4",    "intro5",   "intro6",      "intro7",      "intro8"})
    sheet.addFigure(look, false, false, label);
  return sheet.draw();
}

// Every row of the wardrobe as the shop shows it, twenty to a row, each on a box.
std::shared_ptr<rt::BitmapData> thumbnails(rt::Harness& h, const ClothingData& clothing) {
  WorkerData look;
  look.setupPremadeFemale();
  auto root = std::make_shared<rt::Sprite>();
  auto boxes = std::make_shared<rt::Shape>();
  root->addChild(boxes);
  const int columns = 20;
  int i = 0;
  for (const auto& item : clothing.clothing) {
    const double x = (i % columns) * 72 + 4, y = (i / columns) * 72 + 4;
    boxes->graphics().beginFill(i % 2 ? 0xFFF4E0 : 0xF6EAD2);
    boxes->graphics().drawRect(x, y, 64, 64);
    boxes->graphics().endFill();
    root->addChild(slush::ClothingThumbnail::createClothingThumbnail(h.library(), clothing, &item, look, look.gender,
                                                                     {x + 32, y + 32}));
    ++i;
  }
  return rt::renderObjectToBitmap(*root, drawScale);
}

int usage() {
  std::fprintf(stderr,
               "usage: worker-sheet premade|outfits|closeups|poses|thumbnails OUT.png [--page N] [--scale S]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode, out;
  int page = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--page" && i + 1 < argc) {
      page = std::atoi(argv[++i]);
      if (page < 1) return usage();
    } else if (a == "--scale" && i + 1 < argc) {
      drawScale = std::atof(argv[++i]);
      if (!(drawScale > 0.05 && drawScale <= 8)) return usage();
    } else if (!a.empty() && a[0] == '-') {
      return usage();
    } else if (mode.empty()) {
      mode = a;
    } else if (out.empty()) {
      out = a;
    } else {
      return usage();
    }
  }
  if (out.empty()) return usage();
  slush::GameFonts::install();

  rt::Harness h;  // strict: a missing symbol, child or label is recorded
  const rt::AssetSet art = slush::GameAssets::readCompiledIn();
  if (!art.ok()) {
    std::fprintf(stderr, "worker-sheet: %s", art.errorText().c_str());
    return 1;
  }
  slush::FigureClips::registerClasses(h.library());
  for (const auto& refused : rt::registerAssets(h.library(), art))
    std::fprintf(stderr, "worker-sheet: %s\n", refused.c_str());
  const ClothingData clothing;

  std::shared_ptr<rt::BitmapData> picture;
  if (mode == "premade")
    picture = premade(h, clothing);
  else if (mode == "outfits")
    picture = outfits(h, clothing, page);
  else if (mode == "closeups")
    picture = closeups(h, clothing);
  else if (mode == "poses")
    picture = poses(h, clothing);
  else if (mode == "thumbnails")
    picture = thumbnails(h, clothing);
  else
    return usage();
  if (!picture) {
    std::fprintf(stderr, "worker-sheet: there is no outfit page %d\n", page);
    return 2;
  }
  for (const std::string& miss : h.misses()) std::fprintf(stderr, "worker-sheet: missing %s\n", miss.c_str());
  if (!h.misses().empty()) return 1;
  try {
    rt::writePNG(*picture, out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "worker-sheet: %s: %s\n", out.c_str(), e.what());
    return 1;
  }
  return 0;
}
