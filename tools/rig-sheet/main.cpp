// rig-sheet: pictures of the customer figure rigs in motion, for looking at
// the animation.
//
//   rig-sheet [--dir assets] labels OUT.png --customer NAME [--outfit] [--scale S]
//   rig-sheet [--dir assets] strip OUT.png --customer NAME [--rig customerMC] --label L
//             [--frames N] [--step K] [--scale S] [--ground SPEED]
//   rig-sheet [--dir assets] poses OUT.png --customer NAME [--rig R] --label L1[+N],L2[+N],... [--scale S]
//   rig-sheet [--dir assets] lobby OUT.png [--frames N]
//   rig-sheet [--dir assets] sheets [DIR] [--scale S]
//
// labels: every label of customerMC as the customer plays it, one cell per
// label at its key pose (a loop a few frames in, a one-shot at its held end),
// with the props its idle shows and a served cup before it at the
// hand-over. --outfit wears the holiday outfit (frame 2 of the outfit parts).
// poses: one cell per label, N frames after it (or at its key pose).
// strip: N frames from a label, one cell each (every K-th), all cells framed
// alike; with --ground the strip ends with the frames laid over each other as
// the floor carries the figure SPEED units a frame (in the rig's units), so a
// foot that stands still on the floor shows as one sharp shoe. --box L,T,R,B
// frames another part of the rig's space (default -150,-80,200,370).
// lobby: a lobby at 1280x960 with twelve customers N frames into their
// labels, two walking in to the order line and one walking out.
// sheets: writes the rig sheets kept in assets/sheets (into DIR, default
// assets/sheets): label sheets of a regular, a huge and an outfitted
// customer, strips of the walk, a reaction and the parade walk, the lobby
// and six hand-over reactions (--scale: the figures' scale in the label
// sheets and strips, 0.42 unless given).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../contact_sheet.h"
#include "../sheet_caption.h"
#include "clips/FigureClips.h"
#include "core/GameAssets.h"
#include "core/GameFonts.h"
#include "data/CustomerData.h"
#include "embedded_assets.h"
#include "rt/assets.h"
#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/library.h"
#include "rt/render.h"
#include "rt/stage.h"
#include "rt/text.h"

