// The three cross-promotion icons of the title screen. The loader fetches
// them from the promotion server one after another, reads from each icon's
// lower pixel rows the link it stands for (PromoColorCode), and makes each
// into a button that opens its link. An icon that cannot be fetched, that is
// not a picture, or whose link is not a permitted address, is replaced by
// the built-in picture `splash_failsafe_promo` + n with its fallback link.
//
//   loader.setDefaultPromoURL(1, "market://details?id=...");   // 2 and 3 alike
//   loader.loadPromoButtonImages();
//   ... every frame: if (loader.areAllIconsAvailable()) loader.showPromoButton(n, holder, 0, 0);
//   ... when the title screen goes: loader.removePromoButtons();
//
// The server's base address and the hosts links may point at are build
// settings (CMake SLUSH_PROMO_SERVER_URL, empty by default, and
// SLUSH_PROMO_LINK_HOSTS). With no server every icon falls back at once.
//
// Each request is bound to its icon: an answer or a time-out of a request
// that was superseded or closed is ignored. A series of fetches that is
// still running is not restarted; once a series has finished, a new call
// fetches icon 1 once more and may only replace its link.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/display.h"
#include "rt/events.h"
#include "rt/net.h"
#include "rt/timer.h"

namespace slush {

class AppPromoLoader {
 public:
  static constexpr int ICON_COUNT = 3;
  static constexpr const char* FALLBACK_SYMBOL_PREFIX = "splash_failsafe_promo";
  static constexpr const char* CLICK_SOUND = "buttonclick.wav";
  // Presses count only above this row of the pressed picture.
  static constexpr double PRESS_AREA_BOTTOM = 108;
  // The longest link read from an icon that is opened.
  static constexpr size_t MAX_LINK_LENGTH = 512;
  // Icons are drawn well under this size; a larger picture is refused.
  static constexpr int MAX_ICON_SIDE = 1024;

  // What the loader needs of the game around it (the platform glue fills
  // them in): whether the app is in the foreground, the click sound, and
  // the store-or-browser opener (which may throw rt::LinkRefused). A press
  // counts only while all three are set.
  struct Services {
    std::function<bool()> isAppActive;
    std::function<void(const std::string& soundName)> playSound;
    std::function<void(const std::string& address)> openLink;
  };

  // Keeps the values; fetches nothing. The server address and link hosts
  // start from the build settings.
  AppPromoLoader(Services services, std::string gameSKU, std::string platform);
  ~AppPromoLoader();
  AppPromoLoader(const AppPromoLoader&) = delete;
  AppPromoLoader& operator=(const AppPromoLoader&) = delete;

  // The fallback link of icon n (1 to 3); any other n is ignored.
  void setDefaultPromoURL(int n, const std::string& url);
  // Starts fetching icon 1; icons 2 and 3 follow by themselves.
  void loadPromoButtonImages();
  // True once the fetch of icon 3 has ended, in any way.
  bool areAllIconsAvailable() const { return allIconsLoaded; }
  // Puts icon n's button (its fallback, made now, if it has none yet) at
  // (x, y) at the scale into the container; any other n does nothing.
  void showPromoButton(int n, rt::Container& container, double x, double y, double scale = 1);
  // Takes each button out of its parent.
  void removePromoButtons();

  // The address icon n's fetch asks for (the time in milliseconds since
  // 1970 as the cache breaker).
  std::string iconAddress(int n) const;
  // Whether a link read from an icon may be opened: an https address on one
  // of `linkHosts`, at most MAX_LINK_LENGTH long.
  bool isPermittedLink(const std::string& link) const;

  // Icon n's button (null until made), its link and its fallback link.
  std::shared_ptr<rt::MovieClip> iconClip(int n) const;
  std::string iconURL(int n) const;
  std::string defaultURL(int n) const;
  // True while a fetch runs.
  bool isFetching() const;

  Services services;
  bool allIconsLoaded = false;
  int loadingWhichPromo = 0;
  double buttonTimeoutSeconds = 10;
  std::shared_ptr<rt::Timer> buttonTimer;
  std::string gameSKU;
  std::string platform;
  // The promotion server's base address; the icon's file name follows it.
  std::string serverURL;
  std::vector<std::string> linkHosts;
  int startReadingAtY;

  // Where the loader's diagnostics go; none discards them (the game's way).
  std::function<void(const std::string& line)> onDiagnostic;

 private:
  struct Icon {
    std::shared_ptr<rt::ImageLoader> content;
    std::shared_ptr<rt::MovieClip> clip;
    std::string url;
    std::string defaultURL;
    rt::ListenerHandle press;
  };
  Icon* icon(int n);
  const Icon* icon(int n) const;

  void request(int n);
  void onPicture(int n, uint64_t serial);
  void onIOError(int n, uint64_t serial, const std::string& text);
  void onTimeout();
  void fallback(int n);
  void closeRequest(int n, const char* failureText);
  void moveOn(int n);
  void makeButton(int n, std::shared_ptr<rt::MovieClip> clip);
  void clickPromo(int n, rt::Event& e);
  void debugTrace(const std::string& line) const;
  void errorTrace(const std::string& line) const;

  std::array<Icon, ICON_COUNT> icons_;
  // Bumped for every request; answers carry the serial they were made for.
  uint64_t serial_ = 0;
  uint64_t timerSerial_ = 0;
  int timerIcon_ = 0;
  bool seriesRunning_ = false;
  rt::ListenerHandle timerHandle_;
};

}  // namespace slush
