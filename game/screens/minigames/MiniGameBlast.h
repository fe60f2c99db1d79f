// The bread-shooting game of the mini-game show. In each of up to five
// rounds two breads of one kind jump from the griddle at the front and fly
// away from the viewer in an arc; the player shoots them by pressing on
// them, with a fixed number of shots a round. Depth is faked: each bread
// moves in a 3D play space, its point is projected to the screen with a
// perspective, and a flat picture of it is drawn at the projected point,
// smaller the farther it is. Reaching the level's hits wins the next prize
// of the list; fewer hits pay 25 cents of tips a hit.
//
// Play units are the game clip's own: the clip is shown at 1/1.6, so the
// 640 by 480 design screen spans 1024 by 768 of them.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "rt/events.h"
#include "screens/minigames/MiniGame.h"

namespace slush {

class MiniGameRegistry;

class MiniGameBlast : public MiniGame {
 public:
  static inline const std::vector<std::string> usePrizes = {
      "hat05",   "furni_cabin_small",  "shirt_13",   "poster_chocolatechips", "pants_10", "furni_cabin_fence",
      "floor6",  "furni_cabin_medium", "bodyacc_04", "pants_coconuts",        "wall6",    "poster_cookiedough",
      "belt_02", "jacket_02"};

  // One row of the level table (speeds in design units a frame).
  struct Level {
    const char* bread;  // "" for a kind drawn at random once a game
    int needToHit, shotsPerRound;
    double baseSpeed, speedBoostRange, baseJumpSpeed, baseJumpRandomizer, baseSidewaySpeed;
  };
  static const std::array<Level, 15> LEVELS;
  static constexpr const char* BREADS[3] = {"pancake", "frenchtoast", "waffle"};

  // The projection: centre, focal length of a 55-degree view across 1024.
  static constexpr double CENTRE_X = 512, CENTRE_Y = 384;
  static const double FOCAL;
  // The size factor f / (f + z) at a depth.
  static double sizeAt(double z);
  // The screen point of a play-space point.
  static rt::Point project(double x, double y, double z);
  // The hit radius around a bread's projected point at its depth.
  static double hitRadius(double z);

  struct Bread {
    double x = 0, y = 0, z = 0, turn = 0, tilt = -90;
    double forwardSpeed = 0, verticalSpeed = 0, sidewaysSpeed = 0;
    int launchDelay = 0, launchCounter = 0;
    bool finished = false;
    double shadowX = 0, shadowZ = 0, shadowSize = 1;
    std::shared_ptr<rt::MovieClip> bread3d, shadow3d, standin, shadowstandin, burst;
  };

  using MiniGame::MiniGame;
  ~MiniGameBlast() override;
  static void join(MiniGameRegistry& registry);

  void setupScreen() override;
  void updateScreen() override;
  void destroy() override;

  void decideDifficulty();
  void startIntro();
  void startRound();
  // Prepares one bread (0 or 1), or both (-1).
  void resetBreads(int index = -1);
  void updateBreads();
  void updateBreadIcons();
  void checkSuccess();
  // A press at a point of the game clip (play units).
  void clickScreen(double x, double y);
  // "3 shots", "1 shot", "0 shots".
  static std::string shotsText(int shots);

  // --- tuning
  double upscaleAmount = 1.6;
  int maxRounds = 5;
  int totalBreads = 2;
  double gravity = 1.5;
  double groundLevel = 650;
  double launchDepth = -200;
  double switchContainerZ = 2700;
  double floorDrop = 800;
  double tiltAmount = 1.2;
  int delayStartTimer = 90;
  int revealStartTimer = 30;
  int revealSpacing = 5;
  int delayBetweenRounds = 30;
  int minDelayBeforeFiring = 20, maxDelayBeforeFiring = 60;
  int maxToHit = 10;
  int maxShots = 5;
  double shadowHeight = 605.8;
  double parkedX = 1000, missedX = 4000;

  // --- the level
  std::string whichBread = "waffle";
  int needToHit = 5, shotsPerRound = 5;
  double baseSpeed = 100, baseJumpSpeed = 40, baseJumpRandomizer = 15, baseSidewaySpeed = 5, speedBoostRange = 0;

  // --- the play
  int totalHit = 0, shotsRemaining = 0, whichRound = 1, gameTimer = 0, delayBetweenTimer = 0;
  bool isIntro = false, isOutro = false, isBetweenRounds = false, isFinished = false;
  bool hasFiredBread = false, missedOne = false;
  std::array<Bread, 2> breads;

 private:
  std::shared_ptr<rt::MovieClip> part(const std::string& name) const;
  void park(Bread& bread, double x);
  void endRound();
  rt::ListenerHandle press_;
};

}  // namespace slush
