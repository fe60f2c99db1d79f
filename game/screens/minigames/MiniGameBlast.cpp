/*
 * Runs the shooting game frame by frame: an intro that reveals the target icons, rounds in which
 * two breads fly, a pause after each round, and an outro that reports once. updateScreen advances
 * the state, updateBreads moves the breads and calls endRound when both are finished, and
 * clickScreen handles presses between frames. Flight and hit test share each bread's x, y and z
 * and the same project function. setupScreen must run before the first frame, because the other
 * methods reach into clip.
 */
#include "screens/minigames/MiniGameBlast.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "api/utils/MathUtility.h"
#include "data/UserData.h"
#include "rt/library.h"
#include "rt/random.h"
#include "rt/text.h"
#include "screens/MiniGameHost.h"
#include "screens/MiniGameScreen.h"
#include "screens/minigames/MiniGameRegistry.h"

namespace slush {

// Half the 1024 width over the tangent of half the 55-degree view, about 983.5.
const double MiniGameBlast::FOCAL = 512 / std::tan(27.5 * std::numbers::pi / 180);

// Element 0 is empty; levels 11 to 14 draw their kind once a game.
const std::array<MiniGameBlast::Level, 15> MiniGameBlast::LEVELS = {{
    {"", 0, 0, 0, 0, 0, 0, 0},
    {"waffle", 5, 5, 100, 0, 40, 15, 5},
    {"frenchtoast", 6, 4, 100, 0, 40, 15, 30},
    {"pancake", 6, 3, 100, 0, 40, 15, 30},
    {"waffle", 6, 3, 100, 0, 40, 15, 30},
    {"pancake", 6, 3, 150, 10, 45, 15, 40},
    {"frenchtoast", 7, 3, 150, 10, 45, 15, 40},
    {"waffle", 7, 3, 150, 10, 45, 15, 40},
    {"frenchtoast", 8, 3, 200, 20, 50, 15, 60},
    {"pancake", 8, 3, 200, 20, 50, 15, 60},
    {"waffle", 9, 3, 200, 20, 50, 15, 60},
    {"", 10, 2, 150, 80, 60, 30, 65},
    {"", 10, 2, 150, 80, 60, 30, 65},
    {"", 10, 2, 150, 80, 60, 30, 65},
    {"", 10, 2, 150, 80, 60, 30, 65},
}};

// Gives 1 at z = 0 and one half at z = FOCAL. The depth must stay above -FOCAL, which holds
// because breads start at -200 and move forward.
double MiniGameBlast::sizeAt(double z) {
  return FOCAL / (FOCAL + z);
}

rt::Point MiniGameBlast::project(double x, double y, double z) {
  const double s = sizeAt(z);
  return {CENTRE_X + (x - CENTRE_X) * s, CENTRE_Y + (y - CENTRE_Y) * s};
}

// Falls in a straight line from 40 at z = 0 to 20 at z = 5800, with 30 at 2900. The clamp holds 40
// at the launch depth of -200, where the formula gives about 40.7.
double MiniGameBlast::hitRadius(double z) {
  return std::clamp(20 + 20 * (5800 - z) / 5800, 20.0, 40.0);
}

std::string MiniGameBlast::shotsText(int shots) {
  return shots == 1 ? "1 shot" : std::to_string(shots) + " shots";
}

void MiniGameBlast::join(MiniGameRegistry& registry) {
  registry.add(TYPE_BLAST, [](MiniGameScreen& screen, std::shared_ptr<rt::MovieClip> holder) {
    return MiniGame::create<MiniGameBlast>(screen, std::move(holder));
  });
}

MiniGameBlast::~MiniGameBlast() {
  destroy();
}

std::shared_ptr<rt::MovieClip> MiniGameBlast::part(const std::string& name) const {
  return clip->childAs<rt::MovieClip>(name);
}

void MiniGameBlast::setupScreen() {
  clip = rt::Library::global()->createClip("minigameBlastMC");
  container->addChild(clip);
  clip->setScale(1 / upscaleAmount);
  screen.setTitle("Vivuvudev Odava");
  // The list must be filled first, since the star count and the level are both read from it.
  setupPrizes(usePrizes);
  screen.setPrizesAlreadyWon(getPrizesAlreadyWon(), static_cast<int>(prizeSKUs.size()));
  decideDifficulty();

  auto shadowholder = part("shadowholder");
  for (int i = 0; i < totalBreads; ++i) {
    Bread& b = breads[static_cast<size_t>(i)];
    const std::string n = std::to_string(i + 1);
    b.shadow3d = part("shadow" + n);
    b.bread3d = part("bread" + n);
    b.standin = part("standin" + n);
    b.shadowstandin = part("shadowstandin" + n);
    b.burst = part("break" + n);
    shadowholder->addChild(b.shadow3d);
    part("topholder")->addChild(b.bread3d);
    part("standin_topholder")->addChild(b.standin);
    shadowholder->addChild(b.shadowstandin);
  }
  part("topholder")->setVisible(false);
  part("backholder")->setVisible(false);
  shadowholder->setMask(clip->child("shadowmask"));
  press_ = clip->listen(rt::EventType::POINTER_DOWN, [this](rt::Event& e) {
    auto& press = static_cast<rt::PointerEvent&>(e);
    if (!clip) return;
    // Stage coordinates become the clip's own units, the space in which project gives its points.
    const rt::Point p = clip->globalToLocal({press.stageX, press.stageY});
    clickScreen(p.x, p.y);
  });
  startIntro();
}

void MiniGameBlast::decideDifficulty() {
  whichDifficulty = levelForStartingLevel(getStartingLevel(), false);
  const Level& level = LEVELS[static_cast<size_t>(whichDifficulty)];
  if (*level.bread) {
    whichBread = level.bread;
  } else {
    const int pick = std::clamp(static_cast<int>(std::floor(rt::randomUniform() * 3)), 0, 2);
    whichBread = BREADS[pick];
  }
  // Five rounds of two breads offer ten targets, so the levels that need 10 hits leave no room for
  // a miss.
  needToHit = level.needToHit;
  shotsPerRound = level.shotsPerRound;
  baseSpeed = level.baseSpeed;
  speedBoostRange = level.speedBoostRange;
  baseJumpSpeed = level.baseJumpSpeed;
  baseJumpRandomizer = level.baseJumpRandomizer;
  baseSidewaySpeed = level.baseSidewaySpeed;
}

void MiniGameBlast::startIntro() {
  for (int k = 0; k < maxToHit; ++k) {
    auto icon = part("icon_" + std::to_string(k));
    icon->gotoAndStop(whichBread + "_unearned");
    icon->setVisible(false);
  }
  for (int i = 0; i < maxShots; ++i) clip->child("shot_" + std::to_string(i))->setVisible(false);
  for (Bread& b : breads) {
    b.bread3d->childAs<rt::MovieClip>("top")->gotoAndStop(whichBread);
    b.bread3d->childAs<rt::MovieClip>("bottom")->gotoAndStop(whichBread);
    b.shadow3d->gotoAndStop(whichBread);
    b.standin->gotoAndStop(whichBread);
    b.shadowstandin->gotoAndStop(whichBread);
  }
  clip->childAs<rt::TextField>("shots_txt")->setText(shotsText(shotsPerRound));
  clip->childAs<rt::TextField>("round_txt")->setText("Round 1 of " + std::to_string(maxRounds));
  clip->childAs<rt::TextField>("hit_txt")->setText("Hit 0");
  part("cookie")->gotoAndPlay("walk");
  part("pickle")->gotoAndPlay("walk");
  const bool cookie = screen.gameObj.profile().whichCharacter == "dizer";
  clip->child("cookie")->setVisible(cookie);
  clip->child("pickle")->setVisible(!cookie);
  // From here updateScreen counts the intro: icons after frame 30, first round at frame 90. The
  // breads do not move before then, because updateBreads is not called in the intro.
  isIntro = true;
  gameTimer = 0;
  auto panel = part("panel");
  panel->childAs<rt::MovieClip>("inside")->gotoAndStop(whichBread);
  clip->childAs<rt::TextField>("panel.inside.amount_txt")->setText(std::to_string(needToHit));
  panel->gotoAndPlay("show");
  resetBreads();
}

// totalHit is left alone, since hits add up over the rounds; shots left over are not carried on.
void MiniGameBlast::startRound() {
  hasFiredBread = false;
  missedOne = false;
  shotsRemaining = shotsPerRound;
  for (int i = 0; i < maxShots; ++i) clip->child("shot_" + std::to_string(i))->setVisible(i < shotsPerRound);
  clip->childAs<rt::TextField>("shots_txt")->setText(shotsText(shotsPerRound));
  clip->childAs<rt::TextField>("round_txt")
      ->setText("Round " + std::to_string(whichRound) + " of " + std::to_string(maxRounds));
  screen.gameObj.playSound("minigame_reloadgun.wav");
  resetBreads();
}

void MiniGameBlast::resetBreads(int index) {
  for (int i = 0; i < totalBreads; ++i) {
    if (index >= 0 && index != i) continue;
    Bread& b = breads[static_cast<size_t>(i)];
    b.forwardSpeed = baseSpeed + std::ceil(rt::randomUniform() * speedBoostRange);
    b.verticalSpeed = -(baseJumpSpeed + std::ceil(rt::randomUniform() * baseJumpRandomizer));
    b.finished = false;
    b.y = groundLevel;
    b.z = launchDepth;
    b.x = std::max(1.0, std::ceil(rt::randomUniform() * 1024));
    // The drift leads back to the middle and grows with the distance from it. At x = 768 and a
    // base of 40, a is 0.5 and the speed 20, turned to -20 because the bread is right of centre;
    // the scaling below makes it -32.
    const double a = std::abs(b.x - CENTRE_X) / CENTRE_X;
    b.sidewaysSpeed = MathUtility::roundHalfUp(a * baseSidewaySpeed);
    if (b.x > CENTRE_X) b.sidewaysSpeed = -b.sidewaysSpeed;
    b.turn = 45 - 90 * b.x / 1024;
    b.tilt = -90;
    // The level table holds design units, and play units are 1.6 times finer: 100 becomes 160 a
    // frame.
    b.forwardSpeed *= upscaleAmount;
    b.verticalSpeed *= upscaleAmount;
    b.sidewaysSpeed *= upscaleAmount;
    b.shadowX = b.x;
    b.shadowZ = launchDepth;
    b.shadowSize = 1;
    part("topholder")->addChild(b.bread3d);
    b.bread3d->setPosition(b.x, b.y);
    b.bread3d->setZ(b.z);
    b.launchDelay = minDelayBeforeFiring +
                    static_cast<int>(std::ceil(rt::randomUniform() * (maxDelayBeforeFiring - minDelayBeforeFiring)));
    b.launchCounter = 0;
    part("standin_topholder")->addChild(b.standin);
    // A waiting bread stands at its projected point at its size there.
    const rt::Point p = project(b.x, b.y, b.z);
    b.standin->setPosition(p.x, p.y);
    b.standin->setScale(sizeAt(b.z));
    b.standin->setRotation(b.turn);
    const rt::Point sp = project(b.shadowX, shadowHeight, b.shadowZ);
    b.shadowstandin->setPosition(sp.x, sp.y);
    b.shadowstandin->setScale(sizeAt(b.shadowZ));
  }
}

void MiniGameBlast::park(Bread& b, double x) {
  b.finished = true;
  b.x = x;
  b.y = groundLevel;
  b.z = launchDepth;
  b.shadowX = x;
  b.shadowZ = launchDepth;
  b.standin->setX(parkedX);
  b.shadowstandin->setX(parkedX);
}

void MiniGameBlast::updateBreads() {
  for (Bread& b : breads) {
    b.launchCounter += 1;
    if (b.finished || b.launchCounter < b.launchDelay) continue;
    hasFiredBread = true;
    if (b.launchCounter == b.launchDelay) screen.gameObj.playSound("minigame_launchbread.wav");
    b.verticalSpeed += gravity * upscaleAmount;
    b.y += b.verticalSpeed;
    b.z += b.forwardSpeed;
    b.x += b.sidewaysSpeed;
    b.tilt = std::min(-40.0, b.tilt + tiltAmount);
    b.bread3d->setPosition(b.x, b.y);
    b.bread3d->setZ(b.z);
    b.bread3d->setRotationX(b.tilt);

    const rt::Point p = project(b.x, b.y, b.z);
    const double s = sizeAt(b.z);
    // The height follows the tilt: at -90 sy equals s, and at the final -40 it is about 2.11 times
    // s, so the picture grows taller as the bread turns.
    const double sy = s + (1 - b.tilt / -90) * 2 * s;
    b.standin->setPosition(p.x / upscaleAmount, p.y / upscaleAmount);
    b.standin->setScaleX(std::min(1.0, s + 0.01) * upscaleAmount);
    b.standin->setScaleY(std::min(1.0, sy + 0.01) * upscaleAmount);
    b.bread3d->setVisible(false);
    b.shadow3d->setVisible(false);
    b.standin->setVisible(true);
    b.shadowstandin->setVisible(true);

    // The shadow stays at a third of the bread's depth and shrinks with its height: full size at
    // ground level, half from y = 325 upwards.
    b.shadowZ = b.z / 3;
    b.shadowX = b.x;
    b.shadowSize = std::clamp(b.y / groundLevel, 0.5, 1.0);
    const rt::Point sp = project(b.shadowX, shadowHeight, b.shadowZ);
    b.shadowstandin->setPosition(sp.x / upscaleAmount, sp.y / upscaleAmount);
    b.shadowstandin->setScale(b.shadowSize * sizeAt(b.shadowZ) / 2 * upscaleAmount);

    if (b.z >= switchContainerZ) {
      // The parent tests make each move happen once. At level 1, with no speed boost, 160 a frame
      // from -200 passes 2700 in the 19th frame of flight.
      if (b.bread3d->parent() == part("topholder").get()) part("backholder")->addChild(b.bread3d);
      if (b.standin->parent() == part("standin_topholder").get()) part("standin_backholder")->addChild(b.standin);
    }
    if (b.y > groundLevel + floorDrop) {
      park(b, missedX);
      missedOne = true;
    }
  }
  // The nearer bread is drawn over the farther one.
  Bread& first = breads[0];
  Bread& second = breads[1];
  Bread& farther = first.z > second.z ? first : second;
  if (auto* layer = farther.standin->parent()) layer->setChildIndex(*farther.standin, 0);

  // Called again each frame while both are finished, which is what drives the pause counter in
  // endRound.
  if (first.finished && second.finished) endRound();
}

// The first call opens the pause and later calls count it: 29 return early and the 30th decides.
// Reaching the needed hits ends the game before round five.
void MiniGameBlast::endRound() {
  if (!isBetweenRounds) {
    isBetweenRounds = true;
    delayBetweenTimer = 0;
    if (missedOne) {
      part("cookie")->gotoAndPlay("laugh");
      part("pickle")->gotoAndPlay("laugh");
    }
    return;
  }
  if (++delayBetweenTimer < delayBetweenRounds) return;
  isBetweenRounds = false;
  if (totalHit >= needToHit) {
    checkSuccess();
    isOutro = true;
  } else if (whichRound < maxRounds) {
    whichRound += 1;
    startRound();
  } else {
    checkSuccess();
    isOutro = true;
  }
}

void MiniGameBlast::updateScreen() {
  gameTimer += 1;
  if (isIntro && gameTimer >= delayStartTimer) {
    isIntro = false;
    startRound();
  } else if (isIntro && gameTimer >= revealStartTimer) {
    // Frame 31 gives ceil(1 / 5) = 1 and shows icon_0, frame 36 gives 2; ten icons are out by
    // frame 76, before the round starts at 90.
    const int n = static_cast<int>(std::ceil((gameTimer - revealStartTimer) / static_cast<double>(revealSpacing)));
    if (n >= 1 && n <= needToHit && n <= maxToHit) clip->child("icon_" + std::to_string(n - 1))->setVisible(true);
  } else if (!isIntro && !isOutro) {
    updateBreads();
  } else if (isOutro && !isFinished) {
    isFinished = true;
    reportResult();
  }
}

void MiniGameBlast::clickScreen(double px, double py) {
  if (isIntro || isOutro || !clip) return;
  // A press before the first launch or in the pause costs no shot.
  if (isBetweenRounds || !hasFiredBread || shotsRemaining <= 0) {
    if (shotsRemaining <= 0) screen.gameObj.playSound("minigame_noammo.wav");
    return;
  }
  shotsRemaining -= 1;
  part("flasher")->gotoAndPlay("flash");
  screen.gameObj.playSound("minigame_shootgun.wav");
  clip->childAs<rt::TextField>("shots_txt")->setText(shotsText(shotsRemaining));
  for (int i = 0; i < shotsPerRound && i < maxShots; ++i)
    clip->child("shot_" + std::to_string(i))->setVisible(i < shotsRemaining);
  // The loop does not stop at the first hit, so one shot can take both breads when they are close
  // together.
  for (Bread& b : breads) {
    // A bread already hit or fallen is out of this round, wherever it lies.
    if (b.finished) continue;
    const rt::Point p = project(b.x, b.y, b.z);
    if (std::hypot(px - p.x, py - p.y) > hitRadius(b.z)) continue;
    // p was taken before park overwrites the position, so the burst shows where the bread was.
    b.burst->setPosition(p.x, p.y);
    b.burst->setScale(1);
    b.burst->gotoAndPlay(1);
    totalHit += 1;
    park(b, parkedX);
    updateBreadIcons();
    clip->childAs<rt::TextField>("hit_txt")->setText("Hit " + std::to_string(totalHit));
    screen.gameObj.playSound("landburger2.wav");
  }
}

void MiniGameBlast::updateBreadIcons() {
  for (int k = 0; k < needToHit && k < maxToHit; ++k)
    if (totalHit > k) part("icon_" + std::to_string(k))->gotoAndStop(whichBread + "_earned");
}

// The result fields are settled here, before updateScreen reports them in the next frame. Four
// hits where six are needed pay 100 cents.
void MiniGameBlast::checkSuccess() {
  if (totalHit >= needToHit)
    choosePrize();
  else if (totalHit == 0)
    clearPrize();
  else
    winTips(25.0 * totalHit);
}

// The listener goes first, as its handler uses clip. Fresh Bread values drop the shared pointers
// to the clips, and the reset clip makes a second call skip the removal.
void MiniGameBlast::destroy() {
  press_.remove();
  for (Bread& b : breads) b = Bread{};
  if (clip && clip->parent()) clip->parent()->removeChild(*clip);
  clip.reset();
}

}  // namespace slush
