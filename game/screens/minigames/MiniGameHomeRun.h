// The batting game of the mini-game show. The player's worker stands at the
// plate, seen from behind; a pitcher in the uniform of one of the league's
// teams throws one pitch after another, each of six kinds and faster at
// higher levels. A press anywhere swings the bat, and what the swing does
// depends only on how far the ball still is from the batter: a home run
// ends the game with the next prize of the list; a swing too early or too
// late, a foul and a pitch let through are misses, and the third miss ends
// the game with nothing.
//
// The ball flies in a small 3D space: x to the right, y downwards with the
// ground at 0 (a ball in the air has a negative y), z the depth from the
// batter. The screen shows it through a perspective projection onto the
// ballpark. All times are frames: an intro of 30, a wind-up of 20, then the
// pitch until a swing or until it passes the batter, then a message of 60 to
// 90 frames, and the next wind-up or the end.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/WorkerData.h"
#include "rt/events.h"
#include "screens/minigames/MiniGame.h"

namespace slush {

class MiniGameRegistry;
class Worker;

class MiniGameHomeRun : public MiniGame {
 public:
  static inline const std::vector<std::string> usePrizes = {
      "poster_batters", "wall4",           "uniform",         "belt_10",        "furni_wurstbay_table_small",
      "body_backbag02", "floor3",          "ballhat09",       "poster_razivad", "furni_wurstbay_table_large",
      "uniform_pants",  "jacket_woollies", "furni_bookshelf", "camppack"};

  // A pitch's motion before the level factor.
  struct Pitch {
    double speedX, speedY, speedZ, gravity, curve;
  };
  // The kinds a wind-up draws from, with equal chances.
  static constexpr std::array<std::string_view, 6> PITCH_KINDS = {"normal",   "sinker",    "splitter",
                                                                  "fastball", "curveball", "screwball"};
  // The motion of a kind; any other name moves like "normal".
  static Pitch pitchOf(std::string_view kind);
  // What the level does to a kind's depth speed, gravity and curve: 1 at
  // level 1, a tenth more each level up to 2; a fastball never above 1.65.
  static double levelFactor(int level, std::string_view kind);

  // The teams whose pitchers can throw, with the cap and the word on their
  // uniform.
  struct TeamPitcher {
    int team;
    std::string_view cap, word;
  };
  static constexpr std::array<TeamPitcher, 7> TEAM_PITCHERS = {{{1, "ballhat08", "tomatoes"},
                                                                {2, "ballhat07", "sizzlers"},
                                                                {3, "ballhat05", "hardshells"},
                                                                {4, "ballhat03", "coconuts"},
                                                                {5, "ballhat04", "flapjacks"},
                                                                {6, "ballhat02", "buffaloes"},
                                                                {12, "ballhat12", "crushers"}}};
  // The row of a team, or -1 when that team has no pitcher.
  static int pitcherRow(int team);

  // What a swing does, by the ball's depth when the bat comes round.
  enum class Swing { TooEarly, FoulLeft, HomeRun, FoulRight, TooLate };
  static Swing swingAt(double z);

  using MiniGame::MiniGame;
  ~MiniGameHomeRun() override;
  static void join(MiniGameRegistry& registry);

  void setupScreen() override;
  void updateScreen() override;
  void destroy() override;

  // A press on the game: the swing.
  void clickScreen();
  void reset();
  void decideDifficulty();
  void setupBallSpeed();
  void usePitch(std::string_view kind);
  void windup();
  void throwBall();
  void updateBall();
  void showMessage(std::string name);
  void checkSuccess();
  void updateMisses();
  void setupPitcher();

  // --- tuning
  int allowedMisses = 3;
  int introTimerMax = 30;
  int windupTimerMax = 20;
  int baseMessageTimerMax = 60;
  int maxMessageTimerMax = 90;
  double ballStartingX = 0, ballStartingY = -100, ballStartingZ = 150;
  double cameraX = 0, cameraY = 0, cameraZ = 0;
  double viewerX = 3, viewerY = -142, viewerZ = 50;
  double ballEarlyZ = 60, ballStartPlateZ = 50, ballEndPlateZ = 30, ballLateZ = 20;

  // --- state
  bool didSetDifficulty = false;
  int currentMisses = 0;
  bool isIntro = false, isWindingUp = false, isBallThrown = false, isShowingMessage = false;
  int introTimer = 0, windupTimer = 0, messageTimer = 0, messageTimerMax = 60;
  double ballX = 0, ballY = 0, ballZ = 0;
  double ballSpeedX = 0, ballSpeedY = 0, ballSpeedZ = 0, ballGravity = 0, ballCurve = 0;
  bool gotHomeRun = false;
  // The kind of the pitch on its way and the message shown last.
  std::string pitchKind;
  std::string messageName;
  // The team the pitcher plays for.
  int pitcherTeam = 0;
  // The result went to the show: the game is over and takes no more presses.
  bool reported = false;

  std::unique_ptr<Worker> worker, pitcher;
  // The pitcher's look; the figure holds it by reference.
  WorkerData pitcherData;

 private:
  std::shared_ptr<rt::MovieClip> part(const std::string& name) const;
  void hideBall();
  void projectBall();
  rt::ListenerHandle press_;
  std::shared_ptr<rt::MovieClip> ball_, shadow_, ballHolder_, shadowHolder_, message_;
};

}  // namespace slush
