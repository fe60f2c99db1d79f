// screenshot: renders a headless stage to a PNG, the way a screen of a given
// size would show it.
//
//   screenshot [--size WxH] [--frames N] [--scale S] [--symbol NAME [--label L]] OUT.png
//
// Without --symbol the stage is empty (only the background). With it, the
// art library's symbol is placed as the game places its screens: under one
// clip scaled by the screen's short side / 480 and centred horizontally
// (--scale overrides that scale). --label stops a clip at a frame label;
// --frames runs that many ticks first (timelines advance, so animations
// move on). Exit status: 0 written, 1 failure, 2 bad arguments.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/GameFonts.h"
#include "rt/bitmap.h"
#include "rt/headless.h"
#include "rt/render.h"
#include "rt/text.h"

#if __has_include("rt/assets.h") && __has_include("embedded_assets.h")
#include "core/GameAssets.h"
#include "embedded_assets.h"
#include "rt/assets.h"
#define SCREENSHOT_HAS_ART 1
#endif

namespace {

int usage() {
  std::fprintf(stderr, "usage: screenshot [--size WxH] [--frames N] [--scale S] [--symbol NAME [--label L]] OUT.png\n");
  return 2;
}

bool parseSize(const std::string& s, int& w, int& h) {
  char x = 0;
  int a = 0, b = 0;
  if (std::sscanf(s.c_str(), "%d%c%d", &a, &x, &b) != 3 || (x != 'x' && x != 'X')) return false;
  if (a < 1 || b < 1 || a > rt::BitmapData::kMaxSide || b > rt::BitmapData::kMaxSide) return false;
  w = a, h = b;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  slush::GameFonts::install();  // the game's fonts, before any text
  int width = 1280, height = 960, frames = 0;
  double scale = 0;
  std::string symbol, label, out;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a == "--size") {
      if (!(v = value()) || !parseSize(v, width, height)) return usage();
    } else if (a == "--frames") {
      if (!(v = value())) return usage();
      frames = std::atoi(v);
      if (frames < 0 || frames > 100000) return usage();
    } else if (a == "--scale") {
      if (!(v = value())) return usage();
      scale = std::atof(v);
      if (!(scale > 0) || scale > 100) return usage();
    } else if (a == "--symbol") {
      if (!(v = value())) return usage();
      symbol = v;
    } else if (a == "--label") {
      if (!(v = value())) return usage();
      label = v;
    } else if (!a.empty() && a[0] == '-') {
      return usage();
    } else if (out.empty()) {
      out = a;
    } else {
      return usage();
    }
  }
  if (out.empty()) return usage();

  try {
    rt::Harness::Options options;
    options.width = width;
    options.height = height;
    options.strict = false;
    rt::Harness h(options);
    rt::installBitmapSymbols(h.library());
    rt::registerTextFields(h.library());
    if (!symbol.empty()) {
#ifdef SCREENSHOT_HAS_ART
      rt::AssetSet art = slush::GameAssets::readCompiledIn();
      if (!art.ok()) std::fprintf(stderr, "%s", art.errorText().c_str());
      rt::registerAssets(h.library(), art);
#else
      std::fprintf(stderr, "screenshot: this build has no art library to take '%s' from\n", symbol.c_str());
      return 1;
#endif
      double shortSide = std::min(width, height), longSide = std::max(width, height);
      double u = scale > 0 ? scale : shortSide / 480.0;
      auto resizer = std::make_shared<rt::Sprite>();
      resizer->setScale(u);
      resizer->setX(std::floor((longSide - 640 * u) / 2 + 0.5));
      h.stage().addChild(resizer);
      auto obj = h.library().create(symbol);
      if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(obj); clip && !label.empty()) clip->gotoAndStop(label);
      resizer->addChild(obj);
    }
    h.step(frames);
    rt::writePNG(*rt::renderStageToBitmap(h.stage()), out);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "screenshot: %s\n", e.what());
    return 1;
  }
}
