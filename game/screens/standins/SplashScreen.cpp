/*
 * Builds the title clip, wires its three buttons and leaves through clickPlay. A quality button
 * changes the module's setting, and showQuality then repaints both buttons from the stored
 * setting, not from the press, so the highlight shows what the module holds.
 */
#include "screens/standins/SplashScreen.h"

#include "api/DovetackAPI.h"
#include "api/utils/StringUtility.h"
#include "core/GameModule.h"
#include "data/UserData.h"
#include "managers/SoundManager.h"
#include "screens/standins/StandInKit.h"
#include "screens/standins/StandInLog.h"
#include "utils/APIHelper.h"

namespace slush {

namespace {
// Compares without regard to case, so "LOW" equals "low". The strings are taken by value because
// they are lowered in place, and the cast to unsigned char is needed because tolower is undefined
// for negative values other than EOF.
bool sameQuality(std::string a, std::string b) {
  for (auto* s : {&a, &b})
    for (char& c : *s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return a == b;
}
}  // namespace

SplashScreen::SplashScreen(GameModule* gameObj, bool useIris) : gameObj(gameObj), useIris(useIris) {
  StandInLog::record("SplashScreen.new");
  if (gameObj->userData) gameObj->userData->closeSaveSlot();
  clip = StandInKit::clip("standin_title");
  // The picture holds a loading text, hidden here if present.
  if (auto art = clip->findChildAs<rt::Container>("art"))
    if (auto loading = art->findChild("loading_txt")) loading->setVisible(false);
  if (gameObj->apiHelper) StandInKit::setText(*clip, "version_txt", gameObj->apiHelper->gameVersion);
  StandInKit::button(*clip, "play_btn", "PLAY", 245, 300, [this] { clickPlay(); }, listeners_);
  StandInKit::button(*clip, "low_btn", "LOW QUALITY", 8, 444, [this] {
    this->gameObj->setDefaultStageQuality("low");
    showQuality();
  }, listeners_);
  StandInKit::button(*clip, "medium_btn", "MEDIUM QUALITY", 166, 444, [this] {
    this->gameObj->setDefaultStageQuality("medium");
    showQuality();
  }, listeners_);
  showQuality();
  gameObj->gameStage->addChild(clip);
  if (gameObj->soundManager) gameObj->soundManager->switchMusic("title");
}

// Covers a screen dropped without destroy(): the button callbacks capture this and must not
// outlive it.
SplashScreen::~SplashScreen() { listeners_.removeAll(); }

void SplashScreen::showQuality() {
  // Two states only: a setting other than "low", such as "high", lights the medium button at 1 and
  // dims the low one to 0.6.
  const bool low = sameQuality(gameObj->defaultQuality, "low");
  if (auto b = clip->findChild("low_btn")) b->setAlpha(low ? 1 : 0.6);
  if (auto b = clip->findChild("medium_btn")) b->setAlpha(low ? 0.6 : 1);
}

void SplashScreen::clickPlay() {
  if (gameObj->soundManager) gameObj->soundManager->playSound("buttonclick.wav");
  // The slot screen is requested before the title is removed, and the local keeps the last call
  // independent of this object. Without a menu library the title is still removed.
  GameModule* game = gameObj;
  if (game->apiHelper && game->apiHelper->api) game->apiHelper->api->showScreen("SlotSelect");
  game->removeSplashScreen();
}

void SplashScreen::destroy() {
  StandInLog::record("SplashScreen.destroy");
  // Callbacks are detached before the clip goes, since showQuality uses the clip without checking
  // it.
  listeners_.removeAll();
  StandInKit::takeOff(clip);
  clip.reset();
}

}  // namespace slush
