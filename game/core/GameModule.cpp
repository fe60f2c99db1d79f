/*
 * Runs the game from start-up to tear-down. initGame fits the design to the display, installs
 * logging, makes the layers, then the data tables and the menu library, and ends on the splash
 * screen. setupGame builds the objects of a shift, startGame sets them going, and removeGame takes
 * them down again. Some screens are held in a field here, others are opened by label through
 * apiHelper's library. destroyAndRetire takes down what a field holds, and the object then waits
 * in retired_ for the next frame tick. handleResize works out the scale and the visible edges that
 * the training overlay, the customer table and the library read later.
 */
#include "core/GameModule.h"
#include "utils/EdgeAnchors.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <numbers>
#include <optional>

#include "api/DovetackAPI.h"
#include "api/utils/QuadraticEase.h"
#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "core/GameCharacterEditorHost.h"
#include "core/GameCupHost.h"
#include "core/GameDayCycleHost.h"
#include "core/GameMainMenuHost.h"
#include "core/GameMiniGameHost.h"
#include "core/GameParadeHost.h"
#include "core/GameProfileHost.h"
#include "core/GameShopHost.h"
#include "core/GameSoundHost.h"
#include "data/ClothingData.h"
#include "data/ClothingShopWardrobe.h"
#include "data/CustomerData.h"
#include "data/GameData.h"
#include "data/ToppingData.h"
#include "data/UserData.h"
#include "data/WorkerData.h"
#include "events/GameControls.h"
#include "managers/ChallengeManager.h"
#include "managers/CustomerManager.h"
#include "managers/SoundManager.h"
#include "managers/TicketManager.h"
#include "models/Cup.h"
#include "models/CupRegistry.h"
#include "rt/app.h"
#include "rt/library.h"
#include "rt/stage.h"
#include "rt/storage.h"
#include "screens/BuildScreen.h"
#include "screens/CharacterEditorScreen.h"
#include "screens/EndOfDayScreen.h"
#include "screens/FinishDayScreen.h"
#include "screens/GameHUD.h"
#include "screens/GiveOrderScreen.h"
#include "screens/IntroScreen.h"
#include "screens/LobbyEditorScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/MiniGameScreen.h"
#include "screens/MixScreen.h"
#include "screens/OrderScreen.h"
#include "screens/ParadeScreen.h"
#include "screens/ShopScreen.h"
#include "screens/SlotSelectScreen.h"
#include "screens/SplashScreen.h"
#include "screens/StartDayPanel.h"
#include "screens/StartDayScreen.h"
#include "screens/TakeOrderScreen.h"
#include "screens/ToppingScreen.h"
#include "screens/UnlockScreen.h"
#include "utils/APIHelper.h"

namespace slush {

const std::vector<std::string> GameModule::dependentScreens = {
    "SlotSelectScreen", "EndOfDayScreen", "StartDayPanel", "ShopScreen", "MainMenuScreen", "CharacterEditorScreen"};

namespace {

// The test ignores case, so "High" passes, while an empty text or another word fails. The caller
// gets only a yes or no, and readStoredQuality hands the text on in the case it was stored in.
bool isQualityName(const std::string& text) {
  const std::string q = StringUtility::toLowerCase(text);
  return q == "low" || q == "medium" || q == "high";
}

// Destroys an object that has destroy() and hands it to the module to be
// released on the next frame.
template <class T>
void destroyAndRetire(GameModule& game, std::shared_ptr<T>& object) {
  // An empty field is accepted, so a remove operation can be called at any time and a second call
  // does nothing.
  if (!object) return;
  // The field is emptied before destroy() runs. If destroy() leads back into the module, the field
  // already reads as closed and the object cannot be destroyed twice.
  std::shared_ptr<T> held = std::move(object);
  object.reset();
  held->destroy();
  game.retire(std::move(held));
}

}  // namespace

// The hosts keep the module apart from what the screens see of it. They are made here, before
// initGame, because the sound manager, the profile-free screens and the cups are all built on a
// host reference later.
GameModule::GameModule()
    : dayCycleHost_(std::make_unique<GameDayCycleHost>(*this)),
      shopHost_(std::make_unique<GameShopHost>(*this)),
      characterEditorHost_(std::make_unique<GameCharacterEditorHost>(*this)),
      paradeHost_(std::make_unique<GameParadeHost>(*this)),
      mainMenuHost_(std::make_unique<GameMainMenuHost>(*this)),
      miniGameHost_(std::make_unique<GameMiniGameHost>(*this)),
      soundHost_(std::make_unique<GameSoundHost>(*this)) {
  cupHost_ = std::make_shared<GameCupHost>(*this);
  heartbeat_ = std::make_shared<rt::Sprite>();
  // The heartbeat does not hang in the display tree, so retired objects are released whether or
  // not the module itself is shown.
  listeners_ += heartbeat_->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { releaseRetired(); });
}

