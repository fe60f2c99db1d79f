// The menu-screen library's facade: the one object through which the game
// uses the library. It holds the screen definitions by label, opens menu
// screens onto its container layer and keeps the list of open screens,
// addresses open screens by label (title, buttons, slide-out, removal),
// relays mute changes between the screens' mute buttons and the sound
// manager, relays broadcast events ("workerChange") to whoever listens on
// it, carries the single message bar and opens web links.
//
// Labels are exact, case-sensitive text. Neither list refuses a duplicate
// label; every lookup takes the first match (definition order, opening
// order). The label "all" stands for every open screen.
//
// The facade is an event source, not a display object: the sound manager
// listens on it for "muteSound" and "unmuteSound", worker figures for
// "workerChange".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/data/MenuScreenData.h"
#include "api/utils/APIUtility.h"
#include "rt/display.h"
#include "rt/events.h"
#include "rt/value.h"

namespace slush {

class BackupUtility;
class GameModule;
class MenuScreen;
class MessageBar;
class Scoreboard;

class DovetackAPI : public rt::EventDispatcher {
 public:
  // Text styles of the library's buttons and panels.
  static constexpr const char* BUTTON_FONT_FAMILY = "Archivo Black Regular";
  static constexpr uint32_t BUTTON_FONT_COLOR = 0x6E3B0A;
  static constexpr uint32_t BUTTON_FONT_DISABLED_COLOR = 0x333333;
  static constexpr uint32_t RED_BUTTON_FONT_COLOR = 0x972121;
  static constexpr double SMALL_BUTTON_FONT_SIZE = 12;
  static constexpr double LARGE_BUTTON_FONT_SIZE = 24;
  static constexpr bool BUTTON_TEXT_BOLD = false;
  static constexpr const char* COPYRIGHT_FONT_FAMILY = "Liberation Sans";
  static constexpr uint32_t COPYRIGHT_FONT_COLOR = 0xAFAFAE;
  static constexpr double COPYRIGHT_FONT_SIZE = 10;
  static constexpr bool COPYRIGHT_FONT_BOLD = true;

  // Events the facade sends and hears.
  static constexpr const char* MUTE_SOUND = "muteSound";
  static constexpr const char* UNMUTE_SOUND = "unmuteSound";
  static constexpr const char* SOUND_IS_MUTED = "soundIsMuted";
  static constexpr const char* SOUND_IS_NOT_MUTED = "soundIsNotMuted";

  // What the message bar says when an address cannot be opened.
  static constexpr const char* LINK_REFUSED_TEXT = "<b>Sorry!</b> That page could not be opened on this device.";

  using ButtonTexts = std::optional<std::vector<std::string>>;

  // `gameModule` is handed to every hosted screen; `gameRoot` is the game
  // module's own display object, where the message bar lies above every
  // layer; `container` is the layer open screens go onto (the game overlay).
  DovetackAPI(GameModule* gameModule, std::shared_ptr<rt::Container> gameRoot, std::shared_ptr<rt::Container> container,
              double gameWidth, double gameHeight);
  ~DovetackAPI() override;

  // The visible area's left and right edges in design units (the game
  // module's OFFSCREEN_LEFT and OFFSCREEN_RIGHT), read once by each screen
  // while it is built.
  void setVisibleEdges(std::function<double()> left, std::function<double()> right);
  // Throw std::runtime_error while no reader is installed.
  double offscreenLeft() const;
  double offscreenRight() const;

  // --- definitions and screens
  std::shared_ptr<MenuScreenData> defineScreen(const std::string& label, const std::string& classPath,
                                               bool showTitle = false, const std::string& titleText = "",
                                               bool showMute = true, const std::string& mutePosition = "top right",
                                               bool splash = false, bool slim = false, bool promotion = false,
                                               bool noTop = false);
  std::shared_ptr<MenuScreenData> getScreenData(const std::string& label) const;
  // Opens a new screen from the first definition with the label. A label
  // without a definition is logged and opens nothing; so does a screen whose
  // build fails, which is destroyed and never stays in the open list.
  void showScreen(const std::string& label, const rt::Value& params = rt::Value());
  void createScreen(const std::shared_ptr<MenuScreenData>& definition, const rt::Value& params);
  // Destroys and unlists the first open screen with the label.
  void removeScreen(const std::string& label);
  void removeScreen(const MenuScreenData& definition);
  // The first open screen bearing this screen's label (not necessarily it).
  void removeScreen(const MenuScreen& screen);
  bool hasScreen(const std::string& label) const;
  // The first open screen with the label, or null.
  std::shared_ptr<MenuScreen> getScreen(const std::string& label) const;