namespace {

constexpr uint32_t kSheet = 0xFFF7EEE2;
constexpr uint32_t kCell = 0xFFFFFBF5;
constexpr uint32_t kFloor = 0xFFE8DCCB;
constexpr uint32_t kCounter = 0xFFC48A45;

// The part of the rig's space every cell shows (arms raised, a banner, the
// floor under the feet).
struct Box {
  double left = -150, top = -80, right = 200, bottom = 370;
};

struct Cell {
  std::shared_ptr<rt::BitmapData> pic;
  std::string caption;
};

std::shared_ptr<rt::BitmapData> drawFigure(rt::MovieClip& figure, double scale, const Box& box) {
  auto pic = rt::BitmapData::create(std::ceil((box.right - box.left) * scale),
                                    std::ceil((box.bottom - box.top) * scale), true, kCell);
  // the floor the feet stand on
  pic->fillRect(rt::Rect(0, std::round((348 - box.top) * scale), pic->width(), pic->height()), kFloor);
  pic->draw(figure, rt::Matrix::translation(-box.left, -box.top).then(rt::Matrix::scaling(scale, scale)), {},
            std::nullopt, true);
  // with a served cup, the hand-over counter it stands on (291 below the
  // figure's origin) in front
  auto cup = figure.findChildAs<rt::Container>("cupholder");
  if (cup && cup->numChildren() > 0)
    pic->fillRect(rt::Rect(0, std::round((291 - box.top) * scale), pic->width(), pic->height()), kCounter);
  return pic;
}

std::shared_ptr<rt::BitmapData> grid(const std::string& title, const std::vector<Cell>& cells, int perRow) {
  const double pad = 8, captionH = 16, titleH = title.empty() ? 0 : 30;
  const double cw = cells.empty() ? 10 : cells[0].pic->width(), ch = cells.empty() ? 10 : cells[0].pic->height();
  const int rows = (static_cast<int>(cells.size()) + perRow - 1) / perRow;
  const double width = pad + perRow * (cw + pad);
  auto sheet = rt::BitmapData::create(width, titleH + pad + rows * (ch + captionH + pad), false, kSheet);
  if (!title.empty()) sheet->draw(*sheet::caption(title, 16, true, width), rt::Matrix::translation(0, 6));
  for (size_t i = 0; i < cells.size(); ++i) {
    const double x = pad + (i % perRow) * (cw + pad), y = titleH + pad + (i / perRow) * (ch + captionH + pad);
    sheet->copyPixels(*cells[i].pic, cells[i].pic->rect(), rt::Point(x, y), false);
    sheet->draw(*sheet::caption(cells[i].caption, 10, false, cw), rt::Matrix::translation(x, y + ch + 1));
  }
  return sheet;
}

std::shared_ptr<rt::BitmapData> stack(const std::vector<std::shared_ptr<rt::BitmapData>>& parts) {
  double w = 0, h = 0;
  for (auto& p : parts) {
    w = std::max<double>(w, p->width());
    h += p->height();
  }
  auto out = rt::BitmapData::create(w, h, false, kSheet);
  double y = 0;
  for (auto& p : parts) {
    out->copyPixels(*p, p->rect(), rt::Point(0, y), false);
    y += p->height();
  }
  return out;
}

class Studio {
 public:
  explicit Studio(const std::string& dir) {
    rt::AssetLoadOptions options;
    // the sheets' own pieces (a served cup) come from the sheets folder
    const std::string folder = dir.empty() ? std::string(SLUSH_ASSET_DIR) : dir;
    if (auto extra = readFile(folder + "/sheets/rig_previews.json")) {
      extra_ = *extra;
      options.extraFiles.push_back({"sheets-extra/rig_previews.json", extra_});
    }
    set_ = dir.empty() ? rt::loadAssets(rt_embedded_assets(), slush::GameAssets::loadOptions(options))
                       : rt::loadAssetFolder(dir, slush::GameAssets::loadOptions(options));
    for (auto& e : set_.errors) std::fprintf(stderr, "%s\n", e.toString().c_str());
    lib_ = std::make_shared<rt::Library>();
    rt::Library::setGlobal(lib_);
    rt::registerTextFields(*lib_);
    rt::installBitmapSymbols(*lib_);
    slush::FigureClips::registerClasses(*lib_);
    for (auto& refused : rt::registerAssets(*lib_, set_)) std::fprintf(stderr, "rig-sheet: %s\n", refused.c_str());
  }

  std::shared_ptr<rt::MovieClip> figure(const std::string& rig, const std::string& customer, bool outfit) {
    auto f = lib_->createClip(rig);
    // the spectator comes with the parts its art puts in
    if (rig != "customerBleachersMC") roster_.buildCustomer(customer, *f, false);
    if (outfit)
      for (const auto& h : slush::CustomerData::figureHolders()) {
        auto holder = f->findChildAs<rt::Container>(h.holder);
        if (h.outfit && holder && holder->numChildren() > 0)
          if (auto part = std::dynamic_pointer_cast<rt::MovieClip>(holder->childAt(0))) part->gotoAndStop(2);
      }
    return f;
  }