GameModule::~GameModule() {
  // Listeners go first, so no frame tick, resize or app event can reach a module that is half
  // taken down.
  listeners_.removeAll();
  // The game module has no teardown while the game runs; when it goes (the
  // end of a test, the end of the program) it takes everything down in the
  // reverse order of start-up.
  try {
    // An exception leaving a destructor would end the program, so it is caught and logged. A throw
    // skips the remaining removals in this block, but the releases below still run.
    removeSponsorLogoScreen();
    removeDovetackLogoScreen();
    loadingScreen.reset();
    removeSplashScreen();
    removeIntroScreen();
    removeStartDayScreen();
    removeFinishDayScreen();
    removeUnlockScreen();
    removeParadeScreen();
    removeLobbyEditorScreen();
    removeMiniGameScreen();
    removeGame();
  } catch (const std::exception& e) {
    Tracer::error("Error taking the game down: ", e.what());
  }
  // The heartbeat no longer ticks, so the retired objects are released by hand, while the sound
  // manager and the data tables still exist for their destructors.
  releaseRetired();
  soundManager.reset();
  apiHelper.reset();
  challengeManager.reset();
  toppingData.reset();
  userData.reset();
  // The wardrobe was built on references to the clothing and worker tables, so it goes before
  // both.
  shopWardrobe_.reset();
  workerData.reset();
  clothingData.reset();
  gameData.reset();
  customerData.reset();
  // The profile and the challenge manager were built on a reference to this host, so it outlives
  // them.
  profileHost_.reset();
  // The logger's callbacks capture this module and must not stay behind it. The flag is false when
  // start-up never reached setupLogging, and then there is nothing to put back.
  if (loggingInstalled_) {
    Tracer::setPrefixFunction(nullptr);
    Tracer::setFrameCounter(nullptr);
    rt::setLogSink(previousLogSink_);
  }
}

// Falls back to the running stage while the module is not yet added to one. The result can still
// be null, so callers test it.
rt::Stage* GameModule::displayStage() const {
  if (rt::Stage* s = stage()) return s;
  return rt::Stage::current();
}

// A shared_ptr<void> keeps the deleter of the original type, so screens, managers and cups can
// wait in one list and still be destroyed correctly. Null is dropped.
void GameModule::retire(std::shared_ptr<void> object) {
  if (object) retired_.push_back(std::move(object));
}

void GameModule::releaseRetired() {
  std::vector<std::shared_ptr<void>> dropping;
  // The list is swapped out before anything is released. A destructor that calls retire() then
  // adds to the fresh list, not to the one being emptied, and that object waits for the next
  // frame.
  dropping.swap(retired_);
}

// --- start-up -----------------------------------------------------------------

void GameModule::initGame() {
  // Must come first: it creates resizerClip, to which the layers below are added.
  initMobileSettings();
  setupLogging();

  for (auto* layer : {&gameStage, &gameOverlay, &badgeOverlay}) {
    *layer = std::make_shared<rt::MovieClip>();
    (*layer)->setMouseEnabled(false);
    // The layers are added from back to front: the game, its overlay, the badges, and last the
    // border.
    resizerClip->addChild(*layer);
  }
  gameStage->setName("gameStage");
  gameOverlay->setName("gameOverlay");
  badgeOverlay->setName("badgeOverlay");
  borderClip = rt::Library::global()->create("border_overlay");
  resizerClip->addChild(borderClip);

  // Needs the layers, since gameOverlay is handed to the API helper. initializeModule in turn
  // needs that helper.
  createDataObjects();
  initializeModule();
}

void GameModule::initMobileSettings() {
  rt::Stage* st = displayStage();
  // Without a stage the scaling clip is still made, but no handlers are installed and the default
  // measures stay in force.
  if (st) {
    st->setAlign("TL");
    st->setScaleMode("noScale");
    st->setOrientation("landscape");
  }
  // Made before the first handleResize, which can only scale and place a clip that exists.
  resizerClip = std::make_shared<rt::MovieClip>();
  resizerClip->setName("resizerClip");
  resizerClip->setMouseEnabled(false);
  addChild(resizerClip);
  if (st) {
    listeners_ += st->listen(rt::EventType::RESIZE, [this](rt::Event&) { handleResize(); });
    // The first fit is made by hand, because a RESIZE event reports only later changes.
    handleResize();
    listeners_ += st->listen(rt::EventType::ACTIVATE, [this](rt::Event&) { handleAppActivate(); });
    listeners_ += st->listen(rt::EventType::DEACTIVATE, [this](rt::Event&) { handleAppDeactivate(); });
  }
}

