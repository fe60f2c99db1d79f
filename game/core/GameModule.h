// The game module: the root object of the game. It is the display clip at the
// top of the game's display tree (every layer hangs below it, so presses and
// releases anywhere in the game bubble up to it), it is created once at
// start-up and never destroyed while the game runs, and it owns every other
// object: the data tables, the profile, the badge manager, the menu library's
// glue, the sound manager, the objects of a day's shift and the game-owned
// screens. It is handed as the first constructor argument to every screen,
// manager and station.
//
// It fits the 640 by 480 design area to the display (one scaling clip,
// centred horizontally), keeps the display-quality setting, reacts to the
// app going into and coming back from the background, switches screens,
// builds and tears down each day, holds the pause flags and the day-one
// training counter.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "rt/display.h"
#include "rt/events.h"
#include "rt/log.h"
#include "screens/PreRollHost.h"

namespace rt {
class Stage;
class TextField;
}  // namespace rt

namespace slush {

class APIHelper;
class ChallengeManager;
class ClothingData;
class ClothingShopWardrobe;
class CustomerData;
class GameData;
class CupRegistry;
class GameCupHost;
class GameDayCycleHost;
class GameCharacterEditorHost;
class GameMainMenuHost;
class GameParadeHost;
class GameMiniGameHost;
class GameSoundHost;
class GameProfileHost;
class GameShopHost;
class ToppingData;
class UserData;
class WorkerData;
class SoundManager;
class GameControls;
class CustomerManager;
class TicketManager;
class GameHUD;
class OrderScreen;
class ToppingScreen;
class MixScreen;
class BuildScreen;
class TakeOrderScreen;
class GiveOrderScreen;
class SplashScreen;
class IntroScreen;
class StartDayScreen;
class FinishDayScreen;
class UnlockScreen;
class ParadeScreen;
class LobbyEditorScreen;
class MiniGameScreen;

// The game module also carries the pre-roll screens' fields and their show
// and remove operations (PreRollHost); nothing in the game shows them.
class GameModule : public rt::MovieClip, public PreRollHost {
 public:
  // The display-quality entry of the local store and its one key.
  static constexpr const char* QUALITY_ENTRY = "QualitySetting";
  static constexpr const char* QUALITY_KEY = "quality";
  // Frame rates in front and in the background.
  static constexpr double ACTIVE_FRAME_RATE = 30;
  static constexpr double BACKGROUND_FRAME_RATE = 1;
  // The menu screens whose classes the library creates by name.
  static const std::vector<std::string> dependentScreens;

  GameModule();
  ~GameModule() override;
  GameModule(const GameModule&) = delete;
  GameModule& operator=(const GameModule&) = delete;

  // --- start-up -------------------------------------------------------------
  // The whole start-up sequence, in its fixed order; called once by Main.
  void initGame();
  // Stage settings, the scaling clip, the resize and lifecycle handlers.
  void initMobileSettings();
  // The logger's prefix (the shift's frame counter), level ALL, time stamp.
  void setupLogging();
  // The sound manager, the mute relay, the extensions and the title screen.
  void initializeModule();

  // Refits the design area to the display and re-applies the quality.
  void handleResize();
  // Applies a rendering quality and stores it in "QualitySetting".
  void setDefaultStageQuality(const std::string& quality);
  // The app came to the front / went into the background.
  void handleAppActivate();
  void handleAppDeactivate();
  // Asks the runtime to collect what the last removal left behind.
  void runGarbageCollection();
  // The text put before every log line: the shift's frame counter and three
  // blanks, "???   " outside a shift.
  std::string getLoggingPrefix() const;

  // --- game-owned screens ---------------------------------------------------
  void showSplashScreen(bool useIris = true);
  void removeSplashScreen();
  void showIntroScreen();
  void removeIntroScreen();
  void showStartDayScreen();
  void removeStartDayScreen();
  void showFinishDayScreen();
  void removeFinishDayScreen();
  void showUnlockScreen();
  void removeUnlockScreen();
  void showParadeScreen(bool fromButton = false);
  void removeParadeScreen();
  void showLobbyEditorScreen();
  void removeLobbyEditorScreen();
  void showMiniGameScreen(const std::string& forceGame = "");
  void removeMiniGameScreen();