  // What the game puts into the figure's prop slots for this label.
  void dress(rt::MovieClip& f, const std::string& label) {
    auto set = [&](const char* slot, const char* frameLabel, int frame) {
      auto prop = f.findChildAs<rt::MovieClip>(slot);
      if (!prop) return;
      if (frameLabel)
        prop->gotoAndStop(frameLabel);
      else
        prop->gotoAndStop(frame);
    };
    const char v = label.empty() ? '1' : label.back();
    if (label.rfind("readpaper", 0) == 0) set("book", v == '2' ? "newspaper" : v == '3' ? "comics" : "book", 0);
    if (label.rfind("drinkcoffee", 0) == 0) set("mug", v == '2' ? "punch" : v == '3' ? "soda" : "coffee", 0);
    if (label.rfind("standphone", 0) == 0) set("phone", nullptr, v - '0');
    if (label.rfind("standds", 0) == 0) set("handheld", nullptr, v - '0');
    const bool handover = label.rfind("look", 0) == 0;
    auto holder = f.findChildAs<rt::Container>("cupholder");
    if (handover && holder && holder->numChildren() == 0 && lib_->hasSymbol("cup_large")) {
      // the served cup as the hand-over station puts it in, with a sundae on it
      auto cup = lib_->createClip("cup_large");
      cup->setPosition(0, 301);
      if (auto spoon = cup->findChild("spoon")) spoon->setVisible(false);
      if (lib_->hasSymbol("preview_sundae")) cup->addChild(lib_->create("preview_sundae"));
      holder->addChild(cup);
    }
  }

  // Plays a label to its key pose: a one-shot to its held end, a loop a few
  // frames in.
  void keyPose(rt::MovieClip& f, const std::string& label, int loopFrames) {
    f.gotoAndPlay(label);
    dress(f, label);
    int last = f.currentFrame();
    for (int i = 0; i < 300 && f.isPlaying(); ++i) {
      f.advance();
      if (f.currentFrame() < last) {  // it looped
        f.gotoAndPlay(label);
        for (int k = 0; k < loopFrames; ++k) f.advance();
        return;
      }
      last = f.currentFrame();
    }
  }

  std::shared_ptr<rt::BitmapData> labels(const std::string& customer, bool outfit, double scale) {
    std::vector<Cell> cells;
    auto probe = lib_->createClip("customerMC");
    for (const auto& [label, frame] : probe->labels()) {
      if (label == "overjoyed4loop") continue;  // the rig's own loop label
      auto f = figure("customerMC", customer, outfit);
      // loops show their motion a little after the label; stopped labels as they stand
      const bool stopAt = label == "portrait" || label == "overjoyedposter";
      if (stopAt) {
        f->gotoAndStop(label);
      } else {
        keyPose(*f, label, label == "walk" ? 3 : 12);
      }
      cells.push_back({drawFigure(*f, scale, box_), label + " (" + std::to_string(f->currentFrame()) + ")"});
    }
    return grid(customer + (outfit ? " in the holiday outfit" : "") + ": every label of customerMC at its key pose",
                cells, 11);
  }

  // Cells of LABEL[+N] items: the label played N frames on (or its key pose).
  std::shared_ptr<rt::BitmapData> poses(const std::string& rig, const std::string& customer, const std::string& list,
                                        double scale) {
    std::vector<Cell> cells;
    size_t start = 0;
    while (start < list.size()) {
      size_t comma = list.find(',', start);
      std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      start = comma == std::string::npos ? list.size() : comma + 1;
      auto f = figure(rig, customer, false);
      size_t plus = item.find('+');
      const std::string label = item.substr(0, plus);
      if (plus == std::string::npos) {
        keyPose(*f, label, 12);
      } else {
        f->gotoAndPlay(label);
        dress(*f, label);
        for (int k = std::atoi(item.c_str() + plus + 1); k > 0; --k) f->advance();
      }
      cells.push_back({drawFigure(*f, scale, box_), item + " (" + std::to_string(f->currentFrame()) + ")"});
    }
    return grid("", cells, std::min<int>(static_cast<int>(cells.size()), 8));
  }