void GameModule::setupLogging() {
  // The counter is looked up through controls at each call, so it follows the shift: a new day's
  // timer is picked up by itself, and outside a shift there is no value.
  Tracer::setFrameCounter([this]() -> std::optional<std::int64_t> {
    if (controls) return controls->gameplayTimer;
    return std::nullopt;
  });
  Tracer::setPrefixFunction([this] { return getLoggingPrefix(); });
  Tracer::setLevel(Tracer::ALL, true);
  // The sink is swapped only once. A second swap would save the tracer's own sink as the previous
  // one, and the destructor would then restore the wrong sink.
  if (!loggingInstalled_) previousLogSink_ = Tracer::installRuntimeLogSink();
  loggingInstalled_ = true;
}

void GameModule::createDataObjects() {
  // Comes first because userData and challengeManager take a reference to it in their
  // constructors.
  profileHost_ = std::make_shared<GameProfileHost>(*this);
  customerData = std::make_shared<CustomerData>(this);
  gameData = std::make_shared<GameData>();
  userData = std::make_shared<UserData>(*profileHost_);
  clothingData = std::make_shared<ClothingData>();
  workerData = std::make_shared<WorkerData>();
  toppingData = std::make_shared<ToppingData>(this);
  challengeManager = std::make_shared<ChallengeManager>(*profileHost_);

  // The tables created before the profile and the look learn of them now.
  customerData->setProfile(userData.get());
  // A source function rather than a value, since workerData does not exist yet when customerData
  // is made and the gender may change later.
  customerData->setWorkerGenderSource([this]() -> std::optional<std::string> {
    if (workerData) return workerData->gender;
    return std::nullopt;
  });
  // Read on demand for the same reason: handleResize changes the scale while the table lives on.
  customerData->setDisplayScaleSource([this] { return upscaleAmount; });
  gameData->setProfile(userData.get());
  clothingData->setProfile(userData.get());
  // Both tables are dereferenced here, so they must have been created above.
  shopWardrobe_ = std::make_shared<ClothingShopWardrobe>(*clothingData, *workerData);
  gameData->setWardrobe(shopWardrobe_.get());

  registerScreenClasses();
  apiHelper = std::make_shared<APIHelper>(this, selfAs<rt::Container>(), gameOverlay);
  apiHelper->initAPI();
  // The edges are passed as functions, so the library sees the values of the latest resize.
  apiHelper->api->setVisibleEdges([this] { return OFFSCREEN_LEFT; }, [this] { return OFFSCREEN_RIGHT; });
  apiHelper->badgeStats.count = [this] {
    return challengeManager ? static_cast<int>(challengeManager->badges.size()) : 0;
  };
  apiHelper->badgeStats.owned = [this](int i) { return userData && userData->hasBadge(i); };
  apiHelper->badgeStats.progressPercent = [this](int i) {
    // at() throws for an index outside the badge list. A negative index also throws, as the cast
    // turns it into a very large number.
    return challengeManager ? challengeManager->badges.at(static_cast<size_t>(i)).getProgressPercent() : 0.0;
  };
  // The promotion icons ask whether the app is in front and play their sounds.
  apiHelper->promoHooks.isAppActive = [this] { return !isDeactivated; };
  apiHelper->promoHooks.playSound = [this](const std::string& name) {
    if (soundManager) soundManager->playSound(name);
  };
}

// Each factory gets the module and picks out the one host interface its screen works with, so the
// library can create these screens by name without knowing the hosts.
void GameModule::registerScreenClasses() {
  SlotSelectScreen::registerHostedClass();
  EndOfDayScreen::registerHostedClass([](GameModule* game) -> EndOfDayHost& { return game->dayCycleHost(); });
  StartDayPanel::registerHostedClass([](GameModule* game) -> StartDayPanelHost& { return game->dayCycleHost(); });
  ShopScreen::registerHostedClass([](GameModule* game) -> ShopHost& { return game->shopHost(); });
  CharacterEditorScreen::registerHostedClass(
      [](GameModule* game) -> CharacterEditorHost& { return game->characterEditorHost(); });
  MainMenuScreen::registerHostedClass([](GameModule* game) -> MainMenuHost& { return game->mainMenuHost(); });
}

void GameModule::initializeModule() {
  if (rt::Stage* st = displayStage()) st->setStageFocusRect(false);
  // Made before the mute listeners, which are given a reference to it.
  soundManager = std::make_shared<SoundManager>(soundHost_.get());
  apiHelper->initMuteListeners(*soundManager);
  apiHelper->initExtensions();
  showSplashScreen(false);
}

// --- display fitting and quality ------------------------------------------------

