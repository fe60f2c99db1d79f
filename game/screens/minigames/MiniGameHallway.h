// The doors-and-eyes game of the mini-game show. Two or four customers
// stand in front of four doors; one of them is named, with a picture of
// their head. The lights go out: only pairs of eyes wander in the dark, and
// each customer's pair finally slips through a door, not always the one that
// customer stood at. From level 5 on, pairs of eyes that belong to nobody
// wander too and run off at the end. When the lights are back the player
// presses the door the named customer went behind: the right one wins the
// next prize of the list, a wrong one nothing.
//
// Frames: the customers show until frame 100, the eyes keep still for 15
// frames, wander until 100 + timeBlack, then go home; the lights come back
// over 20 frames and the doors take a press; 80 frames after the press the
// result goes to the show.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "rt/events.h"
#include "screens/minigames/MiniGame.h"

namespace slush {

class MiniGameRegistry;

class MiniGameHallway : public MiniGame {
 public:
  static inline const std::vector<std::string> usePrizes = {"pants_06",
                                                            "poster_crustwell",
                                                            "wall21",
                                                            "furni_pizzatable_small",
                                                            "glasses03",
                                                            "poster_medium",
                                                            "belt_11",
                                                            "furni_pizzatable_large",
                                                            "shirt_06",
                                                            "hat20",
                                                            "furni_pizza_balloons",
                                                            "shoes12",
                                                            "floor21",
                                                            "jacket_04"};
  static constexpr int PAIRS = 4;

  using MiniGame::MiniGame;
  ~MiniGameHallway() override;
  static void join(MiniGameRegistry& registry);

  void setupScreen() override;
  void updateScreen() override;
  void destroy() override;

  void decideDifficulty();
  void setupCustomers();
  void startWalking();
  void clickDoor(int door);
  void checkSuccess();
  std::shared_ptr<rt::MovieClip> buildCustomer(int index, bool headOnly = false);
  void clearCustomer(rt::MovieClip& figure);
  void clearCustomers();
  // -1, 0 or +1 with odds 1/4, 1/2, 1/4.
  static int threeWayDraw();
  // The door (1 to 4) a customer index stands behind, 0 when none.
  int doorOf(int customer) const;

  int lookForWhichCustomer = -1;
  std::vector<int> outsideCustomerNumbers, insideCustomerNumbers;
  std::vector<std::shared_ptr<rt::MovieClip>> outsideCustomers, insideCustomers;
  std::shared_ptr<rt::MovieClip> headshot;
  int amountToUse = 2, extraEyesToUse = 0;
  std::array<double, 5> doorX = {0, 243, 397, 88, 552};
  double doorY = 232, doorMaxY = 300, doorBackY = 180;
  double leftWall = 10, rightWall = 630, screenRight = 640;
  int gameTimer = 0, timeBeforeBlack = 100, delayBeforeMoving = 15, timeBlack = 120;
  int maxDuration = 60, minDuration = 15;
  double fadeUpSpeed = 0.05;
  bool isHiding = false, isDoneHiding = false, isOpened = false;
  // The cover has gone fully dark and the lights have started coming back.
  bool lightsReturning = false;
  int openedTimer = 0, wrongDelayTimerMax = 40, openedTimerMax = 80;
  int choseWhichDoor = -1;
  bool reported = false;
  std::array<int, 4> eyeballDirections{}, eyeballDirY{}, eyeballDurations{};
  std::array<double, 4> eyeballSpeeds{}, eyeballYspeeds{};
  std::array<bool, 4> eyeballReturning{};
  std::array<int, 4> extraEyeDirections = {1, -1, 1, -1}, extraEyeDirY = {1, 0, 1, -1}, extraEyeDurations{};
  std::array<double, 4> extraEyeSpeeds = {9, 8, 9, 8}, extraEyeYspeeds = {4, 3, 4, 3};

 private:
  std::shared_ptr<rt::MovieClip> part(const std::string& name) const;
  void stepEyes();
  rt::ListenerBag doorListeners_;
};

}  // namespace slush
