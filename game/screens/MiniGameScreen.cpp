/*
 * Runs the show as a state machine whose state is the clip's current frame label. Play and Skip
 * leave their choice in clickedPlay, a game leaves its result in the wonPrize fields, and
 * updateScreen() acts on them when the timeline reaches a decision label. A played round passes
 * decideplay, showgame, finishgame and decideprize, then either shows a prize up to deciderepeat
 * or goes on at once. Exceptions from a game's set-up or frame become an empty result, so the
 * timeline still moves on. The end label hands over to setupGame(), after which this object must
 * not be used.
 */
#include "screens/MiniGameScreen.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "api/utils/Tracer.h"
#include "data/ClothingData.h"
#include "data/ClothingItem.h"
#include "data/FurniData.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "data/WorkerData.h"
#include "models/ClothingThumbnail.h"
#include "models/PrizeThumbnail.h"
#include "rt/library.h"
#include "rt/text.h"
#include "screens/DayClips.h"
#include "screens/MiniGameHost.h"
#include "screens/minigames/MiniGame.h"
#include "screens/minigames/MiniGameRegistry.h"

namespace slush {

namespace {
constexpr double SCREEN_X = 320, SCREEN_Y = 240;
constexpr double CLOTHING_THUMB_X = 4, CLOTHING_THUMB_Y = 3;
}  // namespace

const std::vector<std::string> MiniGameScreen::possibleGames = {
    MiniGame::TYPE_RUZEVUDE, MiniGame::TYPE_MESS,    MiniGame::TYPE_HOTSHOT, MiniGame::TYPE_HOMERUN,
    MiniGame::TYPE_PUTT,     MiniGame::TYPE_HALLWAY, MiniGame::TYPE_BLAST};

MiniGameScreen::MiniGameScreen(MiniGameHost& host, std::string forced) : gameObj(host), forceGame(std::move(forced)) {
  setupScreen();
}

MiniGameScreen::~MiniGameScreen() {
  destroy();
}

int MiniGameScreen::gamePosition(std::string_view type) {
  auto at = std::find(possibleGames.begin(), possibleGames.end(), type);
  return at == possibleGames.end() ? -1 : static_cast<int>(at - possibleGames.begin());
}

// The day picks the game by remainder: day 9 gives 9 % 7 = 2, the third entry. A C++ remainder
// keeps the sign of the day, so -1 gives -1 and is lifted by 7 to the last entry.
std::string MiniGameScreen::gameOfTheDay(double day) {
  long n = static_cast<long>(std::floor(day)) % static_cast<long>(possibleGames.size());
  if (n < 0) n += static_cast<long>(possibleGames.size());
  return possibleGames[static_cast<size_t>(n)];
}

std::string MiniGameScreen::tipsText(double cents) {
  return UserData::moneyText(cents);
}

std::string MiniGameScreen::clothingTypeWord(std::string_view type) {
  if (type == ClothingItem::TYPE_SHIRT) return "Shirt";
  if (type == ClothingItem::TYPE_JACKET) return "Jacket";
  if (type == ClothingItem::TYPE_SHOES) return "Shoes";
  if (type == ClothingItem::TYPE_PANTS) return "Pants";
  if (type == ClothingItem::TYPE_HAT) return "Hat";
  if (type == ClothingItem::TYPE_ACC_ARMS) return "Arm Accessory";
  if (type == ClothingItem::TYPE_ACC_BELT) return "Belt Accessory";
  if (type == ClothingItem::TYPE_ACC_BODY) return "Accessory";
  if (type == ClothingItem::TYPE_ACC_FACE) return "Face Accessory";
  // An unknown type gives an empty word, which leaves the prize panel's effect line blank.
  return "";
}

// A dotted path reaches nested clips. Once destroy() has dropped the clip the result is null.
std::shared_ptr<rt::MovieClip> MiniGameScreen::part(std::string_view path) const {
  return clip ? clip->childAs<rt::MovieClip>(path) : nullptr;
}

std::shared_ptr<rt::MovieClip> MiniGameScreen::holder() const {
  return part("holder");
}

void MiniGameScreen::setupScreen() {
  UserData& profile = gameObj.profile();
  clip = rt::Library::global()->createClip("miniGameScreenMC");
  clip->setPosition(SCREEN_X, SCREEN_Y);
  gameObj.gameOverlay()->addChild(clip);

  whichGame = !forceGame.empty() ? forceGame : gameOfTheDay(profile.getDay());
  auto logo = part("logo");
  if (logo->hasLabel(whichGame))
    logo->gotoAndStop(whichGame);
  else
    Tracer::error("The show has no sign for the game \"" + whichGame + "\"");
  updateTickets();

  auto play = clip->child("play_btn");
  auto skip = clip->child("skip_btn");
  play->setTabEnabled(false);
  skip->setTabEnabled(false);
  buttonListeners_ += play->listen(rt::EventType::POINTER_DOWN, [this](rt::Event&) { clickPlay(); });
  buttonListeners_ += skip->listen(rt::EventType::POINTER_DOWN, [this](rt::Event&) { clickSkip(); });

  auto hud = part("hud");
  hud->gotoAndPlay(2);
  hud->child("title_txt")->setVisible(false);
  hud->child("stars")->setVisible(false);

  clip->gotoAndPlay("intro");
  part("fantasmo")->gotoAndPlay("intro");
  // This must follow the intro calls above, because it sends the same clips to other labels. Play
  // is hidden, while Skip stays as the way out.
  if (profile.getTicketsTotal() <= 0) {
    logo->gotoAndStop("notickets");
    clip->gotoAndPlay("notickets");
    part("fantasmo")->gotoAndPlay("lose");
    play->setVisible(false);
  }

  gameObj.switchMusic("none");
  gameObj.playSound("minigame_theme");
  // Both loops start now, the game music silent and the filler at full volume, so the later
  // crossfade only has to change volumes. Either channel may be null when its sound cannot be
  // played.
  minigameMusic = gameObj.playSound("minigame_music", true, 0);
  minigameFiller = gameObj.playSound("minigame_fill", true, 1);

  frameListener_ = clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { updateScreen(); });