void GameModule::handleResize() {
  rt::Stage* st = displayStage();
  if (!st) return;
  const double w = st->stageWidth();
  const double h = st->stageHeight();
  // A display of no size (a window folded away) keeps the last good fit.
  if (!(w > 0) || !(h > 0)) {
    // The test is written as !(w > 0) so that NaN is refused as well. Leaving here also keeps
    // upscaleAmount above zero, which matters because the edges below are divided by it.
    Tracer::warn("Ignoring a display of ", w, " by ", h, "; keeping the last fit.");
    return;
  }

  // The design's height fills the window; a window narrower than 5:4 is
  // fitted to the band every control lies in (20 to 620), and a portrait
  // window shows the whole design width, centred from top to bottom.
  constexpr double kControlBand = 600;
  // A 960 by 640 window gives min(640/480, 960/600) = 1.333. An 800 by 700 one is narrower than
  // 5:4 and gives min(1.458, 1.333) = 1.333. A 480 by 800 portrait window gives 480/640 = 0.75.
  if (h > w)
    upscaleAmount = w / originalScreenWidth;
  else
    upscaleAmount = std::min(h / originalScreenHeight, w / kControlBand);
  // Rounds to the nearest whole pixel. 960 by 640 gives (960 - 853.3) / 2 = 53.3, so 53. The
  // offset is negative when the design is wider than the window: 800 by 700 gives -27, which cuts
  // off both sides.
  appLeftOffset = std::floor((w - originalScreenWidth * upscaleAmount) / 2 + 0.5);
  appTopOffset = std::max(0.0, std::floor((h - originalScreenHeight * upscaleAmount) / 2 + 0.5));
  // Whole design units are reached exactly despite rounding in the division.
  constexpr double kEpsilon = 1e-9;
  // The visible edges in design units, rounded outwards so they cover the whole window. An offset
  // of 53 at scale 1.333 is 39.75 units, giving -40 and 680. An offset of -27 gives 20 and 620,
  // the control band. Without the epsilon, a quotient a hair beyond -40 would become -41.
  OFFSCREEN_LEFT = std::floor(-appLeftOffset / upscaleAmount + kEpsilon) + 0.0;
  OFFSCREEN_RIGHT = std::ceil(originalScreenWidth + appLeftOffset / upscaleAmount - kEpsilon) + 0.0;
  // Very wide windows are capped on both sides alike. At 1000 by 400 the left edge would be -280;
  // with the cap of 136.25 the edges become -137 and 777.
  if (OFFSCREEN_LEFT < -maxScreenOffset) {
    OFFSCREEN_LEFT = std::floor(-maxScreenOffset);
    OFFSCREEN_RIGHT = std::ceil(originalScreenWidth + maxScreenOffset);
  }
  if (resizerClip) {
    resizerClip->setScaleX(upscaleAmount);
    resizerClip->setScaleY(upscaleAmount);
    resizerClip->setX(appLeftOffset);
    resizerClip->setY(appTopOffset);
  }
  // What the open screens placed against the edges moves to the new ones.
  EdgeAnchors::instance().apply(OFFSCREEN_LEFT, OFFSCREEN_RIGHT);

  // Read again on every resize, so a usable stored setting wins over the choice by size.
  const std::string stored = readStoredQuality();
  if (!stored.empty()) {
    Tracer::debug("Setting stage quality from settings: " + stored);
    defaultQuality = stored;
    st->setQuality(stored);
  } else {
    const double longSide = std::max(w, h), shortSide = std::min(w, h);
    // Long and short side are compared, so turning the window makes no difference. 1024 by 600
    // gets "low"; 1024 by 768 and 1280 by 720 get "medium".
    const std::string chosen = (longSide <= 1024 && shortSide < 768) ? "low" : "medium";
    st->setQuality(chosen);
    defaultQuality = chosen;
    // Stores the name the stage reports back, not the one asked for. As long as it reads back as a
    // valid name, later resizes take the branch above and no longer choose by size.
    setDefaultStageQuality(st->quality());
  }

  st->setProjectionCenter({440, 320});
}

// Every failure ends in "": no entry, an empty text, an unknown name or a store that throws. The
// caller then falls back to the choice by screen size.
std::string GameModule::readStoredQuality() {
  try {
    auto entry = rt::LocalStore::instance().open(QUALITY_ENTRY);
    // The reference points into the entry's data, so the entry is held in a local for as long as
    // the value is used.
    const rt::Value& value = entry->data.get(QUALITY_KEY);
    if (value.isNullish()) return "";
    const std::string text = value.isString() ? value.getString() : value.asString();
    if (text.empty()) return "";
    if (!isQualityName(text)) {
      Tracer::warn("Ignoring the stored stage quality \"" + text + "\"; using the default for this screen.");
      return "";
    }
    return text;
  } catch (const std::exception& e) {
    Tracer::error(std::string("Error setting stage quality: ") + e.what());
    return "";
  }
}

