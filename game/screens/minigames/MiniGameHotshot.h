// The squirt-gun gallery of the mini-game show. Targets (HotshotEnemy) pop
// up from cover, drop in from above, walk, fly and hop through a painted
// scene, following a fixed spawn list for each of the 14 levels
// (game/data/tables/hotshot_targets.json). Every press squirts sauce from the
// gun at the bottom of the screen to the press point: a press on a target
// hits it, any other press leaves a splat in one wall picture that keeps all
// the misses of the game. Hitting the level's number of targets before the
// last one has gone wins the next prize of the list; a loss with hits pays
// 10 cents a hit.
//
// Phases, counted in frames of the show: an intro of 105 frames (30 quiet,
// then the sign with the hits needed drops, waits and rises), play (until
// every target has come and gone, at most 421 frames), then a 45-frame delay
// before the result goes to the show.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "rt/events.h"
#include "screens/minigames/HotshotEnemy.h"
#include "screens/minigames/MiniGame.h"

namespace rt {
class Bitmap;
class BitmapData;
}  // namespace rt

namespace slush {

class MiniGameRegistry;

class MiniGameHotshot : public MiniGame {
 public:
  static inline const std::vector<std::string> usePrizes = {
      "hat03",     "poster_pattyvale", "wall17",         "furni_burgertable_small",
      "glasses07", "poster_sizzlers",  "pants_sizzlers", "furni_burgertable_large",
      "pants_13",  "floor17",          "belt_07",        "furni_burger_burger",
      "shirt_09",  "jacket_06"};
  // Hits needed by level (element 0 belongs to no level).
  static constexpr std::array<int, 15> hitAmounts = {0, 10, 11, 10, 10, 12, 15, 13, 11, 11, 15, 15, 22, 19, 21};
  // The spawn table: one list of target records a level, list 0 empty.
  using SpawnList = std::vector<std::unique_ptr<HotshotEnemy>>;
  static const std::array<SpawnList, 15>& enemySets();
  // Reads a spawn table from its JSON text; throws on a bad row.
  static std::array<SpawnList, 15> readSpawnTable(std::string_view json, const std::string& source);

  // The elastic easing of the gallery and its targets.
  static double easeOut(double t, double b, double c, double d, double a = 15, double p = 10);
  static double easeIn(double t, double b, double c, double d, double a = 15, double p = 10);

  // The gun's aim step (1 to 20) for a pointer x in the game clip.
  static int aimFrame(double x);
  static constexpr int AIM_STEPS = 20;
  static constexpr double DESIGN_WIDTH = 640, DESIGN_HEIGHT = 480;
  // The jet's and the bursts' resting frame: the last one, which is empty.
  static constexpr int JET_REST_FRAME = 7;
  static constexpr double CENTS_A_HIT = 10;

  using MiniGame::MiniGame;
  ~MiniGameHotshot() override;
  static void join(MiniGameRegistry& registry);

  void setupScreen() override;
  void updateScreen() override;
  void destroy() override;

  void reset();
  void setupEnemies();
  // Called by a target whose life has ended: destroys it and takes it out.
  void removeEnemy(HotshotEnemy* target);
  // Stamps a random splat into the wall picture at a point of the game clip.
  void addSplat(double x, double y);
  void decideDifficulty();
  void checkSuccess();
  void updateGun();
  // A press at a stage point; `onTarget` says whether the press landed on a
  // clip of one of the two target layers.
  void clickScreen(double stageX, double stageY, bool onTarget);

  // The back (true) or front target layer.
  std::shared_ptr<rt::MovieClip> layer(bool back) const;

  // --- the level
  int needToHit = 0, enemiesHit = 0, totalEnemies = 0, chilifeathersHit = 0;
  // --- phases
  bool isIntro = true, isDone = false;
  int earlyIntroTimer = 0, earlyIntroMax = 30;
  int introTimer = 0, introTimerMax = 75;
  int gameTimer = 0, maxGameTime = 420;
  int doneTimer = 0, doneTimerMax = 45;
  bool reported = false;
  // --- the sign's drop and rise
  double signTopY = -200, signRestY = 117;
  int signMoveFrames = 20, signRiseAt = 55;
  double signAmplitude = 15, signPeriod = 20;
  // --- the gun
  double gunBaseY = 360, gunSwingY = 30;

  std::vector<std::unique_ptr<HotshotEnemy>> enemies;
  std::shared_ptr<rt::MovieClip> splatMC;
  std::shared_ptr<rt::BitmapData> splatBMP;
  std::shared_ptr<rt::Bitmap> splatBitmap;
  // Device pixels per design unit: the wall picture's resolution.
  double upscaleAmount = 1;

 private:
  std::shared_ptr<rt::MovieClip> part(std::string_view path) const;
  void burstAt(double stageX, double stageY);
  rt::ListenerHandle press_;
};

}  // namespace slush
