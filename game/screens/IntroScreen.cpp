/*
 * Plays the story clip and reacts to its frame numbers. The constructor builds the clip, the two
 * worker figures and the listeners; after that checkFrame, run on ENTER_FRAME, picks the figure to
 * place, the change of look, the music and finally the end. Skipping only moves the playhead to
 * the last frame, so a skipped and a watched intro both leave through ended(). If the figures, the
 * name card or the skip button can't be had, that is logged and the story goes on.
 */
#include "screens/IntroScreen.h"

#include <exception>

#include "api/DovetackAPI.h"
#include "api/utils/Tracer.h"
#include "core/GameModule.h"
#include "data/ClothingData.h"
#include "data/UserData.h"
#include "data/WorkerData.h"
#include "managers/SoundManager.h"
#include "models/Worker.h"
#include "rt/library.h"
#include "rt/text.h"
#include "utils/APIHelper.h"

namespace slush {

// Rows for the mirrored figure carry a negative scaleX, which turns it round, and a positive
// scaleY. At frame 720, for example, workerFlipped goes into intro_frame_09 at (310, 148), scaled
// -0.45 by 0.45 and stopped at "intro5".
const IntroScreen::Placement IntroScreen::placements[8] = {
    {100, false, "intro_frame_02.workerholder", 3.5, 3.5, 735, 0, "intro1"},
    {429, false, "intro_frame_05.workerholder", 1.35, 1.35, 308, 43.45, "intro2"},
    {499, false, "intro_frame_06.workerholder", 0.48, 0.48, 464, 184, "intro3"},
    {584, false, "intro_frame_07", 0.91, 0.91, 356, 95, "intro4"},
    {720, true, "intro_frame_09", -0.45, 0.45, 310, 148, "intro5"},
    {780, true, "intro_frame_10", -1.5, 1.5, 385, 35, "intro6"},
    {830, true, "intro_frame_11", -2.25, 2.25, 465, 9, "intro7"},
    {1070, true, "intro_frame_15", -1.8, 1.8, 438, 10, "intro8"},
};

// Changes the look in place. Gender decides the clothes only when the character is neither of the
// two named ones, which includes the empty name passed when there is no user data.
void IntroScreen::dressCasual(WorkerData& look, const std::string& character) {
  if (character == "dizer") {
    look.shirt = "jacket_vazuzav_male";
    look.pants = "pants_vazuzav_male";
    look.shoes = "shoes18";
  } else if (character == "zizu") {
    look.shirt = "shirt_direv_female";
    look.pants = "pants_direv_female";
    look.shoes = "shoes19";
    look.hat = "hat27";
    look.accc = "charmbracelets";
  } else if (look.gender == WorkerData::GENDER_FEMALE) {
    look.shirt = "shirt_20_female";
    look.pants = "pants_11_female";
  } else {
    look.shirt = "shirt_20_male";
    look.pants = "pants_11_male";
  }
  // These slots are emptied so that nothing of the player's own outfit shows over the casual one;
  // the hat stays only where the branch above has just set it.
  look.jacket = "";
  look.accb = "";
  if (character != "zizu") look.hat = "";
}

// The name is compared whole with the listed spellings, so "You" gives "Your" while "Ann" gives
// "Ann's".
std::string IntroScreen::nameText(const std::string& myName) {
  for (const char* you : {"", " ", "  ", "You", "you", "YOU"})
    if (myName == you) return "Your";
  return myName + "'s";
}

IntroScreen::IntroScreen(GameModule* gameObj_) : gameObj(gameObj_) {
  clip = rt::Library::global()->createClip("introMC");
  clip->setPosition(0, 0);
  gameObj_->gameStage->addChild(clip);

  // The outfit is put on a separate WorkerData, so the player's own look is still there for
  // wearOwnLook to fetch later.
  casualLook = std::make_unique<WorkerData>(gameObj_->workerData->getDataToSave());
  dressCasual(*casualLook, gameObj_->userData ? gameObj_->userData->whichCharacter : "");

  // Without the worker's art the story still plays, with no figures.
  try {
    Worker::Services services{*rt::Library::global(), *gameObj_->clothingData,
                              gameObj_->apiHelper ? gameObj_->apiHelper->api.get() : nullptr};
    worker = std::make_unique<Worker>(services, clip, *casualLook, 0, 0, 1);
    workerFlipped = std::make_unique<Worker>(services, clip, *casualLook, 0, 0, 1, false, true);
    worker->clip()->setVisible(false);
    workerFlipped->clip()->setVisible(false);
  } catch (const std::exception& e) {
    Tracer::error(std::string("The intro's worker figures could not be made: ") + e.what());
    // The second figure may fail after the first was made. Both are dropped then, and the null
    // checks in place() and wearOwnLook() skip them.
    if (worker) worker->destroy();
    worker.reset();
    workerFlipped.reset();
  }

  try {
    clip->childAs<rt::Container>("intro_frame_01")
        ->childAs<rt::TextField>("name_txt")
        ->setText(nameText(gameObj_->userData ? gameObj_->userData->myName : ""));
  } catch (const std::exception& e) {
    Tracer::error(std::string("The intro has no name card: ") + e.what());
  }

  frameListener_ = clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { checkFrame(); });
  clip->gotoAndPlay(1);
  try {
    skipListener_ = clip->child("skip_btn")->listen(rt::EventType::POINTER_DOWN, [this](rt::Event&) { clickSkip(); });
  } catch (const std::exception& e) {
    Tracer::error(std::string("The intro has no skip button: ") + e.what());
  }
  if (gameObj_->soundManager) gameObj_->soundManager->switchMusic("build");
}

