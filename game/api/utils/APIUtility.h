// The menu library's factory: library clips and buttons by symbol name, and
// hosted screens by class path.
//
// Hosted screens are registered by their full class path (root "frostPlay"):
//   APIUtility::registerHostedScreen<EndOfDayScreen>("frostPlay.screens.EndOfDayScreen");
// which builds them with (GameModule*, container clip, parameter object).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "api/HostedScreen.h"
#include "rt/display.h"
#include "rt/library.h"
#include "rt/value.h"

namespace slush {

class GameModule;

class APIUtility {
 public:
  using HostedFactory = std::function<std::shared_ptr<HostedScreen>(
      GameModule* game, const std::shared_ptr<rt::MovieClip>& container, const rt::Value& params)>;

  // A new clip of the library symbol, out of the tab order.
  std::shared_ptr<rt::MovieClip> getNewClip(std::string_view className) const;
  // A new button symbol (up, over and down looks), out of the tab order.
  // Throws rt::UnknownSymbol, or rt::DisplayError for a symbol that is not a
  // button.
  std::shared_ptr<rt::SimpleButton> getNewButton(std::string_view className) const;

  // True when a hosted screen class is registered under the path.
  bool hasClass(std::string_view classPath) const;
  // Builds the hosted screen registered under the path; throws
  // rt::UnknownClass for a path nothing is registered under.
  std::shared_ptr<HostedScreen> getClassInstance(std::string_view classPath, GameModule* game,
                                                 const std::shared_ptr<rt::MovieClip>& container,
                                                 const rt::Value& params = rt::Value()) const;

  // Registers a hosted screen class in the running library.
  static void registerHostedScreen(std::string_view classPath, HostedFactory factory);
  template <class T>
  static void registerHostedScreen(std::string_view classPath) {
    registerHostedScreen(classPath,
                         [](GameModule* game, const std::shared_ptr<rt::MovieClip>& container, const rt::Value& params)
                             -> std::shared_ptr<HostedScreen> { return std::make_shared<T>(game, container, params); });
  }
  // Registers T, built over the host that `hostFor` gives for the game
  // module the library hands in: T(host, container, parameters).
  template <class T, class Host>
  static void registerHostedScreen(std::string_view classPath, std::function<Host&(GameModule*)> hostFor) {
    registerHostedScreen(
        classPath,
        [hostFor = std::move(hostFor)](GameModule* game, const std::shared_ptr<rt::MovieClip>& container,
                                       const rt::Value& params) -> std::shared_ptr<HostedScreen> {
          return std::make_shared<T>(hostFor(game), container, params);
        });
  }
};

}  // namespace slush
