// Slushmont entry point: opens the game window, reads the art library and
// starts the entry clip, which brings the game up.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>

#include "api/utils/Tracer.h"
#include "core/BuildInfo.h"
#include "core/GameAssets.h"
#include "core/GameLog.h"
#include "core/Preloader.h"
#include "core/StartupProbe.h"
#include "managers/SoundManager.h"
#include "rt/app.h"
#include "rt/display.h"
#include "rt/library.h"
#include "rt/sdl_platform.h"
#include "rt/sound.h"
#include "rt/stage.h"

int main(int argc, char** argv) {
  const double startedMs = slush::StartupProbe::clockMs();
  try {
    // The art is read while the window opens and the fonts are found.
    std::future<rt::AssetSet> art = std::async(std::launch::async, [] { return slush::GameAssets::readCompiledIn(); });
    rt::setAppIdentity(slush::BuildInfo::identity());
    slush::GameLog log(slush::GameLog::fromCommandLine(argc, argv));
    rt::SdlWindowOptions options;  // no size: the largest that fits the display
    bool exitAtTitle = false;
    for (int i = 1; i < argc; ++i) {
      if (std::strcmp(argv[i], "--exit-at-title") == 0) exitAtTitle = true;
      if (std::strcmp(argv[i], "--size") != 0) continue;
      const char* value = i + 1 < argc ? argv[i + 1] : "";
      if (auto size = rt::parseWindowSize(value)) {
        options.width = size->width;
        options.height = size->height;
      } else {
        std::fprintf(stderr, "Slushmont: --size wants WIDTHxHEIGHT (e.g. 1024x768), not \"%s\"\n", value);
        return 2;
      }
    }
    auto platform = std::make_unique<rt::SdlPlatform>(options);
    rt::SdlPlatform* window = platform.get();
    rt::Application app(std::move(platform));
    window->attach(app);
    window->renderer().setBackground(0x4F2C20);
    window->renderer().setDebugRedraw(std::getenv("SLUSH_DEBUG_REDRAW") && std::getenv("SLUSH_DEBUG_REDRAW")[0] == '1');
    // SLUSH_RENDER_THREADS=1 paints on the main thread only (the default
    // shares each frame among the machine's cores, at most 8).
    if (const char* threads = std::getenv("SLUSH_RENDER_THREADS")) window->renderer().setThreads(std::atoi(threads));

    rt::SoundMixer::instance().setBackend(rt::makeSdlSoundBackend());
    window->setAudioTick([] { rt::SoundMixer::instance().tick(); });

    rt::Library& library = *rt::Library::global();
    const slush::GameAssets::Report report = slush::GameAssets::load(library, std::move(art));
    for (const std::string& e : report.errors) slush::Tracer::error("Art: ", e);
    // The music the game starts with is made while the splash shows.
    rt::SoundBank::instance().prepare(slush::SoundManager::startupLoops());
    slush::Preloader::registerClasses(library);

    auto entry = library.createClip(slush::Preloader::SYMBOL);
    app.stage().addChild(entry);
    std::unique_ptr<slush::StartupProbe> probe;
    if (exitAtTitle) {
      probe = std::make_unique<slush::StartupProbe>(app, entry, startedMs, [window] { return window->waitedMs(); });
      app.setRenderer([window, &probe](rt::Stage& stage) {
        window->render(stage);
        if (probe) probe->frameDrawn();
      });
    }
    app.run();
    probe.reset();

    app.stage().removeChildren();
    rt::SoundMixer::instance().shutdown();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Slushmont could not start: %s\n", e.what());
    return 1;
  }
}
