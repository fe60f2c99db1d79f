/*
 * Runs a shooting game in which targets from a JSON table appear by level and each press squirts
 * the gun at the pressed point. setupScreen() builds the clips and calls reset(), which copies the
 * level's targets out of a shared table and prepares the wall picture that collects splats.
 * updateScreen() then goes through an intro with a sign, the play itself and a closing wait, while
 * clickScreen() keeps the score in enemiesHit. When play ends, checkSuccess() turns that score
 * into a prize, tips or nothing, and the report follows after the wait.
 */
#include "screens/minigames/MiniGameHotshot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "api/utils/ElasticEase.h"
#include "api/utils/Tracer.h"
#include "data/CatalogReader.h"
#include "rt/bitmap.h"
#include "rt/library.h"
#include "rt/random.h"
#include "rt/text.h"
#include "screens/MiniGameHost.h"
#include "screens/MiniGameScreen.h"
#include "screens/minigames/MiniGameRegistry.h"

namespace slush {

namespace {
constexpr double DEG = 180 / std::numbers::pi;
}  // namespace

// --- the spawn table

std::array<MiniGameHotshot::SpawnList, 15> MiniGameHotshot::readSpawnTable(std::string_view json,
                                                                           const std::string& source) {
  // Levels start at 1, so element 0 stays empty and the level itself serves as the index.
  std::array<SpawnList, 15> sets;
  CatalogReader reader(source, json);
  for (size_t i = 0; i < reader.size(); ++i) {
    CatalogReader::Row row = reader.row(i);
    const int level = row.requireInt("level", 1, MAX_LEVEL);
    const double start = row.requireInt("start", 0, 100000);
    const double duration = row.requireInt("duration", 1, 100000);
    std::string type = row.requireString("type");
    if (type != HotshotEnemy::TYPE_PEPPER && type != HotshotEnemy::TYPE_GUAC && type != HotshotEnemy::TYPE_PINTO &&
        type != HotshotEnemy::TYPE_FLYER)
      row.fail("unknown type '" + type + "'");
    std::string action = row.requireString("action");
    if (action != HotshotEnemy::ACTION_POPUP && action != HotshotEnemy::ACTION_WALK &&
        action != HotshotEnemy::ACTION_FLY && action != HotshotEnemy::ACTION_JUMP)
      row.fail("unknown action '" + action + "'");
    const bool back = row.boolOr("back", false);
    const std::vector<double> from = row.numberListOr("from", {}, 2, -10000, 10000);
    const std::vector<double> to = row.numberListOr("to", {-1, -1}, 2, -10000, 10000);
    const double rotation = row.numberOr("rotation", 0, -360, 360);
    const std::vector<double> jump = row.numberListOr("jump", {0, 0}, 2, 0, 10000);
    // The list defaults to empty, so a row without "from" is caught here, before from[0] and
    // from[1] are read.
    if (from.size() != 2) row.fail("a target needs its first point");
    row.finish();
    // These records are patterns that are not played themselves; setupEnemies() works with copies
    // made by clone(this).
    sets[static_cast<size_t>(level)].push_back(
        std::make_unique<HotshotEnemy>(start, duration, nullptr, std::move(type), std::move(action), back, from[0],
                                       from[1], to[0], to[1], rotation, jump[0], jump[1]));
  }
  return sets;
}

const std::array<MiniGameHotshot::SpawnList, 15>& MiniGameHotshot::enemySets() {
  // The table is read on the first call and then shared by all games of this kind for the rest of
  // the run.
  static const std::array<SpawnList, 15> sets =
      readSpawnTable(CatalogReader::embeddedText("hotshot_targets.json"), "hotshot_targets.json");
  return sets;
}

double MiniGameHotshot::easeOut(double t, double b, double c, double d, double a, double p) {
  return ElasticEase::easeOut(t, b, c, d, a, p);
}
double MiniGameHotshot::easeIn(double t, double b, double c, double d, double a, double p) {
  return ElasticEase::easeIn(t, b, c, d, a, p);
}

int MiniGameHotshot::aimFrame(double x) {
  // Frames count from 1, while a pointer at or left of the edge gives 0 or less, hence the clamp;
  // a pointer beyond the right edge stays on the last frame.
  const double step = std::ceil(x / DESIGN_WIDTH * AIM_STEPS);
  return static_cast<int>(std::clamp(step, 1.0, static_cast<double>(AIM_STEPS)));
}

// --- set-up and teardown

void MiniGameHotshot::join(MiniGameRegistry& registry) {
  registry.add(TYPE_HOTSHOT, [](MiniGameScreen& screen, std::shared_ptr<rt::MovieClip> holder) {
    return MiniGame::create<MiniGameHotshot>(screen, std::move(holder));
  });
}

MiniGameHotshot::~MiniGameHotshot() {
  destroy();
}

std::shared_ptr<rt::MovieClip> MiniGameHotshot::part(std::string_view path) const {
  return clip->childAs<rt::MovieClip>(path);
}

std::shared_ptr<rt::MovieClip> MiniGameHotshot::layer(bool back) const {
  return part(back ? "bgenemyholder" : "enemyholder");
}

void MiniGameHotshot::setupScreen() {
  clip = rt::Library::global()->createClip("minigameHotshotMC");
  container->addChild(clip);
  screen.setTitle("Rorid Ever");
  setupPrizes(usePrizes);
  screen.setPrizesAlreadyWon(getPrizesAlreadyWon(), static_cast<int>(prizeSKUs.size()));

  // These parts must not take presses: the handler below goes by the event's target, and a press
  // caught by one of them would not count as on a target.
  for (const char* name : {"reticule", "gun", "particles", "jet"}) {
    auto p = clip->child(name);
    p->setMouseEnabled(false);
    if (auto* group = dynamic_cast<rt::Container*>(p.get())) group->setMouseChildren(false);
  }
  clip->child("reticule")->setVisible(false);
  // This clip is not put on the stage; addSplat() uses it as a stamp for the wall picture.
  splatMC = rt::Library::global()->createClip("minigame_hotshot_wallsplat");
  part("jet")->gotoAndStop(JET_REST_FRAME);
  part("particles")->gotoAndStop(part("particles")->totalFrames());

  press_ = clip->listen(rt::EventType::POINTER_DOWN, [this](rt::Event& e) {
    auto& press = static_cast<rt::PointerEvent&>(e);
    bool onTarget = false;
    // Only a direct child of one of the two target layers counts, so an object nested deeper would
    // be treated as a miss.
    if (auto* hit = dynamic_cast<rt::DisplayObject*>(e.target)) {
      const rt::DisplayObject* parent = hit->parent();
      onTarget = parent && (parent == layer(false).get() || parent == layer(true).get());
    }
    clickScreen(press.stageX, press.stageY, onTarget);
  });
  reset();
}

void MiniGameHotshot::decideDifficulty() {
  whichDifficulty = levelForStartingLevel(getStartingLevel(), true);
}

void MiniGameHotshot::reset() {
  decideDifficulty();
  // The level has to be decided first, as it picks the hits needed here and the frames shown
  // below.
  needToHit = hitAmounts[static_cast<size_t>(whichDifficulty)];
  clip->childAs<rt::TextField>("counter.inside.num_txt")->setText(std::to_string(needToHit));
  clip->gotoAndStop(whichDifficulty);
  // The three grounds repeat: levels 1, 2 and 3 show frames 1, 2 and 3, level 4 shows 1 again and
  // level 14 shows 2.
  part("ground")->gotoAndStop((whichDifficulty - 1) % 3 + 1);

  // The wall picture: the device's resolution, shown at 1/u, so splats stay sharp.
  const rt::Matrix m = container->concatenatedMatrix();
  // hypot(a, b) is the horizontal scale on the device, even when rotated. The floor of 0.25 keeps
  // the picture from shrinking to nothing and 1 / upscaleAmount from dividing by zero.
  upscaleAmount = std::max(0.25, std::hypot(m.a, m.b));
  if (!splatBMP) {
    splatBMP = rt::BitmapData::create(std::floor(DESIGN_WIDTH * upscaleAmount),
                                      std::floor(DESIGN_HEIGHT * upscaleAmount), true, 0x00000000);
    splatBitmap = std::make_shared<rt::Bitmap>(splatBMP, rt::PixelSnapping::Auto, true);
    splatBitmap->setScale(1 / upscaleAmount);
    auto holder = part("bgsplatholder");
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    holder->addChild(splatBitmap);
  } else {
    // Filling with fully transparent pixels wipes the old splats while the bitmap stays in its
    // holder.
    splatBMP->fillRect(splatBMP->rect(), 0x00000000);
  }
  auto gunParticles = part("gun.particles");
  gunParticles->gotoAndStop(gunParticles->totalFrames());

  // This must come before the "Hit 0/" text, which shows the totalEnemies it counts.
  setupEnemies();
  isIntro = true;
  introTimer = 0;
  gameTimer = 0;
  enemiesHit = 0;
  clip->childAs<rt::TextField>("hits_txt")->setText("Hit 0/" + std::to_string(totalEnemies));
  clip->childAs<rt::TextField>("need_txt")->setText("Need " + std::to_string(needToHit));
}

void MiniGameHotshot::setupEnemies() {
  for (auto& e : enemies) e->destroy();
  enemies.clear();
  for (const auto& record : enemySets()[static_cast<size_t>(whichDifficulty)]) enemies.push_back(record->clone(this));
  // The total is taken now because the list shrinks as targets are removed, while the text keeps
  // showing the full number.
  totalEnemies = static_cast<int>(enemies.size());
}

void MiniGameHotshot::removeEnemy(HotshotEnemy* target) {
  auto at = std::find_if(enemies.begin(), enemies.end(), [&](const auto& e) { return e.get() == target; });
  // A target that is no longer in the list is ignored, so a repeated removal does nothing.
  if (at == enemies.end()) return;
  (*at)->destroy();
  // Erasing frees the target, so a caller that passed itself in must not touch its own members
  // afterwards.
  enemies.erase(at);
}

void MiniGameHotshot::destroy() {
  // The press handler holds this, so it goes before anything it would use.
  press_.remove();
  if (splatBitmap && splatBitmap->parent()) splatBitmap->parent()->removeChild(*splatBitmap);
  if (splatBMP) splatBMP->dispose();
  splatBitmap.reset();
  splatBMP.reset();
  for (auto& e : enemies) e->destroy();
  enemies.clear();
  splatMC.reset();
  if (clip && clip->parent()) clip->parent()->removeChild(*clip);
  clip.reset();
}

// --- the frame

void MiniGameHotshot::updateScreen() {
  if (!clip) return;
  updateGun();
  if (isIntro) {
    // The sign waits for earlyIntroMax frames before it moves; the gun already follows the
    // pointer, as updateGun() ran above.
    if (earlyIntroTimer < earlyIntroMax) {
      earlyIntroTimer += 1;
      return;
    }
    introTimer += 1;
    auto sign = part("counter");
    // The easing takes time, start, distance and length. The sign drops from signTopY to
    // signRestY, waits there, and from signRiseAt travels the same distance back with the sign of
    // the distance reversed.
    if (introTimer <= signMoveFrames)
      sign->setY(easeOut(introTimer, signTopY, signRestY - signTopY, signMoveFrames, signAmplitude, signPeriod));
    else if (introTimer >= signRiseAt)
      sign->setY(
          easeIn(introTimer - signRiseAt, signRestY, signTopY - signRestY, signMoveFrames, signAmplitude, signPeriod));
    else
      sign->setY(signRestY);
    if (introTimer >= introTimerMax) {
      // The sign is set to its exact resting place out of view of the easing, whatever value the
      // last step gave. Play begins with the next frame, since this branch returns.
      sign->setY(signTopY);
      isIntro = false;
    }
    return;
  }
  if (isDone) {
    if (reported) return;
    doneTimer += 1;
    if (doneTimer == doneTimerMax) {
      reported = true;
      if (chilifeathersHit > 0) {
        Tracer::debug("Hit " + std::to_string(chilifeathersHit) + " Chilifeathers");
        screen.gameObj.recordTagged("chilifeather", chilifeathersHit);
      }
      reportResult();
    }
    return;
  }
  // Play ends when no targets are left or the time is up. isDone sends later frames into the
  // branch above, so the score is judged once.
  if (enemies.empty() || gameTimer > maxGameTime) {
    checkSuccess();
    isDone = true;
    return;
  }
  gameTimer += 1;
  // From the end of the list, as a target may take itself out during the pass.
  for (size_t i = enemies.size(); i-- > 0;) {
    // One update may remove more than one target. With five targets, if the update at index 4
    // takes out two, three are left and index 3 must be skipped.
    if (i >= enemies.size()) continue;
    enemies[i]->updateEnemy();
  }
}

void MiniGameHotshot::updateGun() {
  const rt::Point p{clip->mouseX(), clip->mouseY()};
  auto reticule = clip->child("reticule");
  reticule->setPosition(p.x, p.y);
  auto gun = part("gun");
  gun->gotoAndStop(aimFrame(p.x));
  // The gun sits at gunBaseY for a pointer at the top edge and is moved by the full gunSwingY at
  // the bottom; halfway down it gets half the swing.
  gun->setY(gunBaseY + p.y / DESIGN_HEIGHT * gunSwingY);
}

void MiniGameHotshot::checkSuccess() {
  if (enemiesHit >= needToHit) {
    choosePrize();
    screen.gameObj.playSound("customer_happy.wav");
    return;
  }
  screen.gameObj.playSound("customer_decent.wav");
  // Falling short still pays for each hit, so three hits bring 3 * CENTS_A_HIT; only a score of
  // zero leaves the player with nothing.
  if (enemiesHit > 0)
    winTips(enemiesHit * CENTS_A_HIT);
  else
    clearPrize();
}

// --- presses

void MiniGameHotshot::burstAt(double stageX, double stageY) {
  auto particles = part("particles");
  const rt::Point p = clip->globalToLocal({stageX, stageY});
  particles->setPosition(p.x, p.y);
  // The current scale is negated rather than set, so its size is kept and about half of the bursts
  // appear mirrored against the one before.
  if (rt::randomUniform() < 0.5) particles->setScaleX(-particles->scaleX());
  particles->gotoAndPlay(1);
}

void MiniGameHotshot::clickScreen(double stageX, double stageY, bool onTarget) {
  if (!clip) return;
  // On a touch screen the pointer jumps to the press: the gun turns to it first.
  updateGun();
  screen.gameObj.playSound("hotshotsquirt.wav");
  auto gun = part("gun");
  gun->childAs<rt::MovieClip>("middle")->gotoAndPlay("squirt");
  gun->childAs<rt::MovieClip>("logo")->gotoAndPlay("squirt");
  gun->childAs<rt::MovieClip>("particles")->gotoAndPlay(1);

  bool hit = false;
  if (onTarget) {
    for (auto& e : enemies) {
      if (!e->checkHittingEnemy(stageX, stageY)) continue;
      hit = true;
      enemiesHit += 1;
      if (e->type == HotshotEnemy::TYPE_FLYER) chilifeathersHit += 1;
      // The first target that accepts the press ends the search, so overlapping targets cannot
      // score twice from one press.
      break;
    }
  }
  const rt::Point p = clip->globalToLocal({stageX, stageY});
  // During the intro a press on the sign gives a burst instead of a splat on the wall behind it;
  // the test takes stage coordinates, not the local point p.
  if (isIntro && part("counter.inside")->hitTestPoint(stageX, stageY, true))
    burstAt(stageX, stageY);
  else if (!hit)
    addSplat(p.x, p.y);
  else
    burstAt(stageX, stageY);

  // The stream, drawn downward from its origin, reaches from the press point to the nozzle.
  auto jet = part("jet");
  jet->setPosition(p.x, p.y);
  jet->gotoAndPlay(1);
  auto nozzle = gun->child("particles");
  // Adding the two positions gives the nozzle in the clip's coordinates as long as the gun is
  // neither scaled nor rotated.
  const double nx = gun->x() + nozzle->x(), ny = gun->y() + nozzle->y();
  const double dx = nx - p.x, dy = ny - p.y;
  // The height is that of the upright bounding box, so the rotation is cleared before the length
  // is set; otherwise the last shot's angle would distort it.
  jet->setRotation(0);
  jet->setHeight(std::hypot(dx, dy));
  // The 270 turns an angle measured from the x axis into one measured from straight down. A nozzle
  // right below the press gives 90 + 270 = 360, no turn; one equally far right and below gives 45
  // + 270 = 315.
  jet->setRotation(270 + std::atan2(dy, dx) * DEG);

  clip->childAs<rt::TextField>("hits_txt")
      ->setText("Hit " + std::to_string(enemiesHit) + "/" + std::to_string(totalEnemies));
  if (hit) screen.gameObj.playSound("minigame_hotshot_hit.wav");
}

void MiniGameHotshot::addSplat(double x, double y) {
  if (!splatBMP || !splatMC) return;
  const double u = upscaleAmount;
  const int frames = splatMC->totalFrames();
  // Frames run from 1 to the total; the clamp covers a draw that reaches 1.
  const int frame = std::clamp(static_cast<int>(std::floor(rt::randomUniform() * frames)) + 1, 1, frames);
  splatMC->gotoAndStop(frame);
  const double scale = (0.5 + rt::randomUniform() * 0.5) * u;
  const double turn = rt::randomUniform() * 360;
  // The picture is u times the design size, so with u = 2 a press at (100, 50) is stamped at (200,
  // 100), and the bitmap's scale of 1/2 shows it back at the pressed point.
  splatMC->setPosition(x * u, y * u);
  splatMC->setScale(scale);
  splatMC->setRotation(turn);
  // The matrix carries the position, scale and turn set above, so it must be read after them. The
  // splat becomes pixels, and one clip can serve any number of shots.
  splatBMP->draw(*splatMC, splatMC->matrix());
}

}  // namespace slush
