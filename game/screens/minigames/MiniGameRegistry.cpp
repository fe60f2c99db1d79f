/*
 * Maps type ids to factories and builds a game only when create() asks for its type. The shared
 * table is filled once, on the first call of builtIn(), and is const from then on.
 */
#include "screens/minigames/MiniGameRegistry.h"

#include "screens/minigames/MiniGame.h"
#include "screens/minigames/MiniGameBlast.h"
#include "screens/minigames/MiniGameHallway.h"
#include "screens/minigames/MiniGameHomeRun.h"
#include "screens/minigames/MiniGameHotshot.h"
#include "screens/minigames/MiniGameMess.h"
#include "screens/minigames/MiniGamePutt.h"
#include "screens/minigames/MiniGameRuzevude.h"

namespace slush {

void MiniGameRegistry::add(const std::string& type, Factory factory) {
  // Assigning through the index is what lets a later add() of the same type replace the earlier
  // factory.
  factories_[type] = std::move(factory);
}

bool MiniGameRegistry::has(const std::string& type) const {
  return factories_.count(type) != 0;
}

std::unique_ptr<MiniGame> MiniGameRegistry::create(const std::string& type, MiniGameScreen& screen,
                                                   std::shared_ptr<rt::MovieClip> holder) const {
  // A lookup with find() leaves the map unchanged, so an unknown type yields null instead of a
  // call to an empty factory.
  auto at = factories_.find(type);
  if (at == factories_.end()) return nullptr;
  return at->second(screen, std::move(holder));
}

const MiniGameRegistry& MiniGameRegistry::builtIn() {
  static const MiniGameRegistry registry = [] {
    // A game missing from this list stays unknown to create(), even if it has a join() of its own.
    MiniGameRegistry r;
    MiniGameMess::join(r);
    MiniGameBlast::join(r);
    MiniGamePutt::join(r);
    MiniGameRuzevude::join(r);
    MiniGameHotshot::join(r);
    MiniGameHallway::join(r);
    MiniGameHomeRun::join(r);
    return r;
  }();
  return registry;
}

}  // namespace slush