  // --- menu screens, through the library ------------------------------------
  void showStartDayPanel();
  void removeStartDayPanel();
  void showShopScreen();
  void removeShopScreen();
  void showCharacterEditorScreen(int selectedSlot = -1);
  void removeCharacterEditorScreen();
  // Pauses the game and opens the information menu ("help": the lobby help).
  void showMenuScreen(const std::string& useSection = "");
  // Closes it and puts back the pause flag that held when it opened.
  void removeMenuScreen();

  // Advert hooks: this game shows no adverts; nothing calls them.
  void showAd() {}
  void showInterLevelAd() {}
  void showClickAwayAd() {}
  void removeClickAwayAd() {}

  // --- the day --------------------------------------------------------------
  // Builds a day's shift objects, then opens the start-of-day animation
  // (day 1) or the between-days panel.
  void setupGame();
  // Starts the shift: music, main loop, station upgrades, HUD, customers.
  void startGame();
  // Destroys the shift's objects; does nothing outside a day.
  void removeGame();
  // Shows the day's results, which save the day; does nothing while they
  // are open already.
  void startEndOfDay();
  void quitToTitle();

  // --- pause and training -----------------------------------------------------
  // The information menu holds the game, or the app is in the background.
  bool isGamePaused() const { return isPaused || isDeactivated; }
  // Training is on and the current step is one of the given steps.
  bool isTraining(std::initializer_list<int> steps) const;
  template <class... Steps>
  bool isTraining(Steps... steps) const {
    return isTraining({static_cast<int>(steps)...});
  }
  // Advances one step when training is on and the current step is one of
  // the given steps; otherwise does nothing.
  void finishTrainingStep(std::initializer_list<int> steps);
  template <class... Steps>
  void finishTrainingStep(Steps... steps) {
    finishTrainingStep({static_cast<int>(steps)...});
  }
  // One step on: the overlay's next frame, its arrow and place, the timer.
  void nextTrainingStep();
  // The training overlay's per-frame handler: the drag hint.
  void animateTraining();

  // --- layers ---------------------------------------------------------------
  std::shared_ptr<rt::MovieClip> resizerClip;
  std::shared_ptr<rt::MovieClip> gameStage;
  std::shared_ptr<rt::MovieClip> gameOverlay;
  std::shared_ptr<rt::MovieClip> badgeOverlay;
  std::shared_ptr<rt::DisplayObject> borderClip;

  // --- objects that live for the whole run ------------------------------------
  std::shared_ptr<CustomerData> customerData;
  std::shared_ptr<GameData> gameData;
  std::shared_ptr<UserData> userData;
  std::shared_ptr<ClothingData> clothingData;
  std::shared_ptr<WorkerData> workerData;
  std::shared_ptr<ToppingData> toppingData;
  std::shared_ptr<ChallengeManager> challengeManager;
  std::shared_ptr<APIHelper> apiHelper;
  std::shared_ptr<SoundManager> soundManager;

  // --- a day's shift (from setupGame to removeGame) ---------------------------
  std::shared_ptr<GameControls> controls;
  std::shared_ptr<CustomerManager> customerManager;
  std::shared_ptr<TicketManager> ticketManager;
  std::shared_ptr<GameHUD> hud;
  std::shared_ptr<OrderScreen> orderScreen;
  std::shared_ptr<ToppingScreen> toppingScreen;
  std::shared_ptr<MixScreen> mixScreen;
  std::shared_ptr<BuildScreen> buildScreen;
  std::shared_ptr<TakeOrderScreen> takeOrderScreen;
  std::shared_ptr<GiveOrderScreen> giveOrderScreen;
  // The one owner of every cup of the shift (stations keep references).
  std::shared_ptr<CupRegistry> cups;
  // What every cup is made with: the module as a cup sees it.
  GameCupHost& cupHost() { return *cupHost_; }

