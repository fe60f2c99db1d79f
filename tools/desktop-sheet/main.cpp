// desktop-sheet: the game as a desktop window of several sizes shows it, for
// checking that every control stays in sight and in reach. The whole game
// runs headless (in-memory saves, no sound) and is played through the
// pointer: the title, PLAY, a new career in slot 1 with a ready-made worker,
// the story, SKIP, day one's shift and the HUD's MENU.
//
//   desktop-sheet [--sizes WxH,WxH,...] [--shrink WxH:WxH] [--screens DIR] OUT_DIR
//
// Writes one captioned contact sheet per screen into OUT_DIR
// (desktop_title.png, desktop_slots.png, desktop_intro.png, desktop_hud.png,
// desktop_menu.png): a tile for each window size, and a last tile for a
// window shrunk from the first --shrink size to the second while that
// screen was open. --screens also writes every screen at its full size into
// DIR (desktop_menu_1280x1024.png, desktop_menu_shrunk_1024x768.png). Exit status: 0 written, 1 a screen was not
// reached, 2 bad arguments.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "../contact_sheet.h"
#include "../stage_find.h"
#include "api/DovetackAPI.h"
#include "core/GameAssets.h"
#include "core/GameFonts.h"
#include "core/GameModule.h"
#include "core/Main.h"
#include "core/Preloader.h"
#include "rt/headless.h"
#include "rt/render.h"
#include "rt/sound.h"
#include "rt/storage.h"
#include "utils/APIHelper.h"
#include "utils/EdgeAnchors.h"

namespace {

struct Size {
  int width = 0, height = 0;
};

std::string sizeText(const Size& s) {
  return std::to_string(s.width) + "\u00D7" + std::to_string(s.height);
}

// "1280×1024 (5:4)", "3440×1440 (2.39:1)".
std::string sizeCaption(const Size& s) {
  const int d = std::gcd(s.width, s.height), w = s.width / d, h = s.height / d;
  char shape[32];
  if (w <= 21 && h <= 21)
    std::snprintf(shape, sizeof shape, "%d:%d", w, h);
  else
    std::snprintf(shape, sizeof shape, "%.2f:1", double(s.width) / s.height);
  return sizeText(s) + " (" + shape + ")";
}

bool parseSize(const std::string& text, Size& out) {
  char x = 0;
  if (std::sscanf(text.c_str(), "%d%c%d", &out.width, &x, &out.height) != 3 || (x != 'x' && x != 'X')) return false;
  return out.width >= 100 && out.height >= 100 && out.width <= 8000 && out.height <= 8000;
}

// The screens in the order a player meets them.
struct Screen {
  const char* id;
  const char* title;
};
constexpr Screen kScreens[] = {{"title", "The title"},
                               {"slots", "The slot screen"},
                               {"intro", "The story"},
                               {"hud", "Day one's shift"},
                               {"menu", "The menu"}};

using slush::tools::deepFind;

// One run of the game in a window of one size, stopping at each screen.
class Run {
 public:
  explicit Run(const Size& size) {
    rt::Harness::Options o;
    o.width = size.width, o.height = size.height;
    o.strict = true;  // a missing symbol, child or label is recorded and reported
    h_ = std::make_unique<rt::Harness>(o);
    rt::LocalStore::instance().setBackend(std::make_shared<rt::MemoryStoreBackend>());
    rt::SoundMixer::instance().setBackend(nullptr);
    slush::EdgeAnchors::instance().clear();
    const slush::GameAssets::Report art = slush::GameAssets::load(h_->library());
    for (const std::string& e : art.errors) std::fprintf(stderr, "desktop-sheet: art: %s\n", e.c_str());
    slush::Preloader::registerClasses(h_->library());
  }
  ~Run() {
    for (const std::string& miss : h_->misses()) std::fprintf(stderr, "desktop-sheet: missing %s\n", miss.c_str());
    h_->stage().removeChildren();
    entry_.reset();
    h_.reset();
    rt::SoundMixer::instance().setBackend(nullptr);
    slush::EdgeAnchors::instance().clear();
  }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  // Plays on to the screen; false (with the reason on stderr) when it never
  // comes up. Screens are reached in order.
  bool reach(const std::string& screen) {
    if (screen == "title") return boot();
    if (screen == "slots")  // the slots slide in after the screen opens
      return press("play_btn") && until([&] { return menuOpen("SlotSelect"); }, 120, screen) && (frames(40), true);
    if (screen == "intro") {
      auto slot = std::dynamic_pointer_cast<rt::Container>(deepFind(h_->stage(), "slot1MC"));
      if (!slot || !slot->findChild("new_btn")) return fail("no new career button in slot 1");
      h_->pressCentreOf(*slot->findChild("new_btn"));
      frames(20);
      auto panel = std::dynamic_pointer_cast<rt::Container>(deepFind(h_->stage(), "dizer_panel"));
      if (!panel || !panel->findChild("select_btn")) return fail("no ready-made worker to choose");
      h_->pressCentreOf(*panel->findChild("select_btn"));
      return until([&] { return game()->introScreen != nullptr; }, 120, screen) && (frames(40), true);
    }
    if (screen == "hud") {
      for (int tries = 0; tries < 4 && game()->introScreen; ++tries)
        if (press("skip_btn")) until([&] { return !game()->introScreen; }, 60, "");
      return until([&] { return inShift(); }, 900, screen) && (frames(30), true);
    }
    if (screen == "menu")
      return press("menu_btn") && until([&] { return menuOpen("MainMenu"); }, 120, screen) && (frames(20), true);
    return fail("no screen called " + screen);
  }