void GameModule::setDefaultStageQuality(const std::string& quality) {
  Tracer::debug("Set Default Stage Quality: " + quality);
  defaultQuality = quality;
  // Applied before saving, so the new quality holds for this run even if the store cannot be
  // written.
  if (rt::Stage* st = displayStage()) st->setQuality(quality);
  try {
    auto entry = rt::LocalStore::instance().open(QUALITY_ENTRY);
    entry->data.set(QUALITY_KEY, quality);
    entry->flush();
  } catch (const std::exception& e) {
    Tracer::error(std::string("Error saving quality: ") + e.what());
  }
}

// --- the app in front and in the background -------------------------------------

void GameModule::handleAppDeactivate() {
  // Kept apart from isPaused, so going into the background pauses the game without disturbing the
  // flag that the menu saves and restores.
  isDeactivated = true;
  rt::Stage* st = displayStage();
  if (st) st->setFrameRate(BACKGROUND_FRAME_RATE);
  // A muted game leaves the mixer alone here and on return, so coming back to the front cannot
  // undo the mute.
  if (soundManager && !soundManager->isMute) rt::SoundMixer::instance().setMasterVolume(0);
  // Switches to a different level for the time in the background: "high" goes to "low", "low" and
  // "medium" go to "high". defaultQuality is left untouched, and handleAppActivate sets the stage
  // back from it.
  if (st) st->setQuality(StringUtility::toLowerCase(st->quality()) == "high" ? "low" : "high");
}

void GameModule::handleAppActivate() {
  isDeactivated = false;
  rt::Stage* st = displayStage();
  if (st) st->setFrameRate(ACTIVE_FRAME_RATE);
  if (soundManager && !soundManager->isMute) rt::SoundMixer::instance().setMasterVolume(1);
  if (st) st->setQuality(defaultQuality);
}

void GameModule::runGarbageCollection() {
  // Counts requests, including those made when no application is running.
  ++garbageCollections;
  if (rt::Application* app = rt::Application::current()) {
    app->requestGC();
    app->requestGC();
  }
}

std::string GameModule::getLoggingPrefix() const {
  try {
    if (controls) return std::to_string(controls->gameplayTimer) + "   ";
    return "???   ";
  } catch (...) {
    // This runs while a log line is being written, so a failure becomes a marker text instead of
    // an exception in whatever code was logging.
    return "err   ";
  }
}

// --- game-owned screens -----------------------------------------------------------

void GameModule::showSplashScreen(bool useIris) {
  removeEndOfDayScreens();
  removeMenuScreen();
  // Must follow removeMenuScreen, which may put back a saved pause flag of true. The title screen
  // starts with both flags clear.
  isPaused = false;
  wasPaused_ = false;
  // A splash screen that is open already stays, and useIris then has no effect.
  if (!splashScreen) splashScreen = std::make_shared<SplashScreen>(this, useIris);
}

void GameModule::removeSplashScreen() {
  destroyAndRetire(*this, splashScreen);
}

void GameModule::showIntroScreen() {
  if (!introScreen) introScreen = std::make_shared<IntroScreen>(this);
}

void GameModule::removeIntroScreen() {
  destroyAndRetire(*this, introScreen);
}

void GameModule::showStartDayScreen() {
  // An open screen is replaced, not kept, so each call starts a new one. The intro, unlock and
  // parade screens do the opposite and keep the open one.
  destroyAndRetire(*this, startDayScreen);
  startDayScreen = std::make_shared<StartDayScreen>(*dayCycleHost_);
}

void GameModule::removeStartDayScreen() {
  destroyAndRetire(*this, startDayScreen);
  if (controls) controls->resetKeyFocus();
  runGarbageCollection();
}

void GameModule::showFinishDayScreen() {
  destroyAndRetire(*this, finishDayScreen);
  finishDayScreen = std::make_shared<FinishDayScreen>(*dayCycleHost_);
}

void GameModule::removeFinishDayScreen() {
  destroyAndRetire(*this, finishDayScreen);
}

void GameModule::showUnlockScreen() {
  if (!unlockScreen) unlockScreen = std::make_shared<UnlockScreen>(*dayCycleHost_);
}

void GameModule::removeUnlockScreen() {
  destroyAndRetire(*this, unlockScreen);
}

void GameModule::showParadeScreen(bool fromButton) {
  if (!paradeScreen) paradeScreen = std::make_shared<ParadeScreen>(*paradeHost_, fromButton);
}

void GameModule::removeParadeScreen() {
  destroyAndRetire(*this, paradeScreen);
}

void GameModule::showLobbyEditorScreen() {
  if (!lobbyEditorScreen) lobbyEditorScreen = std::make_shared<LobbyEditorScreen>(this);
}

