// The games the show can host, by type id. Each game joins from its own file
// (a static join(MiniGameRegistry&) that adds its factory); builtIn() holds
// every game of this build, which holds all seven.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "rt/display.h"

namespace slush {

class MiniGame;
class MiniGameScreen;

class MiniGameRegistry {
 public:
  using Factory = std::function<std::unique_ptr<MiniGame>(MiniGameScreen&, std::shared_ptr<rt::MovieClip>)>;

  // Adds or replaces the game of a type.
  void add(const std::string& type, Factory factory);
  bool has(const std::string& type) const;
  // The game of the type, set up in the holder; null for a type that has
  // none (the show then ends the play with nothing won).
  std::unique_ptr<MiniGame> create(const std::string& type, MiniGameScreen& screen,
                                   std::shared_ptr<rt::MovieClip> holder) const;

  // Every game built into this version.
  static const MiniGameRegistry& builtIn();

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace slush
