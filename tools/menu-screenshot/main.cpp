// menu-screenshot: renders one of the game's menu screens, framed by the
// menu library, to a PNG, as a device screen of a given size shows it.
//
//   menu-screenshot [--size WxH] [--screen LABEL] [--frames N] [--muted] [--title TEXT]
//                   [--enable] OUT.png
//
// The screen is opened from the game's own definitions ("MainMenu" unless
// told otherwise) with a plain stand-in hosted screen behind the panels (the
// real hosted screens draw their own content), laid out under the scaled
// design layer as the game does, with the border over it. --frames ticks
// first (30 by default, enough for the panels to settle); --enable enables
// every button, as the hosted screens do once they are ready. Misses of
// symbols, children or labels are listed on stderr. Exit status: 0 written,
// 1 failure, 2 bad arguments.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "api/DovetackAPI.h"
#include "api/HostedScreen.h"
#include "api/utils/APIUtility.h"
#include "api/utils/MenuTextField.h"
#include "core/GameAssets.h"
#include "core/GameFonts.h"
#include "embedded_assets.h"
#include "rt/assets.h"
#include "rt/bitmap.h"
#include "rt/headless.h"
#include "rt/render.h"
#include "rt/text.h"
#include "utils/APIHelper.h"

namespace {

using namespace slush;

// A wall of the shop behind the panels: pastel stripes and a card.
class StandInScreen : public HostedScreen {
 public:
  StandInScreen(GameModule*, std::shared_ptr<rt::MovieClip> container, const rt::Value&)
      : container_(std::move(container)) {
    content_ = std::make_shared<rt::Sprite>();
    rt::Graphics& g = content_->graphics();
    g.beginFill(0xFFE9B8);
    g.drawRect(-137, 0, 914, 480);
    g.endFill();
    for (int i = 0; i < 20; ++i) {
      g.beginFill(i % 2 ? 0xFFC8A2 : 0xF7A1B5, 0.35);
      g.drawRect(-137 + i * 46, 0, 23, 480);
      g.endFill();
    }
    g.lineStyle(2.5, 0x4A2C2A);
    g.beginFill(0xFFF4E0);
    g.drawRoundRect(150, 120, 340, 210, 28);
    g.endFill();
    rt::TextFormat body(DovetackAPI::COPYRIGHT_FONT_FAMILY, 16, 0x4A2C2A, true, false, false, rt::TextAlign::Center);
    auto line = MenuTextField::create(body, "The hosted screen lies here,", 300);
    line->setPosition(170, 200);
    content_->addChild(line);
    auto second = MenuTextField::create(body, "between the two panels.", 300);
    second->setPosition(170, 226);
    content_->addChild(second);
    container_->addChild(content_);
  }
  void destroy() override {
    if (content_ && content_->parent()) content_->parent()->removeChild(*content_);
    content_.reset();
  }

 private:
  std::shared_ptr<rt::MovieClip> container_;
  std::shared_ptr<rt::Sprite> content_;
};

int usage() {
  std::fprintf(stderr,
               "usage: menu-screenshot [--size WxH] [--screen LABEL] [--frames N] [--muted] [--title TEXT] "
               "[--enable] OUT.png\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  slush::GameFonts::install();  // the game's fonts, before any text
  int width = 1280, height = 960, frames = 30;
  bool muted = false, enable = false, hasTitle = false;
  std::string label = "MainMenu", title, out;
  const std::map<std::string, std::function<bool(const char*)>> options = {
      {"--size",
       [&](const char* v) {
         char x = 0;
         return std::sscanf(v, "%d%c%d", &width, &x, &height) == 3 && (x == 'x' || x == 'X') && width >= 1 &&
                height >= 1 && width <= rt::BitmapData::kMaxSide && height <= rt::BitmapData::kMaxSide;
       }},
      {"--screen", [&](const char* v) { return !(label = v).empty(); }},
      {"--frames", [&](const char* v) { return (frames = std::atoi(v)) >= 0 && frames <= 10000; }},
      {"--title", [&](const char* v) { return (title = v, hasTitle = true); }},
  };
  const std::map<std::string, bool*> flags = {{"--muted", &muted}, {"--enable", &enable}};
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (auto flag = flags.find(a); flag != flags.end()) {
      *flag->second = true;
    } else if (auto option = options.find(a); option != options.end()) {
      if (i + 1 >= argc || !option->second(argv[++i])) return usage();
    } else if (a.empty() || a[0] == '-' || !out.empty()) {
      return usage();
    } else {
      out = a;
    }
  }
  if (out.empty()) return usage();

  try {
    rt::Harness::Options stageOptions;
    stageOptions.width = width;
    stageOptions.height = height;
    rt::Harness h(stageOptions);
    rt::registerTextFields(h.library());
    rt::installBitmapSymbols(h.library());
    rt::AssetSet art = slush::GameAssets::readCompiledIn();
    if (!art.ok()) std::fprintf(stderr, "%s", art.errorText().c_str());
    rt::registerAssets(h.library(), art);

    // The game's layers: the game module at the origin, the design layers
    // under one clip scaled by the short side / 480 and centred, the border
    // on top.
    const double u = std::min(width, height) / 480.0;
    const double offset = std::floor((std::max(width, height) - 640 * u) / 2 + 0.5);
    auto root = std::make_shared<rt::Sprite>();
    auto resizer = std::make_shared<rt::Sprite>();
    auto gameStage = std::make_shared<rt::Sprite>();
    auto overlay = std::make_shared<rt::Sprite>();
    resizer->setScale(u);
    resizer->setX(offset);
    resizer->addChild(gameStage);
    resizer->addChild(overlay);
    resizer->addChild(h.library().create("border_overlay"));
    root->addChild(resizer);
    h.stage().addChild(root);
    const double left = std::max(-137.0, -offset / u), right = std::min(777.0, 640 + offset / u);

    APIHelper helper(nullptr, root, overlay);
    helper.initAPI();
    helper.api->setVisibleEdges([left] { return left; }, [right] { return right; });
    helper.api->isMuted = muted;
    for (const char* path :
         {APIHelper::CLASS_SLOT_SELECT, APIHelper::CLASS_CHARACTER_EDITOR, APIHelper::CLASS_END_OF_DAY,
          APIHelper::CLASS_START_DAY_PANEL, APIHelper::CLASS_SHOP, APIHelper::CLASS_MAIN_MENU})
      APIUtility::registerHostedScreen<StandInScreen>(path);

    if (!helper.api->getScreenData(label)) {
      std::fprintf(stderr, "menu-screenshot: no menu screen is defined as '%s'\n", label.c_str());
      return 1;
    }
    helper.api->showScreen(label);
    if (!helper.api->hasScreen(label)) {
      std::fprintf(stderr, "menu-screenshot: the screen '%s' could not be built\n", label.c_str());
      return 1;
    }
    if (hasTitle) helper.api->setScreenTitle(title, label);
    if (enable) helper.api->enableButtons(label);
    h.step(frames);
    for (const auto& miss : h.misses()) std::fprintf(stderr, "menu-screenshot: missing %s\n", miss.c_str());
    rt::writePNG(*rt::renderStageToBitmap(h.stage()), out);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "menu-screenshot: %s\n", e.what());
    return 1;
  }
}