  std::shared_ptr<rt::BitmapData> strip(const std::string& rig, const std::string& customer, const std::string& label,
                                        int frames, int step, double scale, double ground) {
    auto f = figure(rig, customer, false);
    f->gotoAndPlay(label);
    dress(*f, label);
    std::vector<Cell> cells;
    std::vector<std::pair<int, double>> passes;
    for (int i = 0; i < frames; ++i) {
      if (i % step == 0) cells.push_back({drawFigure(*f, scale, box_), std::to_string(f->currentFrame())});
      passes.emplace_back(i, 0);
      f->advance();
    }
    std::string title = customer + " on " + rig + ": \"" + label + "\", " + std::to_string(frames) + " frames";
    auto top = grid(title, cells, std::min<int>(static_cast<int>(cells.size()), 15));
    if (!(ground > 0)) return top;
    // the frames over each other as the floor carries the figure along
    Box wide = box_;
    wide.left -= ground * frames;
    const double big = scale * 1.5;
    auto onion = rt::BitmapData::create(std::ceil((wide.right - wide.left) * big),
                                        std::ceil((wide.bottom - wide.top) * big), true, kCell);
    onion->fillRect(rt::Rect(0, std::round((348 - wide.top) * big), onion->width(), onion->height()), kFloor);
    auto g = figure(rig, customer, false);
    g->gotoAndPlay(label);
    for (int i = 0; i < frames; ++i) {
      rt::ColorTransform faint(1, 1, 1, i == 0 || i == frames - 1 ? 1.0 : 0.22);
      onion->draw(*g, rt::Matrix::translation(-wide.left - ground * i, -wide.top).then(rt::Matrix::scaling(big, big)),
                  faint, std::nullopt, true);
      g->advance();
    }
    auto note = rt::BitmapData::create(top->width(), 30, false, kSheet);
    char speed[32];
    std::snprintf(speed, sizeof speed, "%.2f", ground);
    note->draw(*sheet::caption(std::string("the same frames laid over each other as the floor carries the figure ") +
                                   speed + " units a frame: a foot on the floor shows as one sharp shoe",
                               13, false, top->width()),
               rt::Matrix::translation(0, 6));
    auto panel = rt::BitmapData::create(top->width(), onion->height() + 16, false, kSheet);
    panel->copyPixels(*onion, onion->rect(), rt::Point(8, 0), false);
    return stack({top, note, panel});
  }

  // A lobby at 1280x960 (the design screen at scale 2): six customers waiting
  // with their idles, five in the order line (two still walking in), one
  // walking out mirrored, `ticks` frames after they were given their labels.
  std::shared_ptr<rt::BitmapData> lobby(int ticks) {
    auto stage = std::make_shared<rt::Stage>(1280, 960);
    auto root = std::make_shared<rt::Sprite>();
    root->setScale(2);
    stage->addChild(root);
    auto room = std::make_shared<rt::Shape>();
    auto& g = room->graphics();
    g.beginFill(0xFFE9B8);
    g.drawRect(0, 0, 640, 250);
    g.beginFill(0xE6B677);
    g.drawRect(0, 250, 640, 230);
    g.beginFill(0xC48A45);
    g.drawRect(0, 246, 640, 6);
    root->addChild(room);
    struct Walker {
      std::shared_ptr<rt::MovieClip> clip;
      double target, dir;
    };
    std::vector<Walker> walkers;
    // the three lines, the waiting one furthest back; in each, who joins
    // later stands behind
    std::map<double, std::shared_ptr<rt::Sprite>> lines;
    for (double y : {131.0, 186.0, 198.0}) {
      lines[y] = std::make_shared<rt::Sprite>();
      root->addChild(lines[y]);
    }
    std::vector<std::shared_ptr<rt::MovieClip>> all;
    auto place = [&](const char* who, const char* label, double x, double y, double scaleX) {
      auto f = figure("customerMC", who, false);
      f->setScale(0.6);
      f->setScaleX(scaleX);
      f->setPosition(x, y);
      lines[y]->addChildAt(f, 0);
      all.push_back(f);
      f->gotoAndPlay(label);
      dress(*f, label);
      for (const char* device : {"phone", "handheld"})
        if (auto d = f->findChildAs<rt::MovieClip>(device)) d->gotoAndStop(static_cast<int>(walkers.size() % 5) + 1);
      return f;
    };
    const std::vector<std::pair<const char*, const char*>> waiting = {
        {"Marisol", "readpaper2"}, {"Orrin", "drinkcoffee1"}, {"Vasco", "standphone1_2"},
        {"Zuzeri", "chewgum1"},    {"Vizev", "stand2_3"},     {"Rosalind", "dance1_1"}};
    for (size_t i = 0; i < waiting.size(); ++i) place(waiting[i].first, waiting[i].second, 141 + 85.0 * i, 131, 0.6);
    const std::vector<std::pair<const char*, const char*>> ordering = {
        {"Barnaby", "stand"}, {"Rari", "standds1_2"}, {"Ravov", "stand3_1"}};
    for (size_t i = 0; i < ordering.size(); ++i) place(ordering[i].first, ordering[i].second, 105 + 85.0 * i, 198, 0.6);
    walkers.push_back({place("Rivudo", "walk", 520, 198, 0.6), 105 + 85.0 * 3, -1});
    walkers.push_back({place("CaptainRiza", "walk", 650, 198, 0.6), 105 + 85.0 * 4, -1});
    walkers.push_back({place("Katya", "walk", 230, 186, -0.6), 700, 1});
    for (int t = 0; t < ticks; ++t) {
      for (auto& c : all) c->advance();
      for (auto& w : walkers) {
        if (w.dir == 0) continue;
        double x = w.clip->x() + 4 * w.dir;
        if ((w.dir < 0 && x <= w.target) || (w.dir > 0 && x >= w.target)) {
          x = w.target;
          w.dir = 0;
          w.clip->gotoAndPlay("stand");
        }
        w.clip->setX(x);
      }
    }
    return rt::renderStageToBitmap(*stage, 0xFFF7EEE2);
  }

