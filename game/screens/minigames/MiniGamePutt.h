// The putting game of the mini-game show. The player plays one hole of
// fourteen fixed courses, chosen by how many of the game's prizes are owned:
// grab the club by the ball, pull it back and let go, and the ball goes off
// away from the pointer, always with the same power. Holing out in par or
// better wins the next prize of the list, over par pays tips, and eight
// strokes without holing out win nothing. The courses are data
// (models/PuttCourse), the ball's motion is models/PuttBall.
//
// Everything is in the game clip's own units, the 640 by 480 design screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "models/PuttBall.h"
#include "models/PuttCourse.h"
#include "rt/events.h"
#include "screens/minigames/MiniGame.h"

namespace slush {

class MiniGameRegistry;

class MiniGamePutt : public MiniGame {
 public:
  static inline const std::vector<std::string> usePrizes = {"shirt_07",
                                                            "poster_regular",
                                                            "furni_fantasmotable_small",
                                                            "wall23",
                                                            "ballhat07",
                                                            "pants_11",
                                                            "furni_fantasmotable_medium",
                                                            "bodyacc_01",
                                                            "furni_fantasmotable_large",
                                                            "belt_06",
                                                            "shoes11",
                                                            "furni_fantasmo_balloon",
                                                            "floor23",
                                                            "jacket_gondoliers"};

  static constexpr int maxStrokes = 8;
  static constexpr double ballSpeed = 16;
  static constexpr int swingTimerStart = 12;
  static constexpr int swingTimerMax = 14;
  static constexpr int doneTimerMax = 60;

  // The banner frame of `inside` for a finished game.
  static int bannerFrame(int strokes, int par, bool inHole);

  using MiniGame::MiniGame;
  ~MiniGamePutt() override;
  static void join(MiniGameRegistry& registry);

  void setupScreen() override;
  void updateScreen() override;
  void destroy() override;

  void decideDifficulty();
  void resetBall();
  void setupTiles();
  void setupWalls();
  void setupBumpers();
  void setupPositions();
  // Turns the club from a pointer point (game units) through the ball and
  // sets it on the ball; -1, -1 stands for the pointer's own position.
  void updateClub(double px = -1, double py = -1);
  // A press or release at a stage point.
  void clickScreen(double stageX, double stageY);
  void releaseScreen(double stageX, double stageY);
  void checkSuccess();

  int currentPar = 0;
  int strokes = 0;
  bool isAiming = false, isSwinging = false, isDone = false;
  int swingTimer = 0, doneTimer = 0;
  double swingMouseX = 0, swingMouseY = 0;
  bool reported = false;
  PuttBall ball;
  std::vector<std::shared_ptr<rt::DisplayObject>> tiles, banks, bumpers;

 private:
  std::shared_ptr<rt::MovieClip> part(const std::string& name) const;
  void launch();
  void moveBall();
  void syncBall();
  void playSound(const std::string& name);
  rt::ListenerHandle press_, release_;
};

}  // namespace slush
