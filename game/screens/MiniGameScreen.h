// The mini-game show between two days. The showman presents the game of
// the day (one of seven, turning with the coming day's number); the player
// pays a ticket to play it or skips. The show hosts the game in its holder,
// fades the game music in while it runs, credits what the game reports (a
// prize, tips or tickets) to the profile, which saves the slot, shows it on
// a prize panel and offers the game again while tickets remain. When the
// player skips, or runs out of tickets, the show fades out and the next day
// is set up.
//
// The show is driven by its clip's timeline: the code acts on the current
// frame label once a frame ("decide..." labels are decision points the code
// leaves in the same frame) and moves the clip only at those points, on
// Play and Skip, and when the game reports.
//
// The game module creates it (showMiniGameScreen) and destroys it
// (removeMiniGameScreen, run by setupGame). destroy() is safe to call twice.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/display.h"
#include "rt/events.h"
#include "rt/sound.h"

namespace slush {

class MiniGame;
class MiniGameHost;

class MiniGameScreen {
 public:
  // The order of the seven games: a game's position is also its slot in the
  // profile's per-game counters, so the order is part of the save format.
  static const std::vector<std::string> possibleGames;
  static constexpr int NUMBER_OF_STARS = 14;

  explicit MiniGameScreen(MiniGameHost& host, std::string forceGame = "");
  ~MiniGameScreen();
  MiniGameScreen(const MiniGameScreen&) = delete;
  MiniGameScreen& operator=(const MiniGameScreen&) = delete;

  void destroy();
  // The per-frame update.
  void updateScreen();

  // --- what a game calls
  void setTitle(const std::string& text);
  void setPrizesAlreadyWon(int count, int total);
  // The game's one result: a prize id of its list, "tips" (amount in
  // cents), "tickets" (a count) or none. Only the first report of a game
  // counts; later ones are ignored.
  void finishMiniGame(const std::optional<std::string>& prize = std::nullopt, double amount = 1,
                      bool isClothing = false, const std::string& clothingMode = "");

  // --- Play and Skip (only while the title waits)
  void clickPlay();
  void clickSkip();

  // The position of a game type in possibleGames, or -1.
  static int gamePosition(std::string_view type);
  // The game offered on a coming day.
  static std::string gameOfTheDay(double day);
  // "$" + whole dollars with commas + "." + two digits of cents.
  static std::string tipsText(double cents);
  // The prize panel's word for a clothing type.
  static std::string clothingTypeWord(std::string_view type);

  MiniGameHost& gameObj;
  std::shared_ptr<rt::MovieClip> clip;
  std::unique_ptr<MiniGame> miniGame;
  std::string forceGame;
  std::string whichGame = "none";
  std::optional<std::string> wonPrizeSKU;
  double wonPrizeAmount = 0;
  bool wonPrizeIsClothing = false;
  std::string wonPrizeClothingMode;
  bool clickedPlay = false;
  bool didPlayApplause = false;
  rt::SoundChannelPtr minigameMusic, minigameFiller;
  double musicVolume = 0;
  double musicVolumeSpeed = 0.05;
  bool shouldPlayMusic = false;
  uint32_t mannequinColor = 0xDDDDDD;
  // The game in the holder has reported its result.
  bool gameReported = false;

 private:
  void setupScreen();
  void startMiniGame();
  void removeMiniGame();
  void startShowingPrize();
  void showFurniturePrize(const std::string& id, int position);
  void showClothingPrize(const std::string& code, int position);
  void putThumbnail(const std::shared_ptr<rt::DisplayObject>& picture);
  void showOnlyPanel(const char* name);
  void updateTickets();
  bool ticketLeft() const;
  void backToTitleOrFadeOut();
  // A failing game ends with nothing won (once), and the show goes on.
  void gameFailed(const char* where, const std::string& what);
  std::shared_ptr<rt::MovieClip> part(std::string_view path) const;
  std::shared_ptr<rt::MovieClip> holder() const;

  rt::ListenerHandle frameListener_;
  rt::ListenerBag buttonListeners_;
  bool ended_ = false;
};

}  // namespace slush
