/*
 * Runs the batting game as a chain of flags that updateScreen() moves on once a frame: isIntro,
 * isWindingUp, isBallThrown and isShowingMessage, with windup() starting each pitch. A pitch ends
 * either in clickScreen(), which judges a swing by the ball's depth, or in updateBall(), which
 * counts a strike when the ball gets past without a swing. Both call showMessage() before
 * checkSuccess(), because the wording depends on the misses counted so far. checkSuccess() settles
 * the prize at once, but reportResult() waits until the message has run out.
 */
#include "screens/minigames/MiniGameHomeRun.h"

#include <algorithm>
#include <cmath>

#include "api/utils/MathUtility.h"
#include "api/utils/Tracer.h"
#include "data/ClothingData.h"
#include "data/ClothingItem.h"
#include "data/UserData.h"
#include "models/Worker.h"
#include "rt/library.h"
#include "rt/random.h"
#include "screens/MiniGameHost.h"
#include "screens/MiniGameScreen.h"
#include "screens/minigames/MiniGameRegistry.h"

namespace slush {

namespace {

// The level factor by level, with an empty element 0.
constexpr std::array<double, MiniGame::MAX_LEVEL + 1> LEVEL_FACTORS = {0,   1,   1.1, 1.2, 1.3, 1.4, 1.5, 1.6,
                                                                       1.7, 1.8, 1.9, 2,   2,   2,   2};
constexpr double FASTBALL_MAX_FACTOR = 1.65;
// How far from its holder a projected ball or shadow may be placed.
constexpr double OFF_SCREEN = 10000;

constexpr std::array<std::string_view, 23> MALE_HAIR = {
    "hair_short_1",      "hair_wedge_1",  "hair_fade_1",      "hair_wave_1",   "hair_fauxhawk_1", "hair_pompadour_1",
    "hair_hitopfade_1",  "hair_shaved_1", "hair_mohawk_1",    "hair_afro_1",   "hair_cornrows_1", "hair_twist_1",
    "hair_dreadlocks_1", "hair_mullet_1", "hair_primitive_1", "hair_curly_1",  "hair_sidepart_1", "hair_bald_1",
    "hair_combover_1",   "hair_spiked_1", "hair_emo_1",       "hair_shaggy_1", "hair_curtains_1"};
constexpr std::array<std::string_view, 17> FEMALE_HAIR = {
    "hair_ponytailbangs_1", "hair_ponytail_1", "hair_straight_1",  "hair_curls_1",     "hair_wavy_1",  "hair_crimped_1",
    "hair_pinup_1",         "hair_flipped_1",  "hair_glam_1",      "hair_chelsea_1",   "hair_pixie_1", "hair_ravov_1",
    "hair_odango_1",        "hair_pigtails_1", "hair_twintails_1", "hair_afropuffs_1", "hair_bun_1"};

// A position among n with equal chances; a draw that reaches 1 stays inside.
size_t pick(size_t n) {
  // Needs n of at least 1: with 0, n - 1 would wrap round to the largest size_t. A draw of 0.5
  // among 7 gives floor(3.5) = 3.
  return std::min(static_cast<size_t>(std::floor(rt::randomUniform() * static_cast<double>(n))), n - 1);
}

}  // namespace

void MiniGameHomeRun::join(MiniGameRegistry& registry) {
  registry.add(TYPE_HOMERUN, [](MiniGameScreen& screen, std::shared_ptr<rt::MovieClip> holder) {
    return MiniGame::create<MiniGameHomeRun>(screen, std::move(holder));
  });
}

// pitcherData is declared after pitcher and so dies before it, while the figure still refers to
// it; destroy() lets the figure go first.
MiniGameHomeRun::~MiniGameHomeRun() {
  destroy();
}

MiniGameHomeRun::Pitch MiniGameHomeRun::pitchOf(std::string_view kind) {
  // Negative speedY lifts the ball and positive gravity pulls it back down. Where curve and speedX
  // have opposite signs the ball swings out and comes back: a level 1 curveball starts at -2.5 and
  // gains 0.12 a frame, so its sideways speed turns positive on frame 21.
  if (kind == "sinker") return {0, -4, -2.5, 0.2, 0};
  if (kind == "splitter") return {0, -6, -2, 0.2, 0};
  if (kind == "fastball") return {0, -1, -5, 0.07, 0};
  if (kind == "curveball") return {-2.5, -1, -2.8, 0.05, 0.12};
  if (kind == "screwball") return {4.5, -3, -2.9, 0.2, -0.22};
  return {0, -1, -3, 0.05, 0};
}

double MiniGameHomeRun::levelFactor(int level, std::string_view kind) {
  // The clamp keeps the index off the empty element 0 and inside the table. At level 8 the table
  // gives 1.7, which a fastball cuts to 1.65, so its depth speed becomes -5 * 1.65 = -8.25 a
  // frame.
  const double factor = LEVEL_FACTORS[static_cast<size_t>(std::clamp(level, 1, MAX_LEVEL))];
  return kind == "fastball" ? std::min(factor, FASTBALL_MAX_FACTOR) : factor;
}

int MiniGameHomeRun::pitcherRow(int team) {
  // A row is a position in TEAM_PITCHERS, not a team number: team 12 sits in row 6.
  for (size_t i = 0; i < TEAM_PITCHERS.size(); ++i)
    if (TEAM_PITCHERS[i].team == team) return static_cast<int>(i);
  return -1;
}

MiniGameHomeRun::Swing MiniGameHomeRun::swingAt(double z) {
  // Both edges of the home run band belong to it. A level 1 fastball drops 5 a frame from 150 and
  // spends five frames there (50, 45, 40, 35, 30); at level 8 it passes 51, 42.75, 34.5 and 26.25,
  // which leaves two.
  if (z > 60) return Swing::TooEarly;
  if (z > 50) return Swing::FoulLeft;
  if (z >= 30) return Swing::HomeRun;
  if (z >= 20) return Swing::FoulRight;
  return Swing::TooLate;
}

std::shared_ptr<rt::MovieClip> MiniGameHomeRun::part(const std::string& name) const {
  return clip->childAs<rt::MovieClip>(name);
}

void MiniGameHomeRun::setupScreen() {
  clip = rt::Library::global()->createClip("minigameHomeRunMC");
  container->addChild(clip);
  screen.setTitle("Dida Vor Uzezu");
  setupPrizes(usePrizes);
  screen.setPrizesAlreadyWon(getPrizesAlreadyWon(), static_cast<int>(prizeSKUs.size()));

  const Worker::Services services = screen.gameObj.workerServices();
  worker = std::make_unique<Worker>(services, clip->childAs<rt::Container>("batter"), screen.gameObj.workerData(), 0, 0,
                                    1, true);
  clip->child("batter.standin")->setVisible(false);
  worker->playAnimation("batterup");
  setupPitcher();

  ballHolder_ = part("ballholder");
  shadowHolder_ = part("shadowholder");
  ball_ = ballHolder_->childAs<rt::MovieClip>("ball");
  shadow_ = shadowHolder_->childAs<rt::MovieClip>("shadow");
  message_ = part("message");
  auto scoreboard = part("scoreboard");
  scoreboard->stop();
  scoreboard->setVisible(false);

  // reset() works on the ball, shadow and message clips, so it must follow the lines that fetch
  // them.
  reset();
  press_ = clip->listen(rt::EventType::POINTER_DOWN, [this](rt::Event&) { clickScreen(); });
}

void MiniGameHomeRun::reset() {
  decideDifficulty();
  // Each allowed miss needs its own strike_N clip in the artwork, so raising allowedMisses means
  // adding lights there too.
  for (int i = 1; i <= allowedMisses; ++i) {
    auto light = part("strike_" + std::to_string(i));
    light->setVisible(true);
    light->gotoAndStop(1);
  }
  currentMisses = 0;
  isBallThrown = false;
  isWindingUp = false;
  isShowingMessage = false;
  message_->gotoAndStop(1);
  hideBall();
  isIntro = true;
  introTimer = 0;
}

void MiniGameHomeRun::decideDifficulty() {
  // The level is worked out once for each game object; a later reset() keeps it.
  if (didSetDifficulty) return;
  didSetDifficulty = true;
  whichDifficulty = levelForStartingLevel(getStartingLevel(), true);
}

void MiniGameHomeRun::setupPitcher() {
  // A new pitcher replaces the one on the mound, whose look is rewritten below.
  if (pitcher) pitcher->destroy();
  pitcher.reset();
  UserData& profile = screen.gameObj.profile();
  // The away team is tried first, then the home team, and if neither has a row one is drawn, so
  // row is a valid index from here on.
  int row = pitcherRow(profile.getAwayTeam());
  if (row < 0) row = pitcherRow(profile.getHomeTeam());
  if (row < 0) row = static_cast<int>(pick(TEAM_PITCHERS.size()));
  const TeamPitcher& team = TEAM_PITCHERS[static_cast<size_t>(row)];
  pitcherTeam = team.team;

  // Starting from a fresh WorkerData drops traits of an earlier pitcher that the code below may
  // not set again, such as a beard.
  pitcherData = WorkerData();
  const std::string gender(rt::randomUniform() < 0.5 ? WorkerData::GENDER_FEMALE : WorkerData::GENDER_MALE);
  const bool male = gender == WorkerData::GENDER_MALE;
  pitcherData.gender = gender;
  pitcherData.randomizeFace();
  const std::string word(team.word);
  pitcherData.shirt = "shirt_" + word + "_" + gender;
  pitcherData.pants = "pants_" + word + "_" + gender;
  pitcherData.hat = std::string(team.cap);
  pitcherData.shoes = "shoes13";
  pitcherData.accb.clear();
  pitcherData.hair = std::string(male ? MALE_HAIR[pick(MALE_HAIR.size())] : FEMALE_HAIR[pick(FEMALE_HAIR.size())]);
  if (male && rt::randomUniform() > 0.5) {
    const std::vector<std::string> beards =
        screen.gameObj.clothingData().getAvailableClothingTags(ClothingItem::TYPE_FACIALHAIR, gender, false, true);
    // pick() cannot take an empty list, so this case is caught before the draw.
    if (beards.empty())
      Tracer::warn("The batting game's pitcher finds no facial hair in the default wardrobe; none is worn");
    else
      pitcherData.facialhair = beards[pick(beards.size())];
  }
  pitcher = std::make_unique<Worker>(screen.gameObj.workerServices(), clip->childAs<rt::Container>("pitcher"),
                                     pitcherData, 0, 0, 0.7);
  pitcher->playAnimation("pitchstand");
}

void MiniGameHomeRun::updateScreen() {
  if (!clip) return;
  if (worker) worker->animateModel();
  if (pitcher) pitcher->animateModel();
  // The blocks follow the order of the phases, so a finished phase hands over within the frame: a
  // windup() called here gets its first tick just below, and a thrown ball makes its first move at
  // once.
  if (isIntro) {
    introTimer += 1;
    if (introTimer >= introTimerMax) windup();
  }
  if (isWindingUp) {
    windupTimer += 1;
    if (windupTimer >= windupTimerMax) throwBall();
  }
  if (isBallThrown) updateBall();
  if (isShowingMessage) {
    messageTimer += 1;
    if (messageTimer >= messageTimerMax) {
      isShowingMessage = false;
      if (gotHomeRun || currentMisses >= allowedMisses) {
        if (!reported) {
          reported = true;
          reportResult();
        }
      } else {
        windup();
      }
    }
  }
}

void MiniGameHomeRun::setupBallSpeed() {
  // The kind is drawn as the wind-up begins; throwBall() later sets only the position and relies
  // on these speeds.
  pitchKind = std::string(PITCH_KINDS[pick(PITCH_KINDS.size())]);
  usePitch(pitchKind);
  // The sideways and upward starting speeds do not grow with the level. A sinker at level 11
  // (factor 2) has speedZ -5 and gravity 0.4 but still starts with speedY -4.
  const double factor = levelFactor(whichDifficulty, pitchKind);
  ballSpeedZ *= factor;
  ballGravity *= factor;
  ballCurve *= factor;
}

void MiniGameHomeRun::usePitch(std::string_view kind) {
  const Pitch p = pitchOf(kind);
  ballSpeedX = p.speedX;
  ballSpeedY = p.speedY;
  ballSpeedZ = p.speedZ;
  ballGravity = p.gravity;
  ballCurve = p.curve;
}

void MiniGameHomeRun::windup() {
  setupBallSpeed();
  hideBall();
  isShowingMessage = false;
  // A struck ball may still be flying when the message ends; clearing the flag stops updateBall()
  // from moving it during the wind-up.
  isBallThrown = false;
  isIntro = false;
  isWindingUp = true;
  windupTimer = 0;
  if (pitcher) pitcher->playAnimation("pitchthrow");
}

void MiniGameHomeRun::throwBall() {
  ballX = ballStartingX;
  ballY = ballStartingY;
  ballZ = ballStartingZ;
  isWindingUp = false;
  isBallThrown = true;
  screen.gameObj.playSound("throwpitch.wav", false, 0.5);
}

void MiniGameHomeRun::hideBall() {
  // The clips are not made invisible, only moved far to the left, until projectBall() places them
  // again.
  ball_->setX(-1000);
  shadow_->setX(-1000);
}

void MiniGameHomeRun::projectBall() {
  // ballZ must be above 0, which updateBall() ensures by returning early at cameraZ. At depth 50 f
  // is 1, so a ball at x 0, y -100 is placed at (-3, 42); at depth 150 the same offsets shrink to
  // a third.
  const double f = viewerZ / ballZ;
  // The size divides by depth plus viewer distance, so it stays below 1 however near the ball
  // comes: 0.25 at depth 150, 0.5 at depth 50.
  const double k = viewerZ / (viewerZ + ballZ);
  // A ball a hair's breadth from the camera projects absurdly far off the
  // screen; it is kept where the renderer still counts in whole pixels.
  auto offScreen = [](double v) { return std::clamp(v, -OFF_SCREEN, OFF_SCREEN); };
  const double x = offScreen((ballX - viewerX) * f);
  ball_->setPosition(x, offScreen((ballY - viewerY) * f));
  ball_->setScale(k);
  // The shadow lies just under the ground, at y = 1.
  shadow_->setPosition(x, offScreen((1 - viewerY) * f));
  shadow_->setScale(k);
}

void MiniGameHomeRun::updateBall() {
  // Speeds change before the position. The first frame of a level 1 sinker gives speedY -4 + 0.2 =
  // -3.8, then y -103.8 and depth 147.5.
  ballSpeedY += ballGravity;
  ballSpeedX += ballCurve;
  ballX += ballSpeedX;
  ballY += ballSpeedY;
  ballZ += ballSpeedZ;
  if (ballY >= 0) {
    // A bounce off the ground, without loss.
    ballY = 0;
    ballSpeedY = -ballSpeedY;
  }
  if (ballZ <= cameraZ) {
    isBallThrown = false;
    hideBall();
    // A pitch let through is a called strike, unless a swing already
    // counted for it or the game is over.
    if (!isShowingMessage && !reported) {
      showMessage("strike");
      checkSuccess();
    }
    return;
  }
  projectBall();
}

void MiniGameHomeRun::clickScreen() {
  // With these four ruled out a pitch is in flight. showMessage() then raises isShowingMessage,
  // which limits each pitch to one swing.
  if (reported || isShowingMessage || isWindingUp || isIntro) return;
  screen.gameObj.playSound("swingbat.wav", false, 0.5);
  if (worker) worker->playAnimation("batterswing");
  const Swing swing = swingAt(ballZ);
  switch (swing) {
    case Swing::TooEarly:
    case Swing::TooLate:
      showMessage("strike");
      break;
    case Swing::FoulLeft:
    case Swing::FoulRight: {
      const double side = swing == Swing::FoulLeft ? -1 : 1;
      showMessage("foul");
      // A struck ball flies on from where it is. Its positive speedZ takes it away from the
      // batter, so the depth test in updateBall() no longer ends the flight; the next windup()
      // does, if there is one.
      ballSpeedX = 55 * side;
      ballSpeedY = -45;
      ballSpeedZ = 4;
      ballCurve = 0.05 * side;
      ballGravity = 0.06;
      screen.gameObj.playSound("boing.wav");
      break;
    }
    case Swing::HomeRun:
      showMessage("homerun");
      ballSpeedX = 0;
      ballSpeedY = -55;
      ballSpeedZ = 15;
      ballGravity = 0.03;
      screen.gameObj.playSound("hitball.wav", false, 0.5);
      // Must be set before checkSuccess() runs, which would otherwise count the swing as a miss.
      gotHomeRun = true;
      part("scoreboard")->setVisible(true);
      part("scoreboard")->play();
      break;
  }
  checkSuccess();
}

void MiniGameHomeRun::showMessage(std::string name) {
  isShowingMessage = true;
  // Only a home run has a fixed length; for the others a draw of 0.5 gives 60 + 0.5 * 30 = 75
  // frames.
  messageTimer = 0;
  // currentMisses does not yet include this miss, so with three allowed a strike at two misses
  // reads "out". A foul as the last miss keeps its own wording, though it ends the game as well.
  if (currentMisses == allowedMisses - 1 && name == "strike") name = "out";
  if (name == "homerun")
    messageTimerMax = baseMessageTimerMax;
  else
    messageTimerMax = static_cast<int>(MathUtility::roundHalfUp(
        baseMessageTimerMax + rt::randomUniform() * (maxMessageTimerMax - baseMessageTimerMax)));
  messageName = name;
  message_->childAs<rt::MovieClip>("inside")->gotoAndStop(name);
  message_->gotoAndPlay("show");
}

void MiniGameHomeRun::checkSuccess() {
  if (gotHomeRun) {
    choosePrize();
    screen.gameObj.playSound("customer_happy.wav");
    if (currentMisses == 0) screen.gameObj.recordTagged("homerun");
    return;
  }
  clearPrize();
  currentMisses += 1;
  if (currentMisses == allowedMisses) screen.gameObj.playSound("customer_decent.wav");
  updateMisses();
}

void MiniGameHomeRun::updateMisses() {
  // Every light is set from the count: after two misses lights 1 and 2 show frame 2 and light 3
  // stays on frame 1.
  for (int i = 1; i <= allowedMisses; ++i) part("strike_" + std::to_string(i))->gotoAndStop(i <= currentMisses ? 2 : 1);
}

void MiniGameHomeRun::destroy() {
  // The destructor calls this again after an earlier call, so the figures and the clip are tested
  // before use.
  if (worker) worker->destroy();
  worker.reset();
  if (pitcher) pitcher->destroy();
  pitcher.reset();
  press_.remove();
  ball_.reset();
  shadow_.reset();
  ballHolder_.reset();
  shadowHolder_.reset();
  message_.reset();
  if (clip && clip->parent()) clip->parent()->removeChild(*clip);
  clip.reset();
}

}  // namespace slush
