// The hidden-object search of the mini-game show. A cluttered counter holds
// 74 findable objects; the game shows three to six of them as thumbnails,
// and the player presses each one in the scene before the countdown runs
// out. A press is turned into an object through a colour-key map of the
// scene (MessSheets): the 38-unit square around the press is searched for
// the wanted objects' key colours. Three presses that find nothing end the
// game. Finding every object wins the next prize of the list; a loss pays
// nothing.
//
// Phases: a 30-frame intro (the countdown shows the full time, presses are
// ignored), the search, a 40-frame outro, then the result goes to the show.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/events.h"
#include "screens/minigames/MiniGame.h"

namespace rt {
class Bitmap;
class BitmapData;
}  // namespace rt

namespace slush {

class MiniGameRegistry;

class MiniGameMess : public MiniGame {
 public:
  static inline const std::vector<std::string> usePrizes = {"poster_surfboard",
                                                            "pants_12",
                                                            "floor14",
                                                            "hat14",
                                                            "furni_tacotable_medium",
                                                            "belt_09",
                                                            "shirt_00",
                                                            "wall14",
                                                            "jacket_turkeys",
                                                            "poster_salsetta",
                                                            "body_backpack01",
                                                            "furni_tacotable_large",
                                                            "goldwatch",
                                                            "furni_taco_trophy"};
  // Per level 1 to 14 (element 0 empty): objects to find and frames of time.
  static constexpr std::array<int, 15> LEVEL_OBJECTS = {0, 3, 3, 4, 4, 6, 5, 5, 6, 6, 6, 6, 6, 6, 6};
  static constexpr std::array<int, 15> LEVEL_TIME = {0,   600, 540, 540, 480, 600, 540, 480,
                                                     600, 600, 600, 600, 600, 600, 600};
  // The first game always asks for these.
  static constexpr std::array<int, 3> FIRST_LEVEL_OBJECTS = {40, 64, 42};
  // The press square reaches this far left of and above the press point,
  // and one less right of and below it.
  static constexpr int PRESS_REACH = 19;

  using MiniGame::MiniGame;
  ~MiniGameMess() override;
  static void join(MiniGameRegistry& registry);

  void setupScreen() override;
  void updateScreen() override;
  void destroy() override;

  void reset();
  void clearThumbs();
  void decideDifficulty();
  void checkSuccess();
  void startSearch();
  void endGame();
  void formatTime(int frames);
  // A press at a point of the scene clip.
  void clickScreen(double sceneX, double sceneY);
  // The first wanted object not found yet whose key colour lies in the
  // press square around (x, y), as an index into whichObjects; -1 for none.
  int findObjectAt(int x, int y) const;
  // The countdown texts of a number of frames: seconds and ":" hundredths.
  static std::string secondsText(int frames);
  static std::string hundredthsText(int frames);

  int allowedMisses = 3;
  int currentMisses = 0;
  bool isIntro = false, isRunning = false, isOutro = false;
  int introTimer = 0, introTimerMax = 30;
  int outroTimer = 0, outroTimerMax = 40;
  int tileWidth = 45, sheetWidth = 37, totalPossibleObjects = 74;
  int numObjects = 3, maxObjects = 6;
  int maxTime = 600, currTime = 600;
  double upscaleAmount = 1.6;
  bool foundAllObjects = false;
  bool reported = false;
  std::vector<int> whichObjects;
  std::vector<bool> foundObjects;
  std::vector<uint32_t> objectKeys;
  std::vector<std::shared_ptr<rt::BitmapData>> thumbs, colorthumbs;
  std::vector<std::shared_ptr<rt::Bitmap>> thumbBitmaps;
  std::shared_ptr<rt::BitmapData> tileSheet, tileColors, imageColors;

 private:
  rt::ListenerHandle press_;
};

}  // namespace slush