  // The hand-over: a customer behind the counter with the served cup, the
  // presentation and then a reaction, at the station's place and scale.
  std::shared_ptr<rt::BitmapData> handover(const std::vector<std::pair<std::string, std::string>>& who) {
    std::vector<Cell> cells;
    for (const auto& [customer, reaction] : who) {
      auto stage = std::make_shared<rt::Stage>(640, 480);
      auto room = std::make_shared<rt::Shape>();
      auto& g = room->graphics();
      g.beginFill(0xA7D8F0);
      g.drawRect(0, 0, 640, 480);
      stage->addChild(room);
      auto f = figure("customerMC", customer, false);
      f->setPosition(245, 109);
      stage->addChild(f);
      f->gotoAndPlay("look");
      dress(*f, "look");
      f->gotoAndPlay("looksundae");
      for (int t = 0; t < 60; ++t) f->advance();
      f->gotoAndPlay(reaction);
      for (int t = 0; t < 16; ++t) f->advance();
      // the counter's top lies at 400, as at the hand-over station
      auto counter = std::make_shared<rt::Shape>();
      counter->graphics().beginFill(0xC48A45);
      counter->graphics().drawRect(0, 400, 640, 80);
      stage->addChild(counter);
      auto pic = rt::renderStageToBitmap(*stage, 0xFFF7EEE2);
      auto small = rt::BitmapData::create(320, 240, false, kCell);
      small->draw(*pic, rt::Matrix::scaling(0.5, 0.5), {}, std::nullopt, true);
      cells.push_back({small, customer + ": " + reaction + " (" + std::to_string(f->currentFrame()) + ")"});
    }
    return grid("the hand-over: a customer with the served cup, 16 frames into its reaction", cells, 3);
  }

  Box box_{};