  auto training = clip->child("trainingclip");
  if (!profile.hasTrained("minigame")) {
    training->setVisible(true);
    // Marked as soon as it is shown, whether or not the player goes on to play, so the next show
    // on this profile hides the training clip.
    profile.setTrained("minigame");
  } else {
    training->setVisible(false);
  }
}

void MiniGameScreen::updateTickets() {
  // A negative total shows as 0, and the cast drops the decimals that to_string would print for a
  // double.
  DayClips::setText(*clip, "hud.count.tickets_txt",
                    std::to_string(static_cast<long long>(std::max(0.0, gameObj.profile().getTicketsTotal()))));
}

bool MiniGameScreen::ticketLeft() const {
  return gameObj.profile().getTicketsTotal() > 0;
}

void MiniGameScreen::setTitle(const std::string& text) {
  if (!clip) return;
  auto field = clip->childAs<rt::TextField>("hud.title_txt");
  field->setText(text);
  field->setVisible(true);
}

void MiniGameScreen::setPrizesAlreadyWon(int count, int /*total*/) {
  if (!clip) return;
  auto stars = part("hud.stars");
  stars->setVisible(true);
  // Stars count from 0, so a count of 3 lights star0 to star2. A count above the number of stars
  // simply lights them all.
  for (int k = 0; k < NUMBER_OF_STARS; ++k)
    stars->childAs<rt::MovieClip>("star" + std::to_string(k))->gotoAndStop(k < count ? "earned" : "unearned");
}

void MiniGameScreen::clickPlay() {
  // Without a ticket Play is hidden; it never plays on credit.
  if (!clip || clip->currentLabel() != "waiting" || !ticketLeft()) return;
  // The choice is only stored here; updateScreen() reads it at decideplay, once the title has slid
  // away. Leaving the waiting label also makes a second press do nothing.
  clickedPlay = true;
  clip->child("trainingclip")->setVisible(false);
  clip->gotoAndPlay("hidetitle");
}