void GameModule::removeLobbyEditorScreen() {
  destroyAndRetire(*this, lobbyEditorScreen);
  runGarbageCollection();
}

void GameModule::showMiniGameScreen(const std::string& forceGame) {
  // Tested before anything is removed, so a repeated request cannot tear down the day or the
  // results.
  if (miniGameScreen) return;
  removeGame();
  removeEndOfDayScreens();
  miniGameScreen = std::make_shared<MiniGameScreen>(*miniGameHost_, forceGame);
}

void GameModule::removeMiniGameScreen() {
  destroyAndRetire(*this, miniGameScreen);
}

// --- menu screens -------------------------------------------------------------------

void GameModule::showStartDayPanel() {
  rt::Value params = rt::Value::object();
  const bool played = userData && userData->playedALevel;
  const double day = userData ? userData->currentDay : 1;
  // The parameters depend on the day and on whether a level was played. Played and day 5: showAd
  // is true and showClickaway is absent. Played and day 2: showAd is false and showClickaway is
  // true. Nothing played: showAd is false and nothing else is set.
  params.set("showAd", played && day > 3);
  if (played && day <= 3) params.set("showClickaway", true);
  apiHelper->api->showScreen("StartDayPanel", params);
}

void GameModule::removeStartDayPanel() {
  apiHelper->api->removeScreen("StartDayPanel");
}

void GameModule::showShopScreen() {
  Tracer::debug("Show Shop Screen!");
  apiHelper->api->showScreen("ShopScreen");
}

void GameModule::removeShopScreen() {
  apiHelper->api->removeScreen("ShopScreen");
  runGarbageCollection();
}

void GameModule::showCharacterEditorScreen(int selectedSlot) {
  // The library knows this screen by the label "CharacterEditor", without the "Screen" of the
  // class name. Opening and removing must use the same label.
  apiHelper->api->showScreen("CharacterEditor",
                             rt::Value::object({{"selectedSlot", selectedSlot}, {"firsttime", true}}));
}

void GameModule::removeCharacterEditorScreen() {
  apiHelper->api->removeScreen("CharacterEditor");
}

void GameModule::showMenuScreen(const std::string& useSection) {
  // A menu that is open already is left alone, so a second request cannot
  // overwrite the remembered pause flag.
  apiHelper->showInfoMenu(useSection, [this] {
    wasPaused_ = isPaused;
    isPaused = true;
    // Marks that wasPaused_ holds a saved value, which removeMenuScreen may restore.
    menuShowing_ = true;
  });
}

void GameModule::removeMenuScreen() {
  // Callers also use this with no menu open, and then isPaused must stay as it is. Clearing
  // menuShowing_ afterwards keeps a second call from restoring an old value.
  if (menuShowing_) isPaused = wasPaused_;
  menuShowing_ = false;
  if (apiHelper && apiHelper->api) apiHelper->removeInfoMenu();
}

// --- the day ----------------------------------------------------------------------

void GameModule::setupGame() {
  removeEndOfDayScreens();
  removeMiniGameScreen();
  // A day still standing (set up twice without an end) is taken down first
  // rather than left behind on the layers.
  removeGame();

  const double day = userData ? userData->currentDay : 1;
  if (day == 1) {
    training = true;
    trainingStep = 1;
  } else {
    // trainingStep keeps its old value here, which does no harm because isTraining tests the flag
    // first.
    training = false;
  }

  // The constructors below receive this module and can reach through it only what already exists,
  // so the order of these lines matters.
  controls = std::make_shared<GameControls>(this);
  // The registry gets a way to retire cups, so a cup dropped inside one of its own handlers lives
  // until the next frame.
  cups = std::make_shared<CupRegistry>([this](std::shared_ptr<void> cup) { retire(std::move(cup)); });
  customerManager = std::make_shared<CustomerManager>(this);
  ticketManager = std::make_shared<TicketManager>(this);
  if (gameData) gameData->setupPlaceableBitmaps();
  hud = std::make_shared<GameHUD>(this);
  orderScreen = std::make_shared<OrderScreen>(this);
  toppingScreen = std::make_shared<ToppingScreen>(this);
  mixScreen = std::make_shared<MixScreen>(this);
  buildScreen = std::make_shared<BuildScreen>(this);
  takeOrderScreen = std::make_shared<TakeOrderScreen>(this);
  giveOrderScreen = std::make_shared<GiveOrderScreen>(this);
  if (customerData) customerData->generateCustomerBitmap();

  if (day > 1)
    showStartDayPanel();
  else
    showStartDayScreen();
}

