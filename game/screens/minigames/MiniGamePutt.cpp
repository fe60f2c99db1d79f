/*
 * Plays one golf hole with drag-and-release strokes. A press on the club starts aiming, the
 * release fixes the shot's direction and starts the swing, and launch sends the ball off when the
 * swing timer runs out. From then on updateScreen has moveBall step the ball each frame until it
 * stops or drops in. The hole ends when the ball is sunk or the strokes are used up; checkSuccess
 * then settles the reward, and the result is reported after a delay. The ball object holds the
 * position, speed and obstacles, while the clips only mirror it.
 */
#include "screens/minigames/MiniGamePutt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "api/utils/Tracer.h"
#include "rt/library.h"
#include "rt/random.h"
#include "rt/stage.h"
#include "rt/text.h"
#include "screens/MiniGameHost.h"
#include "screens/MiniGameScreen.h"
#include "screens/minigames/MiniGameRegistry.h"

namespace slush {

void MiniGamePutt::join(MiniGameRegistry& registry) {
  registry.add(TYPE_PUTT, [](MiniGameScreen& screen, std::shared_ptr<rt::MovieClip> holder) {
    return MiniGame::create<MiniGamePutt>(screen, std::move(holder));
  });
}

MiniGamePutt::~MiniGamePutt() {
  destroy();
}

// The order of the tests matters. Running out of strokes comes first, and a single stroke gives
// frame 4 whatever the par. With par 3, sinking in 2, 3, 4, 5 and 6 strokes gives frames 2, 1, 5,
// 6 and 7; with par 4, sinking in 2 gives frame 3.
int MiniGamePutt::bannerFrame(int strokes, int par, bool inHole) {
  if (strokes == maxStrokes && !inHole) return 8;
  if (strokes == 1) return 4;
  if (strokes == par) return 1;
  if (strokes == par - 1) return 2;
  if (strokes < par - 1) return 3;
  if (strokes == par + 1) return 5;
  if (strokes == par + 2) return 6;
  if (strokes == par + 3) return 7;
  return 8;
}

std::shared_ptr<rt::MovieClip> MiniGamePutt::part(const std::string& name) const {
  return clip->childAs<rt::MovieClip>(name);
}

void MiniGamePutt::playSound(const std::string& name) {
  screen.gameObj.playSound(name);
}

void MiniGamePutt::setupScreen() {
  clip = rt::Library::global()->createClip("minigamePuttMC");
  container->addChild(clip);
  screen.setTitle("Ridaro-Vezi");
  setupPrizes(usePrizes);
  screen.setPrizesAlreadyWon(getPrizesAlreadyWon(), static_cast<int>(usePrizes.size()));
  // Has to come before the setup calls below, which all look up the course by whichDifficulty.
  decideDifficulty();
  clip->child("ball")->setMouseEnabled(false);
  resetBall();
  setupTiles();
  setupWalls();
  setupBumpers();
  // Moves the starter, the hole and the ball to the course's own coordinates, replacing the ball
  // position that resetBall took from the starter clip.
  setupPositions();
  // Gives the club a first angle without a pointer: a point 5 units below a ball in the upper half
  // turns it to -90 degrees, a point 5 units above turns it to 90.
  updateClub(ball.x, ball.y < 240 ? ball.y + 5 : ball.y - 5);

  // Presses and releases anywhere on the screen reach the game.
  rt::EventDispatcher* target = clip->stage();
  // Without a stage the listeners go on the clip itself, so only events that reach the clip are
  // heard.
  if (!target) target = clip.get();
  press_ = target->listen(rt::EventType::POINTER_DOWN, [this](rt::Event& e) {
    auto& p = static_cast<rt::PointerEvent&>(e);
    if (clip) clickScreen(p.stageX, p.stageY);
  });
  release_ = target->listen(rt::EventType::POINTER_UP, [this](rt::Event& e) {
    auto& p = static_cast<rt::PointerEvent&>(e);
    if (clip) releaseScreen(p.stageX, p.stageY);
  });
  clip->child("switch_btn")->setVisible(false);
}

// The clamp keeps the number within the existing courses, since every later PuttCourse::get relies
// on it.
void MiniGamePutt::decideDifficulty() {
  whichDifficulty = std::clamp(levelForStartingLevel(getStartingLevel(), true), 1, PuttCourse::COURSE_COUNT);
}

// Puts the ball at rest and the stroke count at 0, and shows the course's par. From level 8 on,
// the short arrow takes the place of the long one.
void MiniGamePutt::resetBall() {
  const PuttCourse& course = PuttCourse::get(whichDifficulty);
  clip->child("ball")->setVisible(true);
  clip->child("club")->setVisible(true);
  part("hole")->gotoAndStop(1);
  auto starter = clip->child("starter");
  ball.x = starter->x();
  ball.y = starter->y();
  ball.ballSpeedX = ball.ballSpeedY = 0;
  ball.isMoving = false;
  ball.isInHole = false;
  syncBall();
  strokes = 0;
  clip->childAs<rt::TextField>("stroke_txt")->setText("0");
  currentPar = course.par;
  clip->childAs<rt::TextField>("par_txt")->setText(std::to_string(currentPar));
  auto club = part("club");
  club->gotoAndStop(1);
  club->childAs<rt::MovieClip>("arrow")->gotoAndStop(1);
  club->childAs<rt::MovieClip>("shortarrow")->gotoAndStop(1);
  const bool shortArrow = whichDifficulty >= 8;
  club->child("arrow")->setVisible(!shortArrow);
  club->child("shortarrow")->setVisible(shortArrow);
}

void MiniGamePutt::setupTiles() {
  const PuttCourse& course = PuttCourse::get(whichDifficulty);
  auto holder = clip->childAs<rt::Container>("holder");
  for (int row = 0; row < PuttCourse::GRID_HEIGHT; ++row) {
    for (int col = 0; col < PuttCourse::GRID_WIDTH; ++col) {
      // The grid code doubles as the frame number of the tile clip; 0 means no tile in that cell.
      const int code = course.tileGrid[row][col];
      if (code == 0) continue;
      auto tile = rt::Library::global()->createClip("minigame_putt_tile");
      tile->gotoAndStop(code);
      tile->setPosition(PuttCourse::TILE_WIDTH * col, PuttCourse::TILE_HEIGHT * row);
      tile->setMouseEnabled(false);
      holder->addChild(tile);
      tiles.push_back(tile);
    }
  }
}

// The ball collides with what buildWalls returns; the fence clips are only the picture of it.
void MiniGamePutt::setupWalls() {
  const PuttCourse& course = PuttCourse::get(whichDifficulty);
  ball.ramps = course.buildWalls();
  auto holder = clip->childAs<rt::Container>("holder");
  for (const PuttCourse::Fence& f : course.fences) {
    auto fence = rt::Library::global()->createClip("putt_" + f.kind);
    fence->setPosition(f.x1, f.y1);
    // The clip sits at the fence's first end and is turned towards the second: from (0, 0) to (10,
    // 10) is 45 degrees. It is not stretched, so its length comes from the clip of that kind.
    fence->setRotation(std::atan2(f.y2 - f.y1, f.x2 - f.x1) * 180 / std::numbers::pi);
    fence->setMouseEnabled(false);
    holder->addChild(fence);
    banks.push_back(fence);
  }
}

void MiniGamePutt::setupBumpers() {
  const PuttCourse& course = PuttCourse::get(whichDifficulty);
  auto holder = clip->childAs<rt::Container>("holder");
  ball.bumpers.clear();
  for (const PuttCourse::Bumper& b : course.bumpers) {
    // One index picks both the radius and the bounce, so the two tables must list the kinds in the
    // same order.
    const auto kind = static_cast<size_t>(PuttCourse::bumperIndex(b.kind));
    ball.bumpers.push_back({b.x, b.y, PuttCourse::BUMPER_RADII[kind], PuttCourse::BUMPER_BOUNCE[kind]});
    auto bumper = rt::Library::global()->createClip("putt_" + b.kind);
    bumper->setPosition(b.x, b.y);
    bumper->setMouseEnabled(false);
    holder->addChild(bumper);
    bumpers.push_back(bumper);
  }
}

void MiniGamePutt::setupPositions() {
  const PuttCourse& course = PuttCourse::get(whichDifficulty);
  clip->child("starter")->setPosition(course.startX, course.startY);
  clip->child("hole")->setPosition(course.holeX, course.holeY);
  ball.hole = {course.holeX, course.holeY};
  ball.x = course.startX;
  ball.y = course.startY;
  syncBall();
}

// Call this after changing ball.x or ball.y, or the clip stays at the old place.
void MiniGamePutt::syncBall() {
  clip->child("ball")->setPosition(ball.x, ball.y);
}

// The pair (-1, -1) means the current pointer position. The club points from the given point
// through the ball: with the ball at (100, 200) and the pointer at (60, 200) the angle is 0, to
// the right. launch uses the same formula, so the shot follows the club.
void MiniGamePutt::updateClub(double px, double py) {
  if (px == -1 && py == -1) {
    px = clip->mouseX();
    py = clip->mouseY();
  }
  auto club = clip->child("club");
  club->setRotation(std::atan2(ball.y - py, ball.x - px) * 180 / std::numbers::pi);
  club->setPosition(ball.x, ball.y);
}

void MiniGamePutt::clickScreen(double stageX, double stageY) {
  if (ball.isMoving || isSwinging || ball.isInHole) return;
  auto club = part("club");
  // The visibility test also blocks a new stroke after the last one, because moveBall hides the
  // club when the strokes run out.
  if (club->visible() && club->child("grabarea")->hitTestPoint(stageX, stageY, true)) {
    club->gotoAndPlay("pullback");
    playSound("press_machine_button.wav");
    isAiming = true;
  } else {
    Tracer::info("Not grabbing on club!");
  }
}

// Does nothing unless the press took hold of the club. The release point is stored in clip units,
// so moving the pointer during the swing no longer changes the shot.
void MiniGamePutt::releaseScreen(double stageX, double stageY) {
  if (!isAiming || ball.isMoving || isSwinging || ball.isInHole) return;
  isAiming = false;
  const rt::Point p = clip->globalToLocal({stageX, stageY});
  swingMouseX = p.x;
  swingMouseY = p.y;
  swingTimer = swingTimerStart;
  isSwinging = true;
  auto club = part("club");
  club->gotoAndPlay("swing");
  club->childAs<rt::MovieClip>("arrow")->gotoAndPlay("swing");
  club->childAs<rt::MovieClip>("shortarrow")->gotoAndPlay("swing");
  // The drag arrows are hidden once a stroke has been played, except on level 1.
  if (whichDifficulty != 1) club->child("dragarrows")->setVisible(false);
}

// Only the direction comes from the release point; its distance from the ball does not change
// ballSpeed. The stroke is counted here, before the ball moves, so checkSuccess sees it included.
void MiniGamePutt::launch() {
  const double theta = std::atan2(ball.y - swingMouseY, ball.x - swingMouseX);
  ball.launch(ballSpeed, theta);
  strokes += 1;
  clip->childAs<rt::TextField>("stroke_txt")->setText(std::to_string(strokes));
  isSwinging = false;
  playSound("minigame_putt_swing.wav");
}

// One branch runs per frame. isDone is tested first, so nothing moves once the hole is over, and a
// ball launched in this call takes its first step in the next one.
void MiniGamePutt::updateScreen() {
  if (!clip) return;
  if (isDone) {
    doneTimer += 1;
    if (doneTimer >= doneTimerMax && !reported) {
      reported = true;
      reportResult();
    }
  } else if (isSwinging) {
    swingTimer += 1;
    if (swingTimer >= swingTimerMax) launch();
  } else if (!ball.isMoving) {
    if (isAiming) updateClub();
  } else {
    moveBall();
  }
}

void MiniGamePutt::moveBall() {
  const PuttBall::Step step = ball.step();
  syncBall();
  if (step.hit) {
    // Picks one of three hit sounds; the clamp covers a random value of exactly 1, which would
    // give 4.
    const int pick = std::clamp(1 + static_cast<int>(std::floor(rt::randomUniform() * 3)), 1, 3);
    playSound("minigame_putt_hit" + std::to_string(pick) + ".wav");
  }
  // Tested before the stroke limit, so a ball sunk with the last stroke still counts as sunk.
  if (step.inHole) {
    clip->child("ball")->setVisible(false);
    clip->child("club")->setVisible(false);
    part("hole")->gotoAndPlay("hole");
    playSound("minigame_putt_cup.wav");
    checkSuccess();
    isDone = true;
  } else if (step.stopped) {
    auto club = part("club");
    club->gotoAndStop(1);
    club->childAs<rt::MovieClip>("arrow")->gotoAndStop(1);
    club->childAs<rt::MovieClip>("shortarrow")->gotoAndStop(1);
    // Aims the club along whatever speed the ball has left. At (100, 100) with speed (0.2, 0) the
    // point is (98, 100), which gives angle 0; with no speed left the angle is 0 as well.
    updateClub(ball.x - 10 * ball.ballSpeedX, ball.y - 10 * ball.ballSpeedY);
    if (strokes >= maxStrokes) {
      checkSuccess();
      isDone = true;
      club->setVisible(false);
    }
  }
}

// Par or better wins a prize. With par 3, sinking in 4 strokes pays 200, in 5 pays 100 and in 6 or
// more pays 50; a ball that is not sunk wins nothing.
void MiniGamePutt::checkSuccess() {
  if (ball.isInHole && strokes <= currentPar) {
    choosePrize();
    screen.gameObj.recordTagged(TYPE_PUTT);
    playSound("customer_happy.wav");
  } else if (ball.isInHole) {
    const int over = strokes - currentPar;
    winTips(over == 1 ? 200 : over == 2 ? 100 : 50);
    playSound("customer_decent.wav");
  } else {
    clearPrize();
    playSound("customer_worried.wav");
  }
  auto score = part("score");
  score->childAs<rt::MovieClip>("inside")->gotoAndStop(bannerFrame(strokes, currentPar, ball.isInHole));
  score->gotoAndPlay(2);
}

// The listeners go first because their handlers capture this. The pieces are then taken off their
// parents before the lists let go of them.
void MiniGamePutt::destroy() {
  press_.remove();
  release_.remove();
  ball.ramps.clear();
  ball.bumpers.clear();
  for (auto* list : {&banks, &tiles, &bumpers}) {
    for (auto& piece : *list)
      if (piece->parent()) piece->parent()->removeChild(*piece);
    list->clear();
  }
  if (clip && clip->parent()) clip->parent()->removeChild(*clip);
  clip.reset();
}

}  // namespace slush
