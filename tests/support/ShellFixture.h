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
#include "core/Preloader.h"
#include "data/ClothingData.h"
#include "rt/app.h"
#include "rt/assets.h"
#include "rt/headless.h"
#include "rt/library.h"
#include "rt/sound.h"
#include "rt/storage.h"
#include "rt/timer.h"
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
};

}  // namespace slush::test