void GameModule::startGame() {
  dayIsOver = false;
  if (soundManager) soundManager->restoreSoundAfterAd();
  // The null checks let the shift start with whatever setupGame managed to build.
  if (controls) controls->setupGameCycle();
  if (toppingScreen) toppingScreen->initStationUpgrades();
  if (mixScreen) mixScreen->initStationUpgrades();
  if (buildScreen) buildScreen->initStationUpgrades();
  if (orderScreen) orderScreen->initStationUpgrades();
  if (takeOrderScreen) takeOrderScreen->initStationUpgrades();
  if (giveOrderScreen) giveOrderScreen->initStationUpgrades();
  if (hud) hud->startHUD();
  // Customers come last, when the upgrades are applied at every station and the HUD is running.
  if (customerManager) customerManager->startSpawningCustomers();
}

void GameModule::removeGame() {
  // Each object is checked on its own: a day whose set-up stopped half way
  // is removed as far as it was built.
  const bool anyShiftObject = controls || customerManager || ticketManager || hud || orderScreen || toppingScreen ||
                              mixScreen || buildScreen || takeOrderScreen || giveOrderScreen || cups;
  // Leaves early when no day stands. Several callers remove the game as a precaution, and this
  // spares them a collection request.
  if (!anyShiftObject) return;
  destroyAndRetire(*this, controls);
  destroyAndRetire(*this, customerManager);
  destroyAndRetire(*this, ticketManager);
  destroyAndRetire(*this, hud);
  destroyAndRetire(*this, orderScreen);
  destroyAndRetire(*this, toppingScreen);
  destroyAndRetire(*this, mixScreen);
  destroyAndRetire(*this, buildScreen);
  destroyAndRetire(*this, takeOrderScreen);
  destroyAndRetire(*this, giveOrderScreen);
  // Cups the stations did not hold (one in a customer's hands) go last.
  if (cups) {
    // The field is emptied before the cups are destroyed, as in destroyAndRetire, so code reached
    // from a cup's teardown finds no registry.
    std::shared_ptr<CupRegistry> held = std::move(cups);
    cups.reset();
    held->destroyAll();
    retire(std::move(held));
  }
  runGarbageCollection();
}

void GameModule::startEndOfDay() {
  // A day closes once: its results, open already, have saved it.
  if (apiHelper->api->hasScreen("EndOfDay")) {
    Tracer::warn("The day is closed already; its results stay as they are.");
    return;
  }
  // The shift is taken down before the results open, so they must draw on the lasting data, not on
  // the stations or managers.
  removeGame();
  apiHelper->api->showScreen("EndOfDay");
}

void GameModule::removeEndOfDayScreens() {
  if (!apiHelper || !apiHelper->api) return;
  DovetackAPI& library = *apiHelper->api;
  // The number of open screens limits the loop, so it ends even if a removal leaves its screen in
  // place. With three screens open, two of them "EndOfDay", it removes two and stops at the
  // hasScreen test.
  for (size_t n = library.screenSet.size(); n > 0 && library.hasScreen("EndOfDay"); --n)
    library.removeScreen("EndOfDay");
}

void GameModule::quitToTitle() {
  removeShopScreen();
  removeStartDayPanel();
  removeMenuScreen();
  removeGame();
  // Also closes any day results, and clears the pause flags after the menu has restored its own.
  showSplashScreen(true);
}

// --- training -----------------------------------------------------------------------

bool GameModule::isTraining(std::initializer_list<int> steps) const {
  if (!training) return false;
  return std::find(steps.begin(), steps.end(), trainingStep) != steps.end();
}

void GameModule::finishTrainingStep(std::initializer_list<int> steps) {
  // With step 4 current, finishing {4} twice moves on once. Finishing {4, 5} twice moves on two
  // steps, since 5 is in the list as well.
  if (isTraining(steps)) nextTrainingStep();
}

void GameModule::nextTrainingStep() {
  // The step goes up without a look at the training flag; finishTrainingStep is the guarded way
  // in.
  ++trainingStep;
  std::shared_ptr<rt::MovieClip> overlay = hud ? hud->trainingClip : nullptr;
  try {
    // Each overlay change has its own try block, so a failure in one does not stop the others or
    // the step count.
    if (overlay) overlay->nextFrame();
  } catch (const std::exception&) {
  }
  try {
    if (hud) hud->showTrainingWarning("hidden");
  } catch (const std::exception&) {
  }
  try {
    // Keeps the arrow's distance from the right edge. An arrow at 600 is 40 from the design's
    // edge, so with OFFSCREEN_RIGHT at 680 it moves to 640.
    if (overlay)
      if (auto arrow = overlay->findChild("arrow")) arrow->setX(OFFSCREEN_RIGHT - (originalScreenWidth - arrow->x()));
  } catch (const std::exception& e) {
    Tracer::error(std::string("Error adjusting arrow for resolution: ") + e.what());
  }
  if (overlay) overlay->setX(trainingStep == 2 ? OFFSCREEN_LEFT : 0);
  // Starts the drag hint of the new step from its first frame.
  trainingTimer = 0;
  // With 26 steps, training ends when the counter reaches 27.
  if (trainingStep > totalTrainingSteps) {
    Tracer::info("Training Complete!");
    training = false;
  }
}