void MiniGameScreen::clickSkip() {
  if (!clip || clip->currentLabel() != "waiting") return;
  // Cleared explicitly, since an earlier round of the same show may have left it true.
  clickedPlay = false;
  clip->child("trainingclip")->setVisible(false);
  clip->gotoAndPlay("hidetitle");
}

void MiniGameScreen::finishMiniGame(const std::optional<std::string>& prize, double amount, bool isClothing,
                                    const std::string& clothingMode) {
  // Besides repeated reports, this drops any that come while the clip is not at showgame, so a
  // late call cannot pull the timeline back to finishgame.
  if (!clip || gameReported || clip->currentLabel() != "showgame") return;
  gameReported = true;
  wonPrizeSKU = prize;
  wonPrizeAmount = amount;
  wonPrizeIsClothing = isClothing;
  wonPrizeClothingMode = clothingMode;
  gameObj.playSound("applause.wav");
  clip->gotoAndPlay("finishgame");
  // From the next frame on, updateScreen() fades the game music out and the filler back in.
  shouldPlayMusic = false;
}

void MiniGameScreen::gameFailed(const char* where, const std::string& what) {
  Tracer::error("The mini-game \"" + whichGame + "\" failed in " + where + ": " + what + "; it ends with nothing won");
  // A game that fails after reporting keeps its reported result; the failure is then only logged.
  if (!gameReported) finishMiniGame(std::nullopt, 0, false, "");
}

void MiniGameScreen::startMiniGame() {
  UserData& profile = gameObj.profile();
  // The last round's result is cleared before anything can fail, so that an old prize is not
  // credited a second time.
  wonPrizeSKU.reset();
  wonPrizeAmount = 0;
  wonPrizeIsClothing = false;
  wonPrizeClothingMode.clear();
  gameReported = false;
  profile.useTicket(1);
  updateTickets();
  profile.recordMinigamePlayed(gamePosition(whichGame));
  shouldPlayMusic = true;
  try {
    miniGame = gameObj.miniGames().create(whichGame, *this, holder());
    // A null game is treated like a thrown error: both lead to an empty report, which moves the
    // clip on to finishgame instead of leaving it waiting for a game that does not exist.
    if (!miniGame) gameFailed("its set-up", "this build has no such game");
  } catch (const std::exception& e) {
    if (miniGame) miniGame->destroy();
    miniGame.reset();
    gameFailed("its set-up", e.what());
  }
}

void MiniGameScreen::removeMiniGame() {
  if (miniGame) {
    // The game moves to a local first, so miniGame is already null while it is being destroyed,
    // and it is released even if its destroy() throws. It is gone before the holder is emptied
    // below.
    std::unique_ptr<MiniGame> game = std::move(miniGame);
    try {
      game->destroy();
    } catch (const std::exception& e) {
      Tracer::error(std::string("Error removing the mini-game: ") + e.what());
    }
  }
  // The clip is already null when destroy() runs again, for instance from the destructor after an
  // explicit call.
  if (!clip) return;
  if (auto holderClip = holder()) holderClip->removeChildren();
  clip->child("hud.title_txt")->setVisible(false);
  clip->child("hud.stars")->setVisible(false);
}

void MiniGameScreen::backToTitleOrFadeOut() {
  // Asks the profile afresh, so at deciderepeat the answer takes in whatever the prize has just
  // credited.
  if (ticketLeft()) {
    clip->gotoAndPlay("showtitle");
    part("fantasmo")->gotoAndPlay("intro");
  } else {
    clip->gotoAndPlay("fadeout");
  }
}

