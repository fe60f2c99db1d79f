/*
 * Looks up screen definitions by label, builds menu screens from them and drives the open ones,
 * and hands sound, link, score board and backup requests to the objects that carry them out. A
 * label has to be defined before showScreen can open it; the call then runs through createScreen
 * into MenuScreen::setupScreen, and the open list holds the screen until it is removed or the
 * facade dies. Operations addressed by label share forEachAddressed. Standard exceptions from
 * building a screen, opening a link or building the message bar are caught and logged here, so the
 * caller has to look at the resulting state to notice them.
 */
#include "api/DovetackAPI.h"

#include <algorithm>
#include <stdexcept>

#include "api/assets/MenuScreen.h"
#include "api/assets/MessageBar.h"
#include "api/assets/Scoreboard.h"
#include "api/utils/BackupUtility.h"
#include "api/utils/Tracer.h"
#include "rt/net.h"

namespace slush {

// The game root is kept as a weak pointer, so somebody else has to keep it alive; the container is
// shared and lives at least as long as the facade.
DovetackAPI::DovetackAPI(GameModule* gameModule_, std::shared_ptr<rt::Container> gameRoot_,
                         std::shared_ptr<rt::Container> container_, double gameWidth_, double gameHeight_)
    : gameModule(gameModule_),
      gameRoot(gameRoot_),
      container(std::move(container_)),
      gameWidth(gameWidth_),
      gameHeight(gameHeight_) {
  initAPI();
}

DovetackAPI::~DovetackAPI() {
  // Unlisted first: a hosted screen's destroy may still call the facade.
  const auto open = std::move(screenSet);
  // A moved-from vector has no promised content, so it is cleared to make sure that lookups made
  // during the destroy calls find no open screen.
  screenSet.clear();
  for (const auto& screen : open) screen->destroy();
  removeMessageBar();
  removeScoreboard();
  // Goes last, because saveBackup, loadBackup and showHelpBackup use the pointer without a check
  // and something being destroyed above may still call them.
  backup_.reset();
}

void DovetackAPI::initAPI() {
  backup_ = std::make_unique<BackupUtility>(*this);
  Tracer::info("[Dovetack API]: API Initialized.");
}

void DovetackAPI::setVisibleEdges(std::function<double()> left, std::function<double()> right) {
  offscreenLeft_ = std::move(left);
  offscreenRight_ = std::move(right);
}

// Asks the installed reader anew on each call. MenuScreen::readEdge catches the exception and
// carries on with a fallback, so a missing reader does not stop a screen from being built.
double DovetackAPI::offscreenLeft() const {
  if (!offscreenLeft_) throw std::runtime_error("the game module does not tell OFFSCREEN_LEFT");
  return offscreenLeft_();
}

double DovetackAPI::offscreenRight() const {
  if (!offscreenRight_) throw std::runtime_error("the game module does not tell OFFSCREEN_RIGHT");
  return offscreenRight_();
}

// --- definitions and screens -------------------------------------------------

std::shared_ptr<MenuScreenData> DovetackAPI::defineScreen(const std::string& label, const std::string& classPath,
                                                          bool showTitle, const std::string& titleText, bool showMute,
                                                          const std::string& mutePosition, bool splash, bool slim,
                                                          bool promotion, bool noTop) {
  auto data = std::make_shared<MenuScreenData>(this, label, classPath, showTitle, titleText, showMute, mutePosition,
                                               splash, slim, promotion, noTop);
  // The list and the caller share one object, so whatever the caller sets on the returned data
  // afterwards counts for every screen built from it later.
  screenDataFiles.push_back(data);
  return data;
}

std::shared_ptr<MenuScreenData> DovetackAPI::getScreenData(const std::string& label) const {
  for (const auto& data : screenDataFiles)
    if (data->label == label) return data;
  return nullptr;
}

void DovetackAPI::showScreen(const std::string& label, const rt::Value& params) {
  if (screenDataFiles.empty()) {
    debugTrace("No Menu Screens are set up!");
    return;
  }
  auto data = getScreenData(label);
  if (!data) {
    debugTrace("Could not find a Menu Screen for " + label + ".");
    return;
  }
  createScreen(data, params);
}

void DovetackAPI::createScreen(const std::shared_ptr<MenuScreenData>& definition, const rt::Value& params) {
  auto screen = std::make_shared<MenuScreen>(this, definition, params);
  // Listed before it is built, so that its hosted screen can retitle it or
  // enable its buttons from its constructor.
  screenSet.push_back(screen);
  try {
    screen->setupScreen();
  } catch (const std::exception& e) {
    Tracer::error("[Dovetack API]: Could not build the Menu Screen " + definition->label + ": " + e.what());
    // Unlisted before destroy, the other way round from removeScreen, so that no lookup can hand
    // out a half-built screen. The local pointer keeps it alive until destroy has returned.
    unlist(screen.get());
    screen->destroy();
  }
}

// Compares addresses, not labels, so a second open screen with the same label stays listed.
// Finding nothing is normal: if a hosted screen removes its own menu screen while being destroyed,
// the inner removeScreen has already unlisted it when the outer one gets here.
void DovetackAPI::unlist(const MenuScreen* screen) {
  auto it = std::find_if(screenSet.begin(), screenSet.end(), [&](const auto& s) { return s.get() == screen; });
  if (it != screenSet.end()) screenSet.erase(it);
}

void DovetackAPI::removeScreen(const std::string& label) {
  auto screen = getScreen(label);
  if (!screen) return;
  // Destroyed first: its hosted screen may still use the facade meanwhile.
  screen->destroy();
  unlist(screen.get());
}

void DovetackAPI::removeScreen(const MenuScreenData& definition) {
  removeScreen(std::string(definition.label));
}

void DovetackAPI::removeScreen(const MenuScreen& screen) {
  removeScreen(std::string(screen.getLabel()));
}

bool DovetackAPI::hasScreen(const std::string& label) const {
  return getScreen(label) != nullptr;
}

std::shared_ptr<MenuScreen> DovetackAPI::getScreen(const std::string& label) const {
  for (const auto& screen : screenSet)
    if (screen->getLabel() == label) return screen;
  return nullptr;
}

// With "help", "map" and "help" open, the label "help" reaches only the first of them and "all"
// reaches the three in opening order. A screen that an earlier step removed is still visited, kept
// alive by the copy, so the operations must cope with a destroyed screen; one opened meanwhile is
// not visited.
void DovetackAPI::forEachAddressed(const std::string& label, const std::function<void(MenuScreen&)>& fn) {
  const bool all = label == "all";
  // A copy: the operation may open or remove screens.
  const auto open = screenSet;
  for (const auto& screen : open) {
    if (!all && screen->getLabel() != label) continue;
    fn(*screen);
    if (!all) return;
  }
}

void DovetackAPI::setScreenTitle(const std::string& title, const std::string& label) {
  forEachAddressed(label, [&](MenuScreen& s) { s.setTitle(title); });
}

void DovetackAPI::disableButtons(const std::string& label, const ButtonTexts& buttonTexts, bool large, bool top) {
  forEachAddressed(label, [&](MenuScreen& s) { s.disableButtons(buttonTexts, large, top); });
}

void DovetackAPI::enableButtons(const std::string& label, const ButtonTexts& buttonTexts) {
  forEachAddressed(label, [&](MenuScreen& s) { s.enableButtons(buttonTexts); });
}

void DovetackAPI::transitionScreenOut(const std::string& label) {
  forEachAddressed(label, [](MenuScreen& s) { s.startTransitionOut(); });
}

// --- events and sound ----------------------------------------------------------

void DovetackAPI::broadcastEvent(const std::string& type) {
  Tracer::info("Broadcast an event: " + type);
  dispatch(type, true);
}

void DovetackAPI::initMuteListeners(rt::EventDispatcher& soundSource) {
  // Both handlers capture the facade itself, and their handles are kept in muteListeners_. A
  // second call adds a second pair, which merely sets the same flag again.
  muteListeners_ += soundSource.listen(SOUND_IS_MUTED, [this](rt::Event& e) { getSoundIsMuted(e); });
  muteListeners_ += soundSource.listen(SOUND_IS_NOT_MUTED, [this](rt::Event& e) { getSoundIsNotMuted(e); });
}

void DovetackAPI::getSoundIsMuted(rt::Event&) {
  isMuted = true;
}
void DovetackAPI::getSoundIsNotMuted(rt::Event&) {
  isMuted = false;
}

void DovetackAPI::setSoundMute() {
  dispatch(MUTE_SOUND, true);
  // Set whether or not anything listened to the event, so the next screen to be built shows its
  // unmute button even when no sound manager answers.
  isMuted = true;
}

void DovetackAPI::setSoundUnmute() {
  dispatch(UNMUTE_SOUND, true);
  isMuted = false;
}

// --- links and the message bar ------------------------------------------------

void DovetackAPI::goToLink(const std::string& url, const std::string& trackingName,
                           const std::string& trackingCategory) {
  try {
    // A refusal arrives as an exception. Menu buttons that open their own links report theirs
    // through reportRefusedLink instead, so both ways end in the same log line and message.
    rt::UrlOpener::open(url, "_blank");
  } catch (const std::exception& e) {
    reportRefusedLink(url, e.what());
  }
}

void DovetackAPI::reportRefusedLink(const std::string& url, const std::string& reason) {
  Tracer::error("[Dovetack API]: Could not open the link " + url + ": " + reason);
  // Passed as HTML because the text carries bold tags.
  showMessageBar(LINK_REFUSED_TEXT, true);
}

void DovetackAPI::showMessageBar(const std::string& text, bool html) {
  // The old bar goes first, so if the new one cannot be built no bar is left and getMessageBar
  // returns null.
  removeMessageBar();
  try {
    messageBar_ = std::make_shared<MessageBar>(this, text, html);
  } catch (const std::exception& e) {
    Tracer::error(std::string("[Dovetack API]: Could not show the message bar: ") + e.what());
  }
}

void DovetackAPI::removeMessageBar() {
  if (!messageBar_) return;
  // Moving the pointer out empties the member before destroy runs, so a nested removeMessageBar
  // returns at once, while the local pointer keeps the bar alive until the end.
  auto bar = std::move(messageBar_);
  bar->destroy();
}

void DovetackAPI::debugTrace(const std::string& message) const {
  Tracer::debug("[Dovetack API]: " + message);
}

// --- score board and backups -------------------------------------------------

void DovetackAPI::showScoreboard(const std::string& scoreTableName, std::function<void()> closeCallback,
                                 bool submitScore, bool requireName, bool showPlace, const std::string& playerName,
                                 double playerScore, const rt::Value& playerCustomData) {
  if (scoreboard_) {
    debugTrace("Scoreboard Already Existed, Remove.");
    removeScoreboard();
    // Without a score to submit, a call while the board is open just closes it; the new
    // closeCallback is then dropped without being called here.
    if (!submitScore) return;
  }
  scoreboard_ = Scoreboard::create(*this, scoreTableName, std::move(closeCallback), submitScore, requireName, showPlace,
                                   playerName, playerScore, playerCustomData);
}

void DovetackAPI::removeScoreboard() {
  if (!scoreboard_) return;
  // Taken out of the member first, so scoreboardIsOpen already answers false while the board's own
  // destroy runs.
  auto board = std::move(scoreboard_);
  scoreboard_.reset();
  board->destroy();
}

void DovetackAPI::saveBackup(const rt::Value& data, const std::string& prefix, const std::string& defaultName,
                             std::function<void()> onClose) {
  backup_->saveBackup(data, prefix, defaultName, std::move(onClose));
}

void DovetackAPI::loadBackup(int slot, const std::string& prefix, const std::string& directory,
                             std::function<void()> onClose) {
  backup_->loadBackup(slot, prefix, directory, std::move(onClose));
}

void DovetackAPI::showHelpBackup(bool hasBackups) {
  backup_->helpBackup(hasBackups);
}

}  // namespace slush
