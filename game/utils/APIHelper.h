// The game's side of the menu-screen library and of the device's services.
// It creates the library facade (`api`, through which every part of the
// game reaches the library), makes the eight menu-screen definitions, wires
// the mute relay, opens store addresses and answers the questions screens
// ask about platform services: scores, achievements, screenshots and
// save-slot backups, all of which are switched off in this game.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "api/DovetackAPI.h"
#include "rt/display.h"
#include "rt/events.h"
#include "utils/AppPromoLoader.h"

namespace slush {

class GameModule;

class APIHelper {
 public:
  // Full class paths of the hosted screens of the eight definitions.
  static constexpr const char* CLASS_SPLASH_SCREEN = "frostPlay.screens.SplashScreen";
  static constexpr const char* CLASS_SLOT_SELECT = "frostPlay.screens.SlotSelectScreen";
  static constexpr const char* CLASS_CHARACTER_EDITOR = "frostPlay.screens.CharacterEditorScreen";
  static constexpr const char* CLASS_END_OF_DAY = "frostPlay.screens.EndOfDayScreen";
  static constexpr const char* CLASS_START_DAY_PANEL = "frostPlay.screens.StartDayPanel";
  static constexpr const char* CLASS_SHOP = "frostPlay.screens.ShopScreen";
  static constexpr const char* CLASS_MAIN_MENU = "frostPlay.screens.MainMenuScreen";

  // What submitStats reads of the badge table (the game module installs it
  // once the badge manager and the profile exist).
  struct BadgeStats {
    std::function<int()> count;
    std::function<bool(int)> owned;
    std::function<double(int)> progressPercent;
  };

  // `gameRoot` is the game module's own display object, `gameOverlay` the
  // layer menu screens go onto.
  APIHelper(GameModule* gameObj, std::shared_ptr<rt::Container> gameRoot, std::shared_ptr<rt::Container> gameOverlay);

  // Creates the facade for the 640 by 480 design screen and makes the eight
  // definitions, in order.
  void initAPI();
  // Lets the facade hear the sound manager's "soundIsMuted" and "soundIsNotMuted".
  void initMuteListeners(rt::EventDispatcher& soundManager);
  // Creates the cross-promotion icon loader (this glue's store opener, the
  // game's SKU and the platform "android") and keeps it in promoLoader;
  // called right after initMuteListeners. Its presses ask promoHooks.
  void initExtensions();

  // Opens the information menu ("MainMenu", or "LobbyHelp" for the section
  // "help") unless one is open already; `beforeOpen` runs just before it
  // opens (the game module remembers and sets its pause flag there), so a
  // second request cannot leave the game paused after the menu closes.
  // Answers whether it opened.
  bool showInfoMenu(const std::string& section, const std::function<void()>& beforeOpen);
  // Removes "MainMenu" and "LobbyHelp".
  void removeInfoMenu();
  bool isInfoMenuOpen() const;

  // Opens a store or web address in a new browser window; a refusal is
  // logged and shown in the message bar.
  void showAppStoreProduct(const std::string& address);

  // Platform services, all off in this game.
  bool hasAchievements() const { return false; }
  bool canUseBackups() const { return false; }
  bool canTakeScreenshots() const { return false; }
  // Hooks of an outside score service this game has none of.
  void submitScore(double score, const std::string& name = "Anonymous", const std::function<void()>& callback = nullptr,
                   const rt::Value& customData = rt::Value()) {}
  void submitAchievement(int badgeNumber, double percent = 100) {}
  void showLeaderboard(const std::function<void()>& callback = nullptr) {}
  void showAchievements(const std::function<void()>& callback = nullptr) {}
  void closeLeaderboard() {}
  // Reports every owned badge at 100 and every started one at its progress
  // to submitAchievement; a failing badge is logged and the walk goes on.
  void submitStats();
  // The desktop has no photo roll: logs and answers false.
  bool takeScreenshot();

  GameModule* gameObj;
  std::shared_ptr<DovetackAPI> api;
  std::string gameVersion = "Version 1.2.5";
  std::string gameSKU = "slushmonthd";
  BadgeStats badgeStats;
  std::shared_ptr<AppPromoLoader> promoLoader;
  // What the promotion icons ask of the game module, which fills these in:
  // whether the app is in the foreground (GameModule.isDeactivated is
  // false) and the click sound. Unset, a press on an icon does nothing.
  struct PromoHooks {
    std::function<bool()> isAppActive;
    std::function<void(const std::string& soundName)> playSound;
  };
  PromoHooks promoHooks;

 private:
  void defineScreens();

  std::weak_ptr<rt::Container> gameRoot_;
  std::shared_ptr<rt::Container> gameOverlay_;
};

}  // namespace slush