void MiniGameScreen::updateScreen() {
  if (!clip || ended_) return;
  // 1. The game's frame: a failing game ends with nothing won.
  if (miniGame) {
    try {
      miniGame->updateScreen();
    } catch (const std::exception& e) {
      gameFailed("a frame", e.what());
    }
    // destroy() drops the clip, so a show torn down during the game's frame stops here.
    if (!clip) return;
  }

  // 2. The music follows the game: in while it runs, out when it is over.
  if (shouldPlayMusic && musicVolume < 1) {
    // At 0.05 a frame a full fade takes about 20 frames. The two volumes add up to 1, so music at
    // 0.25 means filler at 0.75. A game that ends early turns the fade round from the volume it
    // has reached.
    musicVolume = std::min(1.0, musicVolume + musicVolumeSpeed);
    if (minigameMusic) minigameMusic->setVolume(musicVolume);
    if (minigameFiller) minigameFiller->setVolume(1 - musicVolume);
  } else if (!shouldPlayMusic && musicVolume > 0) {
    musicVolume = std::max(0.0, musicVolume - musicVolumeSpeed);
    if (minigameMusic) minigameMusic->setVolume(musicVolume);
    if (minigameFiller) minigameFiller->setVolume(1 - musicVolume);
  }

  // 3. The first time the title waits, the crowd applauds.
  const std::string label = clip->currentLabel();
  if (label == "waiting" && !didPlayApplause) {
    didPlayApplause = true;
    gameObj.playSound("applause.wav");
  }

  // 4. The decision points.
  if (label == "decideplay") {
    if (clickedPlay) {
      // The clip must be at showgame before the game is created: finishMiniGame() refuses reports
      // at any other label, and a game that fails in its set-up reports straight away.
      clip->gotoAndPlay("showgame");
      startMiniGame();
    } else {
      clip->gotoAndPlay("fadeout");
    }
  } else if (label == "decideprize") {
    // The game goes first, but its result stays in the wonPrize fields for the prize panel.
    removeMiniGame();
    updateTickets();
    if (wonPrizeSKU) {
      clip->gotoAndPlay("showprize");
      startShowingPrize();
    } else {
      backToTitleOrFadeOut();
      // Without a prize nothing is credited to the profile, so the spent ticket and the play count
      // are saved here.
      gameObj.profile().saveData();
    }
  } else if (label == "deciderepeat") {
    backToTitleOrFadeOut();
  } else if (label == "end") {
    // Set before the hand-over, because setupGame() may destroy this object before it returns.
    ended_ = true;
    frameListener_.remove();
    gameObj.setupGame();  // removes the show: nothing of it is touched after this
  }
}

void MiniGameScreen::showOnlyPanel(const char* name) {
  // The view makes this compare text, not pointer addresses. A name outside the three would hide
  // them all.
  for (const char* panel : {"furnipanel", "ticketpanel", "tipspanel"})
    clip->child(std::string("prizepanel.") + panel)->setVisible(std::string_view(panel) == name);
}

void MiniGameScreen::startShowingPrize() {
  UserData& profile = gameObj.profile();
  const std::string id = wonPrizeSKU.value_or("");
  const int position = gamePosition(whichGame);
  // The two reserved ids are tested before the clothing flag, so they win even if a game sets that
  // flag too.
  if (id == "tips") {
    profile.earnMinigameTips(wonPrizeAmount);
    showOnlyPanel("tipspanel");
    DayClips::setText(*clip, "prizepanel.tipspanel.tips_txt", tipsText(wonPrizeAmount));
  } else if (id == "tickets") {
    profile.earnMinigameTickets(wonPrizeAmount);
    showOnlyPanel("ticketpanel");
    DayClips::setText(*clip, "prizepanel.ticketpanel.tickets_txt",
                      std::to_string(static_cast<long long>(wonPrizeAmount)));
  } else if (wonPrizeIsClothing) {
    // In "gender" mode the game names a prize without its variant; the worker's gender is appended
    // after an underscore, and the same full code is used for both the credit and the panel.
    const std::string code = wonPrizeClothingMode == "gender" ? id + "_" + gameObj.workerData().gender : id;
    profile.earnMinigameClothing(code, position);
    showClothingPrize(code, position);
  } else {
    // The credit comes before the panel, which reads the owned amount back from the profile.
    profile.earnMinigameFurniture(id, position);
    showFurniturePrize(id, position);
  }
}