IntroScreen::~IntroScreen() {
  destroy();
}

void IntroScreen::clickSkip() {
  didSkip = true;
  if (gameObj->soundManager) gameObj->soundManager->playSound("buttonclick.wav");
  // Doesn't call ended() itself: the next checkFrame finds the clip on its last frame and does so.
  if (clip) clip->gotoAndStop(clip->totalFrames());
}

void IntroScreen::place(const Placement& p) {
  Worker* figure = p.flipped ? workerFlipped.get() : worker.get();
  if (!figure || !figure->clip()) return;
  try {
    auto holder = clip->childAs<rt::Container>(p.holder);
    const auto& body = figure->clip();
    // The same figure is handed on from scene to scene, so its scale, position and label are set
    // anew at each placement.
    holder->addChild(body);
    body->setVisible(true);
    body->setScaleX(p.scaleX);
    body->setScaleY(p.scaleY);
    body->setPosition(p.x, p.y);
    body->gotoAndStop(p.label);
    figure->animateModel();
  } catch (const std::exception& e) {
    Tracer::error(std::string("Error placing the intro's worker: ") + e.what());
  }
}

// Both figures are dressed, since the plain one is placed at frame 584 and the mirrored one from
// frame 720 on.
void IntroScreen::wearOwnLook() {
  ownLook = std::make_unique<WorkerData>(gameObj->workerData->getDataToSave());
  for (Worker* figure : {worker.get(), workerFlipped.get()}) {
    if (!figure) continue;
    figure->setWorkerData(*ownLook);
    figure->updateModelLook();
  }
}

void IntroScreen::checkFrame() {
  if (!clip) return;
  const int frame = clip->currentFrame();
  for (const Placement& p : placements)
    if (p.frame == frame) place(p);
  // Frame 583 comes one before the placement at 584, so the figure already wears the player's look
  // when that scene shows it.
  if (frame == FRAME_OWN_LOOK) wearOwnLook();

  SoundManager* sound = gameObj->soundManager.get();
  if (frame == clip->totalFrames()) {
    ended();
  } else if (frame == FRAME_MUSIC_OTHER) {
    if (sound) sound->switchMusic("other");
  } else if (frame == FRAME_MUSIC_GRILL) {
    if (sound) sound->switchMusic("grill");
  } else if (frame == FRAME_MUSIC_NONE) {
    if (sound) {
      sound->switchMusic("none");
      sound->playSound("endofday.wav");
    }
  }
}

void IntroScreen::ended() {
  if (gameObj->apiHelper && gameObj->apiHelper->api)
    gameObj->apiHelper->api->trackCustomMetric(didSkip ? "SkippedIntro" : "WatchedIntro", "Screens");
  // Removed first so that no further frame can run the ending a second time.
  frameListener_.remove();
  // Held in a local because removeIntroScreen() takes this screen down; no member is touched after
  // that call.
  GameModule* game = gameObj;
  game->setupGame();
  game->removeIntroScreen();
}

// Also run by the destructor. Figures and clip are reset here, so a second pass finds them null
// and skips them. The figures go before the clip they were built into.
void IntroScreen::destroy() {
  skipListener_.remove();
  for (auto* figure : {&worker, &workerFlipped}) {
    if (*figure) (*figure)->destroy();
    figure->reset();
  }
  frameListener_.remove();
  if (clip && clip->parent()) clip->parent()->removeChild(*clip);
  clip.reset();
}

}  // namespace slush