void GameModule::animateTraining() {
  try {
    std::shared_ptr<rt::MovieClip> overlay = hud ? hud->trainingClip : nullptr;
    std::shared_ptr<rt::Container> dragger = overlay ? overlay->findChildAs<rt::Container>("dragger") : nullptr;
    if (dragger) {
      const int t = trainingTimer;
      // Turns a stored x into a place on this display. With edges of -40 and 680, an x of 100
      // becomes 60 for "left", 580 for "right", and stays 100 for any other style.
      auto effectiveX = [&](const char* xKey, const char* styleKey) {
        const double x = dragger->prop(xKey).asNumber();
        const rt::Value& style = dragger->prop(styleKey);
        const std::string s = style.isString() ? style.getString() : "";
        if (s == "left") return x + OFFSCREEN_LEFT;
        if (s == "right") return OFFSCREEN_RIGHT - x;
        return x;
      };
      const double startX = effectiveX("startX", "startOffsetStyle");
      const double endX = effectiveX("endX", "endOffsetStyle");
      const double startY = dragger->prop("startY").asNumber();
      const double endY = dragger->prop("endY").asNumber();
      auto mouseicon = dragger->childAs<rt::MovieClip>("mouseicon");
      auto pulse = dragger->childAs<rt::MovieClip>("pulse");
      auto arrow = dragger->childAs<rt::MovieClip>("arrow");

      // One pass of the hint: place everything, press at frame 5, start the arrow at 30, drag from
      // 47 to 87, release at 97 and begin again at 112.
      if (t < 5) {
        mouseicon->setPosition(startX, startY);
        pulse->setPosition(startX, startY);
        arrow->setPosition(endX, endY);
        const double dx = endX - startX, dy = endY - startY;
        // The arrow has its normal length at a distance of 250. Drags of 500 or more stop at
        // double length.
        arrow->setScaleX(std::min(2.0, std::hypot(dx, dy) / 250));
        // atan2 gives radians and the display wants degrees: a drag straight down (dx 0, dy 100)
        // gives 90.
        arrow->setRotation(std::atan2(dy, dx) * 180 / std::numbers::pi);
        mouseicon->gotoAndStop(1);
        pulse->gotoAndStop(1);
        arrow->gotoAndStop(1);
      } else if (t == 5) {
        mouseicon->gotoAndStop(2);
        pulse->gotoAndPlay("pulse");
      } else if (t == 30) {
        arrow->gotoAndPlay(2);
      } else if (t >= 47 && t <= 87) {
        // The icon is at the start at frame 47 and reaches the end 40 frames later, at 87, slowing
        // down on the way.
        mouseicon->setX(QuadraticEase::easeOut(t - 47, startX, endX - startX, 40));
        mouseicon->setY(QuadraticEase::easeOut(t - 47, startY, endY - startY, 40));
      } else if (t == 97) {
        mouseicon->gotoAndStop(3);
      } else if (t >= 112) {
        // The increment below makes this 1, so later passes begin at frame 1. Placement covers
        // every frame under 5 and still takes place.
        trainingTimer = 0;
      }
    }
    // Counts even without a dragger in the overlay. An exception skips it, so the same frame is
    // tried again at the next call.
    ++trainingTimer;
  } catch (const std::exception&) {
    Tracer::error("Error animating training!");
  }
}

// --- the pre-roll screens ------------------------------------------------------

std::shared_ptr<rt::Container> GameModule::preRollLayer() {
  // shared_from_this requires that a shared_ptr already owns the module; otherwise it throws
  // std::bad_weak_ptr. This cannot be called from the constructor.
  return std::static_pointer_cast<rt::Container>(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
}

void GameModule::setFrameRate(double fps) {
  if (rt::Stage* st = displayStage()) st->setFrameRate(fps);
}

void GameModule::showLibraryScreen(const std::string& label) {
  // Before the library exists the request is dropped without a message, as in the two methods
  // below.
  if (apiHelper && apiHelper->api) apiHelper->api->showScreen(label);
}

void GameModule::trackCustomMetric(const std::string& name, const std::string& category) {
  if (apiHelper && apiHelper->api) apiHelper->api->trackCustomMetric(name, category);
}

void GameModule::goToLink(const std::string& url, const std::string& trackingName,
                          const std::string& trackingCategory) {
  if (apiHelper && apiHelper->api) apiHelper->api->goToLink(url, trackingName, trackingCategory);
}

}  // namespace slush