  // --- game-owned screens (each only while shown) -----------------------------
  std::shared_ptr<SplashScreen> splashScreen;
  std::shared_ptr<IntroScreen> introScreen;
  std::shared_ptr<StartDayScreen> startDayScreen;
  std::shared_ptr<FinishDayScreen> finishDayScreen;
  std::shared_ptr<UnlockScreen> unlockScreen;
  std::shared_ptr<ParadeScreen> paradeScreen;
  std::shared_ptr<LobbyEditorScreen> lobbyEditorScreen;
  std::shared_ptr<MiniGameScreen> miniGameScreen;

  // --- flags and measures -------------------------------------------------------
  bool isPaused = false;
  bool isDeactivated = false;
  bool dayIsOver = false;
  double timePerDay = 9000;
  bool training = false;
  int trainingStep = 1;
  int totalTrainingSteps = 26;
  int trainingTimer = 0;
  bool drinkTraining = false;
  bool isCheatMode = false;
  bool isIOS = false;

  double originalScreenWidth = 640;
  double originalScreenHeight = 480;
  double upscaleAmount = 1.6;
  double appLeftOffset = 0;
  double appTopOffset = 0;  // a portrait window centres the design from top to bottom
  double maxScreenOffset = 136.25;
  double OFFSCREEN_LEFT = 0;
  double OFFSCREEN_RIGHT = 640;
  std::string defaultQuality = "medium";

  // Garbage-collection requests made so far (diagnostics).
  int garbageCollections = 0;

  // The stage this module is shown on (the running stage before it is added).
  rt::Stage* displayStage() const;

  // Keeps a dropped screen or shift object alive until the next frame, so an
  // object that is removed from inside one of its own handlers finishes that
  // handler on a live object. Every remove operation hands its object here.
  void retire(std::shared_ptr<void> object);

  // The module as the day-cycle screens see it.
  GameDayCycleHost& dayCycleHost() { return *dayCycleHost_; }
  // The module as the shop sees it.
  GameShopHost& shopHost() { return *shopHost_; }
  // The module as the worker editor sees it.
  GameCharacterEditorHost& characterEditorHost() { return *characterEditorHost_; }
  GameMainMenuHost& mainMenuHost() { return *mainMenuHost_; }
  // The module as the mini-game show sees it.
  GameMiniGameHost& miniGameHost() { return *miniGameHost_; }
  GameSoundHost& soundHost() { return *soundHost_; }

  // --- the pre-roll screens (PreRollHost) ---------------------------------------
  std::shared_ptr<rt::Container> preRollLayer() override;
  void setFrameRate(double fps) override;
  void showLibraryScreen(const std::string& label) override;
  void trackCustomMetric(const std::string& name, const std::string& category) override;
  void goToLink(const std::string& url, const std::string& trackingName, const std::string& trackingCategory) override;

 private:
  bool wasPaused_ = false;
  bool menuShowing_ = false;
  rt::ListenerBag listeners_;
  // Ticks once a frame, on or off the display, to release retired objects.
  std::shared_ptr<rt::Sprite> heartbeat_;
  std::vector<std::shared_ptr<void>> retired_;
  std::shared_ptr<GameProfileHost> profileHost_;
  std::unique_ptr<GameDayCycleHost> dayCycleHost_;
  std::unique_ptr<GameShopHost> shopHost_;
  std::unique_ptr<GameCharacterEditorHost> characterEditorHost_;
  std::unique_ptr<GameParadeHost> paradeHost_;
  std::unique_ptr<GameMainMenuHost> mainMenuHost_;
  std::unique_ptr<GameMiniGameHost> miniGameHost_;
  std::unique_ptr<GameSoundHost> soundHost_;
  std::shared_ptr<GameCupHost> cupHost_;
  std::shared_ptr<ClothingShopWardrobe> shopWardrobe_;
  bool loggingInstalled_ = false;
  rt::LogSink previousLogSink_;

  // The quality read from the store, or "" when there is none usable.
  std::string readStoredQuality();
  void createDataObjects();
  void registerScreenClasses();
  void releaseRetired();
  // Every open "EndOfDay" screen (a second one stays hidden and empty).
  void removeEndOfDayScreens();
};

}  // namespace slush
