// Slushmont entry point: opens the game window and runs the stage.
//
// Until the game shell takes over the stage, this shows the design area
// fitted to the window the way the game fits it: everything hangs under one
// clip scaled by the window's short side / 480 and centred horizontally.
#include <cmath>
#include <cstdio>
#include <memory>

#include "rt/app.h"
#include "rt/display.h"
#include "rt/log.h"
#include "rt/sdl_platform.h"

namespace {

// The shop's wall, floor and counter across the widest visible area
// (-137 to 777 design units), with a cup on the counter.
std::shared_ptr<rt::Sprite> makeBackdrop() {
  auto backdrop = std::make_shared<rt::Sprite>();
  rt::Graphics& g = backdrop->graphics();
  g.beginFill(0xFBE9D0);
  g.drawRect(-137, 0, 915, 330);
  for (int i = 0; i < 24; ++i) {
    g.beginFill(0xF6DDBB);
    g.drawRect(-137 + 9.5 + i * 915.0 / 24, 0, 19, 330);
  }
  g.beginFill(0xD9A877);
  g.drawRect(-137, 330, 915, 150);
  g.beginFill(0x9C5B3B);
  g.moveTo(-137, 318);
  g.curveTo(320, 300, 777, 318);
  g.lineTo(777, 352);
  g.curveTo(320, 334, -137, 352);
  g.endFill();

  auto cup = std::make_shared<rt::Sprite>();
  cup->setName("cup");
  rt::Graphics& c = cup->graphics();
  c.lineStyle(3, 0x6B3A22);
  c.beginFill(0xFFFFFF);
  c.moveTo(-38, -90);
  c.lineTo(38, -90);
  c.lineTo(26, 0);
  c.lineTo(-26, 0);
  c.closePath();
  c.endFill();
  c.lineStyleNone();
  c.beginFill(0xF28AB0);
  c.moveTo(-40, -90);
  c.curveTo(-40, -130, 0, -140);
  c.curveTo(40, -130, 40, -90);
  c.endFill();
  c.beginFill(0xD8345F);
  c.drawCircle(0, -146, 9);
  c.endFill();
  cup->setPosition(320, 320);
  backdrop->addChild(cup);
  return backdrop;
}

}  // namespace

int main() {
  try {
    rt::SdlWindowOptions options;
    options.title = "Slushmont";
    auto platform = std::make_unique<rt::SdlPlatform>(options);
    rt::SdlPlatform* window = platform.get();
    rt::Application app(std::move(platform));
    window->attach(app);
    window->renderer().setBackground(0x2B1A12);

    rt::Stage& stage = app.stage();
    auto resizer = std::make_shared<rt::Sprite>();
    resizer->setMouseEnabled(false);
    stage.addChild(resizer);
    auto backdrop = makeBackdrop();
    resizer->addChild(backdrop);

    auto fit = [&stage, resizer](rt::Event&) {
      double longSide = std::max(stage.stageWidth(), stage.stageHeight());
      double shortSide = std::min(stage.stageWidth(), stage.stageHeight());
      double upscale = shortSide / 480.0;
      resizer->setScale(upscale);
      resizer->setX(std::floor((longSide - 640 * upscale) / 2 + 0.5));
      resizer->setY(0);
    };
    rt::Event first(rt::EventType::RESIZE);
    fit(first);
    rt::ListenerBag listeners;
    listeners += stage.listen(rt::EventType::RESIZE, fit);

    // The cup bobs gently, so a running window is plain to see.
    auto cup = backdrop->findChild("cup");
    int frame = 0;
    listeners += backdrop->listen(rt::EventType::ENTER_FRAME, [cup, &frame](rt::Event&) {
      ++frame;
      cup->setY(320 + 4 * std::sin(frame * 0.1));
    });

    app.run();
    listeners.removeAll();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Slushmont could not start: %s\n", e.what());
    return 1;
  }
}