  void resize(const Size& size) {
    h_->resize(size.width, size.height);
    frames(10);
  }
  std::shared_ptr<rt::BitmapData> picture() { return rt::renderStageToBitmap(h_->stage()); }

 private:
  slush::GameModule* game() const {
    auto* main = entry_ ? dynamic_cast<slush::Main*>(entry_->main.get()) : nullptr;
    return main ? main->gameModule.get() : nullptr;
  }
  bool menuOpen(const std::string& label) const {
    slush::GameModule* g = game();
    return g && g->apiHelper && g->apiHelper->api->hasScreen(label);
  }
  bool inShift() const {
    slush::GameModule* g = game();
    return g && g->hud && g->controls && !g->startDayScreen && !g->finishDayScreen && !g->dayIsOver;
  }
  bool boot() {
    entry_ = std::dynamic_pointer_cast<slush::Preloader>(h_->library().createClip(slush::Preloader::SYMBOL));
    if (!entry_) return fail("no entry clip");
    h_->stage().addChild(entry_);
    return until([&] { return game() && game()->splashScreen; }, 300, "title") && (frames(30), true);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      rt::SoundMixer::instance().tick();
      h_->step();
    }
  }
  bool until(const std::function<bool()>& done, int most, const std::string& what) {
    for (int i = 0; i < most && !done(); ++i) frames(1);
    return done() || what.empty() || fail("the " + what + " screen never came up");
  }
  bool press(const std::string& name) {
    auto target = deepFind(h_->stage(), name);
    if (!target) return fail("nothing called " + name + " to press");
    h_->pressCentreOf(*target);
    return true;
  }
  static bool fail(const std::string& why) {
    std::fprintf(stderr, "desktop-sheet: %s\n", why.c_str());
    return false;
  }

  std::unique_ptr<rt::Harness> h_;
  std::shared_ptr<slush::Preloader> entry_;
};

int usage() {
  std::fprintf(stderr, "usage: desktop-sheet [--sizes WxH,WxH,...] [--shrink WxH:WxH] [--screens DIR] OUT_DIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Size> sizes = {{800, 480}, {1280, 1024}, {600, 1000}, {2160, 1080}, {3440, 1440}};
  Size shrinkFrom{2160, 1080}, shrinkTo{1024, 768};
  std::string out, screensDir;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--sizes" && i + 1 < argc) {
      sizes.clear();
      std::string list = argv[++i];
      for (size_t at = 0; at <= list.size();) {
        const size_t comma = std::min(list.find(',', at), list.size());
        Size s;
        if (!parseSize(list.substr(at, comma - at), s)) return usage();
        sizes.push_back(s);
        at = comma + 1;
      }
    } else if (a == "--shrink" && i + 1 < argc) {
      const std::string pair = argv[++i];
      const size_t colon = pair.find(':');
      if (colon == std::string::npos || !parseSize(pair.substr(0, colon), shrinkFrom) ||
          !parseSize(pair.substr(colon + 1), shrinkTo))
        return usage();
    } else if (a == "--screens" && i + 1 < argc) {
      screensDir = argv[++i];
    } else if (!a.empty() && a[0] == '-') {
      return usage();
    } else if (out.empty()) {
      out = a;
    } else {
      return usage();
    }
  }
  if (out.empty()) return usage();
  slush::GameFonts::install();  // the game's fonts, before any text

  std::map<std::string, std::vector<sheet::Tile>> tiles;
  bool ok = true;
  // Keeps a screen's picture for its sheet (and at full size with --screens).
  auto keep = [&](const Screen& screen, std::shared_ptr<rt::BitmapData> picture, const std::string& caption,
                  const std::string& fileTag) {
    if (!screensDir.empty()) {
      std::filesystem::create_directories(screensDir);
      const std::string name = "desktop_" + std::string(screen.id) + "_" + fileTag + ".png";
      rt::writePNG(*picture, (std::filesystem::path(screensDir) / name).string());
    }
    tiles[screen.id].push_back({std::move(picture), caption});
  };
  for (const Size& size : sizes) {
    Run run(size);
    for (const Screen& screen : kScreens) {
      if (!run.reach(screen.id)) {
        ok = false;
        break;
      }
      keep(screen, run.picture(), sizeCaption(size), std::to_string(size.width) + "x" + std::to_string(size.height));
    }
  }
  // The shrunk window: a run of its own for each screen, shrunk while it is open.
  for (const Screen& screen : kScreens) {
    Run run(shrinkFrom);
    bool reached = true;
    for (const Screen& step : kScreens) {
      if (!(reached = run.reach(step.id))) break;
      if (std::string(step.id) == screen.id) break;
    }
    if (!reached) {
      ok = false;
      continue;
    }
    run.resize(shrinkTo);
    keep(screen, run.picture(), sizeText(shrinkFrom) + " shrunk to " + sizeText(shrinkTo),
         "shrunk_" + std::to_string(shrinkTo.width) + "x" + std::to_string(shrinkTo.height));
  }

  std::filesystem::create_directories(out);
  for (const Screen& screen : kScreens) {
    const auto& row = tiles[screen.id];
    if (row.empty()) continue;
    sheet::Layout layout;
    layout.columns = 3;
    layout.boxWidth = 448;
    layout.boxHeight = 252;
    layout.title = std::string(screen.title) + " in desktop windows of every shape";
    const std::string path = (std::filesystem::path(out) / ("desktop_" + std::string(screen.id) + ".png")).string();
    try {
      rt::writePNG(*sheet::contactSheet(row, layout), path);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "desktop-sheet: %s: %s\n", path.c_str(), e.what());
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