void MiniGameScreen::putThumbnail(const std::shared_ptr<rt::DisplayObject>& picture) {
  auto thumb = part("prizepanel.furnipanel.thumb");
  try {
    // A show can award several prizes, so the previous picture is taken out before the new one
    // goes in. A null picture leaves the frame empty.
    if (thumb->numChildren() > 0) thumb->removeChildAt(0);
  } catch (const std::exception&) {
    Tracer::error("Error removing thumb.");
  }
  if (picture) thumb->addChild(picture);
}

void MiniGameScreen::showFurniturePrize(const std::string& id, int /*position*/) {
  showOnlyPanel("furnipanel");
  const std::string panel = "prizepanel.furnipanel.";
  const FurniData* row = gameObj.gameData().getFurniFromTag(id);
  // An id without a catalogue row still gets a panel, with the id as its title and the other
  // catalogue texts blank.
  DayClips::setText(*clip, panel + "title_txt", row ? row->title : id);
  DayClips::setText(*clip, panel + "info_txt", row ? row->description : "");
  DayClips::setText(*clip, panel + "effect_txt", row ? row->effect + " Bonus" : "");
  DayClips::setText(*clip, panel + "own_txt",
                    std::to_string(static_cast<long long>(gameObj.profile().getFurniAmount(id, true))));
  // Clothing prizes use the same panel and hide these two fields, so they have to be switched on
  // again here.
  clip->child(panel + "own_txt")->setVisible(true);
  clip->child(panel + "own_label")->setVisible(true);
  putThumbnail(row ? PrizeThumbnail::furniture(*rt::Library::global(), *row) : nullptr);
}

void MiniGameScreen::showClothingPrize(const std::string& code, int /*position*/) {
  showOnlyPanel("furnipanel");
  const std::string panel = "prizepanel.furnipanel.";
  ClothingData& clothing = gameObj.clothingData();
  const ClothingItem* row = clothing.getItemFromSKU(code);
  if (!row) Tracer::error("The clothing prize " + code + " has no row in the catalogue");
  DayClips::setText(*clip, panel + "title_txt", row ? row->title : code);
  DayClips::setText(*clip, panel + "info_txt", row ? row->description : "");
  DayClips::setText(*clip, panel + "effect_txt", row ? clothingTypeWord(row->type) : "");
  clip->child(panel + "own_txt")->setVisible(false);
  clip->child(panel + "own_label")->setVisible(false);
  std::shared_ptr<rt::DisplayObject> picture;
  if (row) {
    // The prize is already credited by now, so a drawing error is logged and the panel still
    // appears with its texts.
    try {
      // The mannequin follows the item's gender, not the worker's; anything not marked female is
      // drawn on the male one.
      const std::string skin = row->gender == ClothingItem::GENDER_FEMALE ? "female" : "male";
      picture = ClothingThumbnail::createClothingThumbnail(*rt::Library::global(), clothing, row, gameObj.workerData(),
                                                           skin, {32, 32}, mannequinColor);
      // Shifts the picture from wherever the thumbnail code placed it, so the offset adds to its
      // position and does not replace it.
      picture->setPosition(picture->x() + CLOTHING_THUMB_X, picture->y() + CLOTHING_THUMB_Y);
    } catch (const std::exception& e) {
      Tracer::error("Error drawing the clothing prize " + code + ": " + e.what());
    }
  }
  putThumbnail(picture);
}

void MiniGameScreen::destroy() {
  // This runs while the clip still exists, because the holder and the title fields are found
  // through it.
  removeMiniGame();
  frameListener_.remove();
  buttonListeners_.removeAll();
  // The music loops without end, so it has to be stopped; letting go of the channel is not relied
  // on for that.
  if (minigameMusic) minigameMusic->stop();
  if (minigameFiller) minigameFiller->stop();
  minigameMusic.reset();
  minigameFiller.reset();
  // The overlay shares ownership of the clip, so resetting the pointer alone would leave the show
  // on screen.
  if (clip && clip->parent()) clip->parent()->removeChild(*clip);
  clip.reset();
}

}  // namespace slush
