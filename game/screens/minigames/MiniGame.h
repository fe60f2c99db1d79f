// The base of the show's mini-games. A game lives inside the show
// (MiniGameScreen): the show creates it with itself and its holder clip,
// calls updateScreen once a frame and destroys it at its prize decision; the
// game reports its result once, through the show's finishMiniGame.
//
// What every game shares lives here: its prize list, each prize classified
// as clothing, clothing by gender or furniture; how far down the list the
// profile has come (the starting level) and how many of its prizes it owns
// (the stars); and the prize rule that picks what a won game gives: the
// first prize of the list not owned yet, and once the whole list is owned,
// one more copy of a random furniture or poster prize of it.
//
// Construction contract: a game is made through MiniGame::create<T>, which
// builds it with every field at its starting value and then runs the game
// class's own setupScreen (never the base's empty one).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/display.h"

namespace slush {

class MiniGameScreen;

class MiniGame {
 public:
  static constexpr const char* TYPE_RUZEVUDE = "ruzevude";
  static constexpr const char* TYPE_MESS = "mess";
  static constexpr const char* TYPE_HOTSHOT = "hotshot";
  static constexpr const char* TYPE_HOMERUN = "homerun";
  static constexpr const char* TYPE_PUTT = "putt";
  static constexpr const char* TYPE_HALLWAY = "hallway";
  static constexpr const char* TYPE_BLAST = "blast";
  // Levels run from 1 to this; the level tables keep an empty element 0.
  static constexpr int MAX_LEVEL = 14;

  MiniGame(MiniGameScreen& screen, std::shared_ptr<rt::MovieClip> container);
  virtual ~MiniGame();
  MiniGame(const MiniGame&) = delete;
  MiniGame& operator=(const MiniGame&) = delete;

  template <class T>
  static std::unique_ptr<MiniGame> create(MiniGameScreen& screen, std::shared_ptr<rt::MovieClip> container) {
    std::unique_ptr<MiniGame> game = std::make_unique<T>(screen, std::move(container));
    game->setupScreen();
    return game;
  }

  // Builds the game's clip in the container, its title, prizes, stars and
  // level, and starts its play.
  virtual void setupScreen() {}
  // One frame of play.
  virtual void updateScreen() {}
  // Removes everything the game made: clips, listeners, bitmaps, channels.
  // Safe to call twice.
  virtual void destroy() {}

  // --- prizes
  // Appends each id, in order, with its kind to the four parallel lists.
  void setupPrizes(const std::vector<std::string>& ids);
  // Prizes owned from the top of the list down to the first one not owned
  // (also runs the shop check below).
  int getStartingLevel();
  // Prizes owned anywhere in the list: the stars.
  int getPrizesAlreadyWon();
  // Logs every prize that the shop also sells (none should be).
  void tempCheckPrizes();
  // Whether the prize at a position of the list is owned, by its kind.
  bool ownsPrize(size_t position);
  // The level a game plays with n prizes owned in order: n + 1, and once the
  // whole list is owned either the last level or a random one.
  int levelForStartingLevel(int n, bool randomWhenAllOwned) const;
  // A random level 1 to 14 (a draw of exactly 0 still gives level 1).
  static int randomLevel();

  // The prize rule for a won game: fills skuToWin, amountToWin,
  // skuIsClothing and skuClothingMode.
  void choosePrize();
  // Nothing won.
  void clearPrize();
  // Consolation tips, in cents.
  void winTips(double cents);
  // Hands the result to the show.
  void reportResult();

  MiniGameScreen& screen;
  std::shared_ptr<rt::MovieClip> container;
  std::shared_ptr<rt::MovieClip> clip;

  std::vector<std::string> prizeSKUs;
  std::vector<bool> prizeIsClothing;
  std::vector<std::string> prizeClothingMode;
  std::vector<int> allowedForRandom;

  int whichDifficulty = 1;
  std::optional<std::string> skuToWin;
  double amountToWin = 0;
  bool skuIsClothing = false;
  std::string skuClothingMode;
};

}  // namespace slush