 private:
  static std::optional<std::string> readFile(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string data;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
    std::fclose(f);
    return data;
  }
  std::string extra_;
  rt::AssetSet set_;
  std::shared_ptr<rt::Library> lib_;
  slush::CustomerData roster_;
};

int usage() {
  std::fprintf(stderr,
               "usage: rig-sheet [--dir assets] labels OUT.png --customer NAME [--outfit] [--scale S]\n"
               "       rig-sheet [--dir assets] strip OUT.png --customer NAME [--rig R] --label L [--frames N]\n"
               "                 [--step K] [--scale S] [--ground SPEED]\n"
               "       rig-sheet [--dir assets] sheets [DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  slush::GameFonts::install();  // the game's fonts, before any text
  std::string dir, mode, out, customer = "Barnaby", rig = "customerMC", label = "walk";
  double scale = 0.45, ground = 0;
  bool scaleGiven = false;
  int frames = 30, step = 1;
  bool outfit = false;
  Box box;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) std::exit(usage());
      return argv[++i];
    };
    if (a == "--dir")
      dir = next();
    else if (a == "--customer")
      customer = next();
    else if (a == "--rig")
      rig = next();
    else if (a == "--label")
      label = next();
    else if (a == "--frames")
      frames = std::atoi(next().c_str());
    else if (a == "--step")
      step = std::max(1, std::atoi(next().c_str()));
    else if (a == "--scale")
      scale = std::atof(next().c_str()), scaleGiven = true;
    else if (a == "--ground")
      ground = std::atof(next().c_str());
    else if (a == "--outfit")
      outfit = true;
    else if (a == "--box")
      std::sscanf(next().c_str(), "%lf,%lf,%lf,%lf", &box.left, &box.top, &box.right, &box.bottom);
    else if (mode.empty())
      mode = a;
    else if (out.empty())
      out = a;
    else
      return usage();
  }
  if (mode.empty() || (mode != "sheets" && out.empty()) || !(scale > 0) || frames < 1) return usage();
  try {
    Studio studio(dir);
    studio.box_ = box;
    if (mode == "labels") {
      rt::writePNG(*studio.labels(customer, outfit, scale), out);
    } else if (mode == "lobby") {
      rt::writePNG(*studio.lobby(frames), out);
    } else if (mode == "poses") {
      rt::writePNG(*studio.poses(rig, customer, label, scale), out);
    } else if (mode == "strip") {
      rt::writePNG(*studio.strip(rig, customer, label, frames, step, scale, ground), out);
    } else if (mode == "sheets") {
      const std::string to = out.empty() ? std::string(SLUSH_ASSET_DIR) + "/sheets" : out;
      const double floorSpeed = 4 / 0.6;
      const double s = scaleGiven ? scale : 0.42;  // the figures' scale in the label sheets and strips
      rt::writePNG(*studio.labels("Barnaby", false, s), to + "/rigs_labels_regular.png");
      rt::writePNG(*studio.labels("Rivudo", false, s), to + "/rigs_labels_huge.png");
      rt::writePNG(*studio.labels("CaptainRiza", true, s), to + "/rigs_labels_outfit.png");
      rt::writePNG(*studio.strip("customerMC", "Barnaby", "walk", 30, 1, s, floorSpeed), to + "/rigs_walk.png");
      rt::writePNG(*studio.strip("customerMC", "Marisol", "lookoverjoyed1", 48, 2, s, 0), to + "/rigs_reaction.png");
      // the parade's stride: the floats carry walkers a little faster still (see tools/figure-art/rig/walking.py)
      rt::writePNG(*studio.strip("customerParadeMC", "Rivudo", "walk", 30, 1, s, 110.0 / 15),
                   to + "/rigs_parade_walk.png");
      rt::writePNG(*sheet::shrink(*studio.lobby(45), std::min(1.0, s / 0.4)), to + "/rigs_lobby.png");
      rt::writePNG(*studio.handover({{"Marisol", "lookoverjoyed1"},
                                     {"Barnaby", "lookhappy1"},
                                     {"Orrin", "lookdecent2"},
                                     {"Rivudo", "lookworried1"},
                                     {"Ririz", "lookupset1"},
                                     {"Vizev", "lookpissed2"}}),
                   to + "/rigs_handover.png");
      std::printf("rig-sheet: sheets -> %s\n", to.c_str());
    } else {
      return usage();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rig-sheet: %s\n", e.what());
    return 1;
  }
  if (!out.empty() && mode != "sheets") std::printf("rig-sheet: %s -> %s\n", mode.c_str(), out.c_str());
  return 0;
}
