// The title screen: the first screen of every run and where every quit
// leads back to. The title art (tabletSplashScreenMC) is shown on the game
// stage at 0.625 with its band of clouds drifting left; PLAY closes the iris
// and, when the iris has closed, opens the slot choice ("SlotSelect") and
// has the game module remove the title. The settings card holds mute, the
// display quality, the version text, the score-service buttons (hidden in
// this game, the maker's logo shows in their place) and four unseen
// hotspots whose secret sequence switches the developer cheat mode. The
// more-games button shows the maker's page of its games, in a web view where
// the device has one and in the browser otherwise. Three cross-promotion
// icons appear in their corner once the promotion loader has all three.
//
// A game-owned screen: the game module makes the one instance
// (showSplashScreen) and destroys it (removeSplashScreen).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "rt/display.h"
#include "rt/events.h"

namespace rt {
class WebView;
class TextField;
}  // namespace rt

namespace slush {

class GameModule;
class TitleHost;

class SplashScreen {
  // The game module's side of the screen, when the screen was made with one.
  std::unique_ptr<TitleHost> ownedHost_;

 public:
  // The secret: five presses on the hotspots cheat1 to cheat4 (by number),
  // in this order, switch the developer cheat mode on or off.
  static constexpr std::array<int, 5> CHEAT_SEQUENCE = {2, 4, 1, 3, 3};
  // The platform named in the more-games page's query.
  static constexpr const char* MORE_GAMES_PLATFORM = "Android";
  // The maker's page of its mobile games.
  static constexpr const char* MORE_GAMES_URL = "https://www.dovetack.example/mobile-games";
  // Store pages of three other games of the maker, opened by the promotion
  // icons that could not be fetched.
  static constexpr std::array<const char*, 3> DEFAULT_PROMO_URLS = {"market://details?id=com.dovetack.flapmoor",
                                                                    "market://details?id=com.dovetack.sprinklow",
                                                                    "market://details?id=com.dovetack.salsetta"};

  // The game module's title screen.
  SplashScreen(GameModule* gameModule, bool useIris = true);
  // A title screen over any game (tests).
  SplashScreen(TitleHost& gameObj, bool useIris = true);
  ~SplashScreen();
  SplashScreen(const SplashScreen&) = delete;
  SplashScreen& operator=(const SplashScreen&) = delete;

  // Takes every handler away, lets the promotion icons go, disposes the web
  // view and takes the clip off the game stage. Safe to call twice.
  void destroy();

  // Press handlers (all on press).
  void clickStart();
  void clickSettings();
  void clickBack();
  void clickMute();
  void clickUnmute();
  // `button` is low_btn or high_btn.
  void clickQuality(const rt::DisplayObject& button);
  void clickAchievements();
  void clickLeaderboard();
  // `button` is one of the hotspots cheat1 to cheat4.
  void clickCheatButton(const rt::DisplayObject& button);
  void clickMoreGames();
  void clickCloseMoreGames();

  // Per-frame handlers on the title clip.
  void animateScreen();
  void checkForPromos();

  // Web view handlers.
  void onLocationChanging(rt::Event& event);
  void onMoreGamesComplete();
  void onMoreGamesError(const std::string& text);

  // Shows the slot choice and has the game module remove the title.
  void closeSplashScreen();
  void setupPromo();
  void cleanupPromo();

  TitleHost& gameObj;
  std::shared_ptr<rt::MovieClip> clip;
  double cloudSpeed = 2;
  double cloudWidth = 1460;
  double cloudStartX = -218;
  double screenScale = 0.625;
  bool useIris = true;
  std::shared_ptr<rt::WebView> moreGamesView;
  std::string moreGamesURL = MORE_GAMES_URL;
  int hitWhichCheat = 0;

 private:
  SplashScreen(std::unique_ptr<TitleHost> host, bool useIris);
  void setupScreen();
  void setMuteButtons();
  void showQualityChoice();
  void setVersionText(const std::string& text);
  // The child at a path of the title clip (strict: missing art is a fault).
  template <class T>
  std::shared_ptr<T> part(std::string_view path) const {
    return clip->childAs<T>(path);
  }
  // Listens for presses on the child at `path`.
  void onPress(std::string_view path, std::function<void(rt::Event&)> fn);
  void closeWebView();

  rt::ListenerBag pressListeners_;
  rt::ListenerHandle playListener_;
  rt::ListenerHandle frameListener_;
  rt::ListenerHandle promoListener_;
  rt::ListenerBag webViewListeners_;
  bool closed_ = false;  // the slot choice has been asked for
  bool destroyed_ = false;
};

}  // namespace slush