  void setScreenTitle(const std::string& title, const std::string& label = "all");
  void disableButtons(const std::string& label = "all", const ButtonTexts& buttonTexts = std::nullopt,
                      bool large = true, bool top = true);
  void enableButtons(const std::string& label = "all", const ButtonTexts& buttonTexts = std::nullopt);
  // Disables the screen's buttons and slides its panels off; it stays open.
  void transitionScreenOut(const std::string& label = "all");

  // --- events and sound
  void broadcastEvent(const std::string& type);
  // Listens on the sound manager for "soundIsMuted" and "soundIsNotMuted".
  void initMuteListeners(rt::EventDispatcher& soundSource);
  void getSoundIsMuted(rt::Event& e);
  void getSoundIsNotMuted(rt::Event& e);
  void setSoundMute();
  void setSoundUnmute();

  // --- links and the message bar
  // Opens the address in a new browser window; a refusal is logged and shown
  // in the message bar. The tracking values have no effect.
  void goToLink(const std::string& url, const std::string& trackingName = "",
                const std::string& trackingCategory = "Links");
  // Logs a refused address and shows LINK_REFUSED_TEXT in the message bar.
  void reportRefusedLink(const std::string& url, const std::string& reason);
  // Replaces the shown bar, if any, with a new one; a bar that cannot be
  // built is logged.
  void showMessageBar(const std::string& text, bool html = false);
  void removeMessageBar();
  std::shared_ptr<MessageBar> getMessageBar() const { return messageBar_; }

  // --- the score board (Scoreboard) and save-slot backups (BackupUtility)
  // Opens the score board panel; when one is open it is removed, and a new
  // one opens only to submit a score. The game never calls it.
  void showScoreboard(const std::string& scoreTableName, std::function<void()> closeCallback = nullptr,
                      bool submitScore = false, bool requireName = false, bool showPlace = false,
                      const std::string& playerName = "Anonymous", double playerScore = 0,
                      const rt::Value& playerCustomData = rt::Value());
  // Destroys and forgets the open panel, if any.
  void removeScoreboard();
  bool scoreboardIsOpen() const { return static_cast<bool>(scoreboard_); }
  std::shared_ptr<Scoreboard> getScoreboard() const { return scoreboard_; }
  // Passed on to the backup facility unchanged.
  void saveBackup(const rt::Value& data, const std::string& prefix, const std::string& defaultName = "backup",
                  std::function<void()> onClose = nullptr);
  void loadBackup(int slot, const std::string& prefix, const std::string& directory,
                  std::function<void()> onClose = nullptr);
  void showHelpBackup(bool hasBackups = true);
  BackupUtility& getBackup() { return *backup_; }

  // --- usage metrics: accepted and delivered nowhere
  void trackCustomMetric(const std::string& name, const std::string& category = "", bool unique = false) {}
  void trackLevelMetric(const std::string& name, double level, const std::string& kind = "counter", double value = -1) {
  }
  void trackHeatMap(const std::string& name, const std::string& category, double x, double y) {}
  void trackStartPlay() {}
  void trackStartLevel(int level = 1) {}
  void trackEndLevel() {}
  void trackingForceSend() {}

  // Logs "[Dovetack API]: " + message at debug level.
  void debugTrace(const std::string& message) const;

  GameModule* gameModule = nullptr;
  std::weak_ptr<rt::Container> gameRoot;
  std::shared_ptr<rt::Container> container;
  APIUtility util;
  double gameWidth = 1;
  double gameHeight = 1;
  // Read by each screen when it is built, to choose which mute button shows.
  bool isMuted = false;
  // The outside score service the score board would talk to: off in this
  // game, which has none.
  bool useScoreService = false;
  // Definitions in the order they were made; never shrinks.
  std::vector<std::shared_ptr<MenuScreenData>> screenDataFiles;
  // Open screens in the order they were opened.
  std::vector<std::shared_ptr<MenuScreen>> screenSet;

 private:
  void initAPI();
  // Applies `fn` to the first open screen with the label, or to every open
  // screen for "all".
  void forEachAddressed(const std::string& label, const std::function<void(MenuScreen&)>& fn);
  void unlist(const MenuScreen* screen);

  std::shared_ptr<MessageBar> messageBar_;
  std::shared_ptr<Scoreboard> scoreboard_;
  std::unique_ptr<BackupUtility> backup_;
  rt::ListenerBag muteListeners_;
  std::function<double()> offscreenLeft_, offscreenRight_;
};

}  // namespace slush
