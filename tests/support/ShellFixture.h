// The game shell on a headless stage: the compiled-in art in a strict
// library, an in-memory store, a null sound backend, the stand-ins' call log
// and the logger's lines. Worker figure art is added when a test asks for it
// (the real worker art may not be in the library yet).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameAssets.h"
#include "core/GameModule.h"
#include "core/Main.h"
#include "core/Preloader.h"
#include "data/ClothingData.h"
#include "data/UserData.h"
#include "rt/app.h"
#include "rt/assets.h"
#include "rt/headless.h"
#include "rt/library.h"
#include "rt/sound.h"
#include "rt/storage.h"
#include "rt/timer.h"
#include "screens/GameHUD.h"
#include "support/TraceCapture.h"
#include "support/WorkerArt.h"

namespace slush::test {

// Adds a stand-in worker figure clip with the labels the game plays on it
// ("stand", "turnaround" and the still poses "intro1" to "intro8") and the
// worn parts of the catalogue, unless the library has a worker figure already.
inline void addWorkerArt(rt::Library& library) {
  if (library.hasSymbol("workerModel")) return;
  StandInArt art(library);
  art.workerModel({"intro1", "intro2", "intro3", "intro4", "intro5", "intro6", "intro7", "intro8"});
  art.wornParts(ClothingData());
}

// The first object of that instance name below `root`, depth first.
inline std::shared_ptr<rt::DisplayObject> deepFind(const rt::DisplayObject& root, const std::string& name) {
  auto* c = dynamic_cast<const rt::Container*>(&root);
  if (!c) return nullptr;
  for (const auto& child : c->children()) {
    if (child->name() == name) return child;
    if (auto found = deepFind(*child, name)) return found;
  }
  return nullptr;
}

struct ShellOptions {
  int width = 640, height = 480;
};

class ShellTest : public ::testing::Test {
 protected:
  explicit ShellTest(ShellOptions o = {}) : h(harnessOptions(o)) {
    store = std::make_shared<rt::MemoryStoreBackend>();
    rt::LocalStore::instance().setBackend(store);
    rt::SoundMixer::instance().setBackend(nullptr);
    rt::SoundMixer::instance().setMasterVolume(1);
    GameAssets::Report art = GameAssets::load(h.library());
    EXPECT_TRUE(art.ok()) << art.errors.front();
    Preloader::registerClasses(h.library());
  }
  ~ShellTest() override {
    game.reset();
    h.stage().removeChildren();
    rt::SoundMixer::instance().setBackend(nullptr);
    rt::SoundMixer::instance().setMasterVolume(1);
    rt::LocalStore::instance().setBackend(std::make_shared<rt::MemoryStoreBackend>());
  }

  static rt::Harness::Options harnessOptions(const ShellOptions& o) {
    rt::Harness::Options options;
    options.width = o.width;
    options.height = o.height;
    return options;
  }

  // A game module on the stage, fully started (the title is up).
  GameModule& startGame() {
    game = std::make_shared<GameModule>();
    h.stage().addChild(game);
    game->initGame();
    return *game;
  }
  // The program as it starts: the entry clip on the stage, which makes the
  // game module on a later frame.
  void startEntry() {
    entry = std::dynamic_pointer_cast<Preloader>(h.library().createClip(Preloader::SYMBOL));
    ASSERT_TRUE(entry);
    h.stage().addChild(entry);
  }
  // The game module the entry clip made; null before it has.
  GameModule* module() const {
    auto* main = entry ? dynamic_cast<Main*>(entry->main.get()) : nullptr;
    return main ? main->gameModule.get() : nullptr;
  }
  // A game module on the stage that has only fitted itself to the display.
  GameModule& fittedModule() {
    game = std::make_shared<GameModule>();
    h.stage().addChild(game);
    game->initMobileSettings();
    return *game;
  }

  // Runs frames until `done` answers true; false when it never does.
  bool stepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      h.step();
    }
    return done();
  }

  // A new career in slot 1 on that day (with worker art), the title gone and
  // the day set up: day one's start-of-day screen or a later day's panel is
  // up. `prepare` changes the career before its day is set up.
  GameModule& newCareer(int day = 1, const std::function<void(UserData&)>& prepare = {}) {
    addWorkerArt(h.library());
    GameModule& g = startGame();
    g.removeSplashScreen();
    g.userData->createNewSlot(1, "Sam", "dizer");
    g.userData->currentDay = day;
    if (prepare) prepare(*g.userData);
    g.setupGame();
    return g;
  }
  // The shift started at once: day one's start-of-day screen, or a later
  // day's panel, taken away first.
  void startShift() {
    if (game->startDayScreen)
      game->removeStartDayScreen();
    else
      game->removeStartDayPanel();
    game->startGame();
  }
  // Nothing asked of the art library was missing and no error was logged.
  void expectClean() {
    EXPECT_EQ(h.misses(), std::vector<std::string>{});
    for (const auto& line : trace.lines)
      if (line.rfind("3:", 0) == 0) ADD_FAILURE() << "error logged: " << line;
  }
  // Runs until the HUD rests at the station (its fade over).
  bool reachStation(const std::string& station, int maxFrames) {
    return stepUntil([&] { return game->hud->currentStation == station && !game->hud->duringTransition; }, maxFrames);
  }

  // Presses the centre of the first object of that name on the stage.
  void press(const std::string& name) {
    auto target = deepFind(h.stage(), name);
    ASSERT_TRUE(target) << "nothing named " << name << " on the stage";
    h.pressCentreOf(*target);
  }
  // Presses the centre of the object at a dotted path ("slot2MC.select_btn")
  // whose first step is the first object of that name on the stage.
  void press(const std::string& first, const std::string& rest) {
    auto root = std::dynamic_pointer_cast<rt::Container>(deepFind(h.stage(), first));
    ASSERT_TRUE(root) << "no container named " << first << " on the stage";
    h.pressCentreOf(*root->child(rest));
  }

  rt::NullSoundBackend& sound() { return *rt::SoundMixer::instance().nullBackend(); }
  std::shared_ptr<rt::StoreEntry> qualityEntry() { return rt::LocalStore::instance().open(GameModule::QUALITY_ENTRY); }

  TraceCapture trace;
  rt::Harness h;
  std::shared_ptr<rt::MemoryStoreBackend> store;
  std::shared_ptr<GameModule> game;
  std::shared_ptr<Preloader> entry;
};

}  // namespace slush::test
