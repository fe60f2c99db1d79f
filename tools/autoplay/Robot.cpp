/*
 * Plays the game without a window: it steps frames, moves a simulated pointer and reads the game's
 * own objects to see what each press did. boot goes from the title through a save slot into a
 * shift, and must succeed before the other steps, which use game() without a null check. playDay
 * then calls serveOne until the results open; serveOne takes one ticket through building, mixing,
 * topping and hand-over, and finishDay gathers the day's figures. The steps share the last pointer
 * position, the frame count, the random generator and the first failure. A false result without a
 * recorded failure means the step could not go on just now, not that the run is stuck.
 */
#include "Robot.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "../stage_find.h"
#include "api/DovetackAPI.h"
#include "api/assets/MenuScreen.h"
#include "api/assets/SmartButton.h"
#include "api/utils/Tracer.h"
#include "core/GameAssets.h"
#include "core/GameModule.h"
#include "core/Main.h"
#include "core/Preloader.h"
#include "data/CustomerData.h"
#include "data/CustomerOrder.h"
#include "data/FoodData.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "managers/CustomerManager.h"
#include "managers/TicketManager.h"
#include "models/Cup.h"
#include "models/CupTopper.h"
#include "models/Grading.h"
#include "models/PlaceableTopping.h"
#include "models/Ticket.h"
#include "models/ToppingSauceBottle.h"
#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/headless.h"
#include "rt/library.h"
#include "rt/render.h"
#include "rt/sound.h"
#include "rt/storage.h"
#include "screens/BuildScreen.h"
#include "screens/GameHUD.h"
#include "screens/GiveOrderScreen.h"
#include "screens/MiniGameScreen.h"
#include "screens/MixScreen.h"
#include "screens/OrderScreen.h"
#include "screens/StartDayScreen.h"
#include "screens/TakeOrderScreen.h"
#include "screens/ToppingScreen.h"
#include "screens/UnlockScreen.h"
#include "utils/APIHelper.h"

namespace slush::autoplay {

namespace {

using tools::deepFind;

// Walks up the parents, because a child keeps its own visible flag even when a container above it
// is hidden.
bool shownOnStage(const rt::DisplayObject& obj) {
  for (const rt::DisplayObject* at = &obj; at; at = at->parent())
    if (!at->visible()) return false;
  return true;
}

}  // namespace

// The comma operator assigns first and then yields true; for an unknown word, out keeps its old
// value.
bool parseSkill(const std::string& text, Skill& out) {
  if (text == "perfect") return out = Skill::Perfect, true;
  if (text == "average") return out = Skill::Average, true;
  if (text == "sloppy") return out = Skill::Sloppy, true;
  return false;
}

const char* skillName(Skill skill) {
  switch (skill) {
    case Skill::Perfect:
      return "perfect";
    case Skill::Average:
      return "average";
    case Skill::Sloppy:
      return "sloppy";
  }
  return "?";
}

// The game's log lines, kept for the error check.
struct Robot::Trace {
  // Filled by the log sink and by the asset load, both in the constructor; errorLines copies it
  // out.
  std::vector<std::string> errors;
};

// options has been moved from, so everything after it reads o_. Members initialise in the order
// the class declares them, so o_ has to be declared before rng_ for the seed to be valid here.
Robot::Robot(RobotOptions options) : o_(std::move(options)), rng_(o_.seed), trace_(std::make_unique<Trace>()) {
  // The sink holds a bare pointer to the Trace, which is why the destructor has to take the sink
  // away before trace_ dies. The log callback is copied, so it does not depend on this object.
  Tracer::setSink([t = trace_.get(), log = o_.log](const std::string& line) {
    // rfind with position 0 tests only the start of the line: "3:x" matches, "13:x" does not.
    if (line.rfind("3:", 0) == 0) {
      t->errors.push_back(line);
      if (log) log("error line: " + line);
    }
  });
  rt::Harness::Options ho;
  ho.width = o_.width, ho.height = o_.height;
  ho.strict = true;  // a missing symbol, child or label is recorded
  ho.seed = o_.seed;
  h_ = std::make_unique<rt::Harness>(ho);
  // Without a save folder the progress lives in memory and goes away with the store.
  if (o_.saveDir.empty())
    store_ = std::make_shared<rt::MemoryStoreBackend>();
  else
    store_ = std::make_shared<rt::FileStoreBackend>(o_.saveDir);
  rt::LocalStore::instance().setBackend(store_);
  rt::SoundMixer::instance().setBackend(nullptr);
  GameAssets::Report art = GameAssets::load(h_->library());
  for (const std::string& e : art.errors) trace_->errors.push_back("art: " + e);
  Preloader::registerClasses(h_->library());
}

// The stage lets go of the game first, then the entry clip is released, and only then the harness
// that ran them. The process-wide mixer, store and tracer are reset afterwards, so a later robot
// does not inherit this one's save folder or a sink pointing at a dead Trace.
Robot::~Robot() {
  h_->stage().removeChildren();
  entry_.reset();
  h_.reset();
  rt::SoundMixer::instance().setBackend(nullptr);
  rt::LocalStore::instance().setBackend(std::make_shared<rt::MemoryStoreBackend>());
  Tracer::setSink(nullptr);
}

std::vector<std::string> Robot::errorLines() const {
  std::vector<std::string> lines = trace_->errors;
  for (const std::string& miss : h_->misses()) lines.push_back("missing: " + miss);
  return lines;
}

// Null until the preloader has created its main clip and that has a game module, so waits during
// boot can poll it. The pointer does not own the module.
GameModule* Robot::game() const {
  auto* main = entry_ ? dynamic_cast<Main*>(entry_->main.get()) : nullptr;
  return main ? main->gameModule.get() : nullptr;
}

// Keeps only the first reason, since later failures tend to follow from it, while each one is
// still logged and pictured. It returns false so that callers can write "return fail(...)".
bool Robot::fail(const std::string& why) {
  if (failure_.empty()) failure_ = why;
  if (o_.log) o_.log("stuck: " + why);
  shot("stuck");
  return false;
}

// One frame of the game; the sound mixer moves on with it, as the window's
// audio clock moves it in the real game (finished sounds free their channels).
void Robot::frame(int n) {
  for (int i = 0; i < n; ++i) {
    rt::SoundMixer::instance().tick();
    // Only the harness step is timed, in milliseconds; the mixer tick stays outside the
    // measurement.
    if (o_.onFrame) {
      const auto start = std::chrono::steady_clock::now();
      h_->step();
      o_.onFrame(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    } else {
      h_->step();
    }
    ++frames_;
  }
}

// Tests before stepping, so a condition that already holds costs no frame, and once more after the
// last frame. With maxFrames 90 it runs at most 90 frames and tests up to 91 times.
bool Robot::until(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    frame();
  }
  return done();
}

// Does nothing without a shots folder. The running number keeps the files in the order they were
// taken: a counter of 7 and the name "title" give 007_title.png.
void Robot::shot(const std::string& name) {
  if (o_.shotsDir.empty()) return;
  std::filesystem::create_directories(o_.shotsDir);
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%03d_", shots_++);
  rt::writePNG(*rt::renderStageToBitmap(h_->stage()), (o_.shotsDir / (prefix + name + ".png")).string());
}

// --- the pointer ---

rt::Point Robot::global(rt::Point p) const {
  // The pointer works in stage coordinates, the station steps in those of gameStage; this and
  // designCentre convert between the two.
  return game()->gameStage->localToGlobal(p);
}

rt::Point Robot::designCentre(const rt::DisplayObject& obj) const {
  return game()->gameStage->globalToLocal(h_->centreOf(obj));
}

// Press and release each get a frame of their own, so the game sees the button down before it goes
// up. A tap therefore costs two frames.
void Robot::tapAt(rt::Point at) {
  pointer_ = at;
  h_->move(at.x, at.y);
  h_->press(at.x, at.y);
  frame();
  h_->release(at.x, at.y);
  frame();
}

void Robot::tapObject(const rt::DisplayObject& obj) {
  tapAt(h_->centreOf(obj));
}

// True means only that an object of that name was found and tapped, not that the game reacted, so
// callers wait for a change of state afterwards.
bool Robot::pressNamed(const std::string& name) {
  auto target = deepFind(h_->stage(), name);
  if (!target) return false;
  tapObject(*target);
  return true;
}

// Moves in equal parts, one frame each, from the last pointer position: from x 100 to 180 in 8
// steps it visits 110, 120 and so on to 180. It neither presses nor releases, so it drags whatever
// is already held. steps must be at least 1, or pointer_ changes without the harness being told.
void Robot::moveDesign(rt::Point to, int steps) {
  const rt::Point a = pointer_, b = global(to);
  for (int k = 1; k <= steps; ++k) {
    h_->move(a.x + (b.x - a.x) * k / steps, a.y + (b.y - a.y) * k / steps);
    frame();
  }
  pointer_ = b;
}

// With release false the button stays down and the caller has to let go.
void Robot::dragDesign(rt::Point from, rt::Point to, bool release, int steps) {
  pointer_ = global(from);
  h_->move(pointer_.x, pointer_.y);
  h_->press(pointer_.x, pointer_.y);
  frame();
  moveDesign(to, steps);
  if (release) {
    h_->release(pointer_.x, pointer_.y);
    frame();
  }
}

bool Robot::menuOpen(const char* label) const {
  GameModule* g = game();
  return g && g->apiHelper && g->apiHelper->api && g->apiHelper->api->hasScreen(label);
}

// False when the screen is not there or its large button is missing or disabled, which lets
// pressUntil ask again on the next frame.
bool Robot::pressMenuButton(const char* label) {
  auto screen = game()->apiHelper->api->getScreen(label);
  if (!screen || !screen->largeButton || !screen->largeButton->isEnabled) return false;
  tapObject(*screen->largeButton);
  return true;
}

// Presses (when `press` finds what to press) and waits up to 90 frames for
// `done`, as often as `tries` says.
bool Robot::pressUntil(const std::function<bool()>& press, const std::function<bool()>& done, int tries) {
  for (int i = 0; i < tries; ++i) {
    if (done()) return true;
    if (!press()) {
      frame();
      continue;
    }
    if (until(done, 90)) return true;
  }
  return done();
}

// --- skill ---

double Robot::aimError(double perfect, double average, double sloppy) {
  const double sigma = o_.skill == Skill::Perfect ? perfect : o_.skill == Skill::Average ? average : sloppy;
  std::normal_distribution<double> d(0, sigma);
  return d(rng_);
}

// A slip of a careless hand; none while day one's training leads the way
// (it lets the player do only what it asks).
bool Robot::chance(double p) {
  // The number is drawn before training is looked at, so the generator advances by the same amount
  // either way.
  const bool roll = std::uniform_real_distribution<double>(0, 1)(rng_) < p;
  return roll && !game()->training;
}

// --- the title, the slots and the story ---

bool Robot::boot() {
  entry_ = std::dynamic_pointer_cast<Preloader>(h_->library().createClip(Preloader::SYMBOL));
  if (!entry_) return fail("no entry clip");
  h_->stage().addChild(entry_);
  // game() is null until loading has got far enough, so the reference below may be bound only
  // after this wait.
  if (!until([&] { return game() != nullptr && game()->splashScreen != nullptr; }, 300)) return fail("no title");
  GameModule& g = *game();
  frame(10);
  shot("title");
  bool slots = false;
  for (int tries = 0; tries < 4 && !slots; ++tries) {
    pressNamed("play_btn");
    slots = until([&] { return menuOpen("SlotSelect"); }, 90);
  }
  if (!slots) return fail("no slot screen");
  frame(20);
  shot("slots");
  const std::string slotName = "slot" + std::to_string(o_.slot) + "MC";
  auto slotClip = std::dynamic_pointer_cast<rt::Container>(deepFind(h_->stage(), slotName));
  if (!slotClip) return fail("no " + slotName);
  auto select = slotClip->findChild("select_btn");
  auto fresh = slotClip->findChild("new_btn");
  // Both buttons can exist in the slot clip, so the one really shown decides: select opens a saved
  // game, new starts one and needs a worker picked as well.
  if (select && shownOnStage(*select)) {
    tapObject(*select);
  } else if (fresh && shownOnStage(*fresh)) {
    tapObject(*fresh);
    frame(20);
    if (!pressNamed("dizer_panel")) return fail("no ready-made worker");
    auto panel = std::dynamic_pointer_cast<rt::Container>(deepFind(h_->stage(), "dizer_panel"));
    if (!panel) return fail("no ready-made worker panel");
    tapObject(*panel->child("select_btn"));
  } else {
    return fail("slot " + std::to_string(o_.slot) + " has no button to press");
  }
  if (!until([&] { return !menuOpen("SlotSelect"); }, 120)) return fail("the slot screen stays");
  if (g.introScreen) {
    frame(30);
    shot("intro");
    for (int tries = 0; tries < 4 && g.introScreen; ++tries) {
      pressNamed("skip_btn");
      until([&] { return !g.introScreen; }, 60);
    }
    if (g.introScreen) return fail("the story does not end");
  }
  // A saved slot between days opens on the between-days panel.
  if (!until([&] { return inShift() || menuOpen("StartDayPanel"); }, 600)) return fail("no shift after the slot");
  if (o_.log) {
    std::ostringstream line;
    line << "loaded slot=" << o_.slot << " day=" << g.userData->currentDay << " points=" << g.userData->getTotalPoints()
         << " tips=" << g.userData->totalTips << " rank=" << g.userData->getRank();
    o_.log(line.str());
  }
  return true;
}

// Needs the HUD and controls to exist and no start-day or finish-day screen to be up, so it also
// turns false once the day is over but its results are not open yet.
bool Robot::inShift() const {
  GameModule* g = game();
  return g && g->hud && g->controls && !g->startDayScreen && !g->finishDayScreen && !g->dayIsOver;
}

bool Robot::dayEnded() const {
  return menuOpen("EndOfDay");
}

// --- the stations ---

bool Robot::goTo(const std::string& station) {
  GameModule& g = *game();
  if (!until([&] { return !g.hud || !g.hud->duringTransition; }, 120)) return fail("a fade never ends");
  if (!g.hud) return false;
  if (g.hud->currentStation == station) return true;
  for (int tries = 0; tries < 40 && g.hud && g.hud->currentStation != station; ++tries) {
    // Pressed only outside a fade and repeated every three frames, for up to 40 tries. The
    // button's name comes from the station's: "mix" gives "mix_btn".
    if (!g.hud->duringTransition) pressNamed(station + "_btn");
    frame(3);
    if (dayEnded()) return false;
  }
  if (!until([&] { return !g.hud || (g.hud->currentStation == station && !g.hud->duringTransition); }, 120))
    return fail("cannot reach the " + station + " station");
  return g.hud != nullptr;
}

// The lowest ticket number wins among tickets that are still alive, not on a tray and no longer
// being drawn. Null means that an order must be taken first.
std::shared_ptr<Ticket> Robot::oldestTicket() const {
  GameModule& g = *game();
  std::shared_ptr<Ticket> best;
  for (const auto& t : g.ticketManager->tickets)
    if (t && !t->destroyed() && !t->isOnTray && !t->isDrawingOrder)
      if (!best || t->ticketNumber < best->ticketNumber) best = t;
  return best;
}

// False without a recorded failure means there is no order to take at the moment; an order that
// starts but does not finish within 1500 frames is recorded.
bool Robot::takeOrder() {
  GameModule& g = *game();
  if (!goTo("order")) return false;
  auto bubble = g.orderScreen->clip->findChildAs<rt::MovieClip>("takeorder_bubble");
  if (!bubble || !bubble->visible()) return false;
  if (!pressNamed("takeorder_btn")) pressNamed("takeorder_closer_btn");
  if (!until([&] { return g.hud->currentStation == "takeOrder"; }, 30)) return false;
  frame(20);
  shot("take_order");
  if (!until([&] { return g.hud->currentStation != "takeOrder" && !g.hud->duringTransition; }, 1500))
    return fail("the order is never finished");
  return true;
}

// Picks an aim around 60, held within 2 to 118, and presses once the needle gets there. After 400
// frames it presses anyway, so the result is true in every case and a bad stop shows up only in
// the score.
bool Robot::stopNeedle(const rt::DisplayObject& needle, const std::function<void()>& press) {
  const double aim = std::clamp(60 + aimError(1.5, 12, 35), 2.0, 118.0);
  double last = needle.x();
  for (int i = 0; i < 400; ++i) {
    frame();
    const double x = needle.x();
    // Pressed as the needle is about to cross the aim.
    if ((last - aim) * (x - aim) <= 0 || std::abs(x - aim) < 2.5) {
      press();
      return true;
    }
    last = x;
  }
  press();
  return true;
}

// Runs ice cream, mixable and syrup in that order, each stopped by its own needle, and returns
// once the cup has left the station.
bool Robot::buildCup(const CustomerOrder& order) {
  GameModule& g = *game();
  if (!goTo("build")) return false;
  BuildScreen& build = *g.buildScreen;
  if (!build.currentCup()) {
    if (!until([&] { return build.currentCup() || (build.cups->visible() && build.cups->currentLabel() != "hide"); },
               90))
      return fail("the build station offers no cup");
    frame(10);
    if (!build.currentCup()) {
      std::string size = order.size;
      // A wrong size is medium for any order that is not medium, and small for one that is.
      if (o_.skill == Skill::Sloppy && chance(0.08)) size = size == "medium" ? "small" : "medium";
      // A size that is not on sale yet does nothing: the ordered one then.
      for (const std::string& press : {size, order.size}) {
        // Stops the ordered size from being pressed as well once the first press has given a cup.
        if (build.currentCup()) break;
        if (auto cupButton = build.cups->findChild(press)) tapObject(*cupButton);
        until([&] { return build.currentCup() != nullptr; }, 10);
      }
    }
  }
  std::shared_ptr<Cup> cup = build.currentCup();
  if (!cup) return fail("no cup at the build station");
  if (!until([&] { return build.meterRunningIceCream; }, 120)) return fail("the ice cream machine never runs");
  shot("build_meter");
  stopNeedle(*build.needleIceCream, [&] { tapObject(*build.fillButton); });

  // running is a reference to the screen's own flag, so the loop sees the change as soon as a tap
  // starts the meter. A copy would stay false.
  auto pickAndPour = [&](rt::MovieClip& machine, const std::string& id, bool& running,
                         const rt::DisplayObject& needle) -> bool {
    if (!until([&] { return machine.currentLabel() == "down" || machine.currentFrame() == machine.totalFrames(); },
               400))
      return fail("a machine never comes down");
    frame(4);
    auto inside = machine.findChildAs<rt::Container>("inside");
    auto icon = inside ? inside->findChild("icon_" + id) : nullptr;
    if (!icon) return fail("no button for " + id);
    // Tapped again until the meter runs, since a single tap may not take; the flag is tested
    // before each tap so that a started machine is left alone.
    for (int tries = 0; tries < 60 && !running; ++tries) {
      tapObject(*icon);
      if (!running) frame(3);
    }
    if (!running) return fail("the " + id + " button does nothing");
    stopNeedle(needle, [&] { tapObject(*inside->child("pour_btn")); });
    return true;
  };
  if (!pickAndPour(*build.toppingMachine, order.mixable, build.meterRunningTopping, *build.needleTopping)) return false;
  if (!pickAndPour(*build.sauceMachine, order.syrup, build.meterRunningSauce, *build.needleSauce)) return false;
  // The cup leaving the build station is what shows that all three pours were accepted; mixCup
  // then waits for it at the next one.
  if (!until([&] { return !build.currentCup(); }, 400)) return fail("the built cup never leaves");
  return true;
}

bool Robot::mixCup(const CustomerOrder& order) {
  GameModule& g = *game();
  if (!until([&] { return g.hud->currentStation == "mix" || !g.hud->duringTransition; }, 200)) return false;
  if (!goTo("mix")) return false;
  MixScreen& mix = *g.mixScreen;
  if (!until([&] { return mix.waitingSpotCup() && !mix.waitingSpotCup()->isArrivingAtMixing; }, 400))
    return fail("no cup at the mix station");
  Cup* cup = mix.waitingSpotCup();
  auto blending = [&] {
    // Blenders count from 1 and 0 or less means none, so the test must come before the index is
    // reduced by one.
    return cup->onWhichBlender > 0 && mix.blendersRunning[static_cast<size_t>(cup->onWhichBlender - 1)];
  };
  // Onto the first free blender; again (onto the next) when it did not take.
  for (int tries = 0; tries < 8 && !blending(); ++tries) {
    int blender = 0;
    for (int n = 1; n <= 4 && !blender; ++n)
      if (mix.isBlenderFree(n, cup) && (tries == 0 || n != cup->onWhichBlender)) blender = n;
    if (!blender) {
      frame(30);
      continue;
    }
    // The cup is carried so that it stands where a cup on that blender stands.
    const int n = (blender + tries - 1) % 4 + 1;
    until([&] { return !cup->isMoving; }, 60);
    const rt::Point grab = designCentre(*cup->clip->child("front"));
    const rt::Point seat = mix.blenderCupholder(n)->localToLocal({0, 0}, *g.gameStage);
    const rt::Point base = cup->clip->localToLocal({0, 0}, *g.gameStage);
    // The pointer moves by the distance from the cup's origin to the seat, not to the seat itself,
    // because the cup is held by its front. With grab x 300, base x 290 and seat x 150 it ends at
    // 160.
    dragDesign(grab, {grab.x + seat.x - base.x, grab.y + seat.y - base.y});
    until(blending, 40);
  }
  if (!blending()) return fail("the cup never blends");
  const double target = Grading::blendTarget(order.blend);
  // The error is a share of the target, so longer blends miss by more: a target of 1000 with an
  // error of 0.2 stops at 1200. The floor of 60 keeps a large negative error from ending the blend
  // at once.
  const double stopAt = std::max(60.0, target * (1 + aimError(0.003, 0.06, 0.2)));
  shot("mix_blending");
  if (!until([&] { return cup->totalTimeBlended >= stopAt; }, 4000)) return fail("the blend never gets there");
  // Down the track; when the training says "not yet", the cup blends on and
  // is sent again a little later.
  for (int tries = 0; tries < 60 && !cup->isMovingToTopping; ++tries) {
    if (tries > 0) frame(20);
    dragDesign(designCentre(*cup->clip->child("front")), {520, 380});
    until([&] { return cup->isMovingToTopping; }, 10);
  }
  if (!cup->isMovingToTopping) return fail("the cup does not go down the track");
  return true;
}

// Taps the bottle to get it ready, holds it over the cup while swinging from side to side, then
// lets go and waits until it is back, so that the next bottle can be picked.
bool Robot::pour(const std::string& id) {
  GameModule& g = *game();
  ToppingScreen& station = *g.toppingScreen;
  ToppingSauceBottle* bottle = station.bottleOf(id);
  if (!bottle) return fail("no bottle of " + id);
  tapAt(h_->centreOf(*bottle->clip));
  if (!until([&] { return bottle->isReady; }, 90)) return fail("the " + id + " bottle is never ready");
  frame(6);
  // Looked up again because the bottle may have moved since the tap; the old point could miss it.
  pointer_ = h_->centreOf(*bottle->clip);
  h_->move(pointer_.x, pointer_.y);
  h_->press(pointer_.x, pointer_.y);
  frame();
  if (!bottle->isDragging) {
    // The button must not stay down after a failed grab, or later moves would count as a drag.
    h_->release(pointer_.x, pointer_.y);
    return fail("the " + id + " bottle cannot be held");
  }
  const double y = FoodData::isSauce(id) ? 205 : 215;
  const double centre = 242 + aimError(1, 10, 30);
  // Half the width of the swing: a careful hand covers 24 to each side of the centre, a sloppy one
  // only 10.
  const double sway = o_.skill == Skill::Sloppy ? 10 : 24;
  moveDesign({centre, y});
  // Poured while the bottle lasts; a sloppy hand lets go early now and then.
  const int letGo = o_.skill == Skill::Sloppy && chance(0.3) ? 60 : 100000;
  for (int i = 0; i < 400 && bottle->isDragging && i < letGo; ++i) {
    // Changes side every six rounds: rounds 0 to 5 pour right of the centre, 6 to 11 left. At two
    // frames a round that is twelve frames per side.
    const double dx = (i / 6 % 2 == 0 ? 1 : -1) * sway;
    moveDesign({centre + dx, y}, 2);
    if (i == 3 && id == "chocotop") shot("topping_pouring");
  }
  h_->release(pointer_.x, pointer_.y);
  frame();
  // fail returns false, so the whole expression is false and the reason is recorded when the wait
  // runs out.
  return until([&] { return !bottle->isMoving; }, 90) || fail("the " + id + " bottle never goes back");
}

// Sauces and shakers go on first, then the placed pieces, then finish, and last the ticket onto
// the tray, which is what the hand-over in serve follows from.
bool Robot::topCup(const CustomerOrder& order, const std::shared_ptr<Ticket>& ticket) {
  GameModule& g = *game();
  if (!until([&] { return g.hud->currentStation == "topping" || !g.hud->duringTransition; }, 200)) return false;
  if (!goTo("topping")) return false;
  ToppingScreen& station = *g.toppingScreen;
  if (!until([&] { return station.currentCup() && station.clip->child("finish_btn")->visible(); }, 600))
    return fail("no cup at the topping station");
  std::shared_ptr<Cup> cup = station.currentCup();
  for (const std::string& id : order.toppings) {
    if (o_.skill == Skill::Sloppy && chance(0.15)) continue;
    if (!pour(id)) return false;
  }
  // Lets the poured stream come to rest before pieces are dropped on it. The result is not
  // checked: after 300 frames the work goes on regardless.
  if (cup->topper) until([&] { return !cup->topper->isStreamSettling(); }, 300);
  for (const OrderRowPtr& row : order.placeables)
    for (int slot = 0; slot < 3; ++slot) {
      const std::string& id = (*row)[static_cast<size_t>(slot)];
      if (id.empty()) continue;
      if (o_.skill == Skill::Sloppy && chance(0.15)) continue;
      auto bin = station.binOf(id);
      if (!bin) return fail("no bin of " + id);
      // The three slots aim at 218, 242 and 266, so the middle one shares the centre that pour
      // uses.
      const double x = 218 + 24 * slot + aimError(0.5, 5, 16);
      dragDesign(designCentre(*bin), {x, 150}, true, 8);
      frame(2);
    }
  // Waits for the last piece to land, so that finish is not pressed while it is still falling.
  if (!cup->placeablesClips.empty()) until([&] { return cup->placeablesClips.back()->hasLanded(); }, 90);
  frame(4);
  auto finish = station.clip->child("finish_btn");
  for (int tries = 0; tries < 20 && !cup->isDoneTopping; ++tries) {
    tapObject(*finish);
    if (!cup->isDoneTopping) frame(5);
  }
  if (!cup->isDoneTopping) return fail("finish does nothing");
  frame(15);
  shot("topping_finished");
  // The ticket from the hanger (or the rail) onto the tray.
  for (int tries = 0; tries < 5 && !ticket->isOnTray; ++tries) {
    // A moving ticket would have left the grab point by the time the press arrives.
    until([&] { return !ticket->isMoving; }, 60);
    const rt::Point grab = ticket->clip->localToLocal({0, 60 * ticket->clip->scaleY()}, *g.gameStage);
    const rt::Point grabAt = ticket->container
                                 ? ticket->container->localToLocal({ticket->clip->x(), ticket->clip->y()}, *g.gameStage)
                                 : grab;
    const rt::Point tray = cup->ticketHolderClip->localToLocal({40, 32}, *g.gameStage);
    // The offset is multiplied by the clip's scale, so the grab point stays at the same place on
    // the ticket whatever its size: 40 down at full scale, 20 at half.
    dragDesign({grabAt.x, grabAt.y + 40 * ticket->clip->scaleY()}, tray, true, 10);
    frame(2);
  }
  if (!ticket->isOnTray) return fail("the ticket does not go onto the tray");
  return true;
}

bool Robot::serve(OrderResult& result) {
  GameModule& g = *game();
  if (!until([&] { return g.hud && g.hud->currentStation == "giveOrder"; }, 300)) return fail("no hand-over");
  GiveOrderScreen& handOver = *g.giveOrderScreen;
  // The scores are read at the tip step, while the hand-over screen is still up, and are copied
  // into result before the game moves on.
  if (!until([&] { return handOver.currentStep == "tip"; }, 900)) return fail("the hand-over never tips");
  frame(4);
  shot("hand_over");
  result.wait = handOver.waitScore, result.build = handOver.buildScore, result.mix = handOver.mixScore;
  result.topping = handOver.toppingScore, result.total = handOver.totalScore, result.tip = handOver.tip;
  // Ends when the day does or when another station is up after the fade. The result is not
  // checked, since the order has been scored by then and playDay handles whatever comes next.
  until(
      [&] {
        return dayEnded() || (g.hud && g.hud->currentStation != "giveOrder" && !g.hud->duringTransition) ||
               (g.hud && g.dayIsOver);
      },
      900);
  return true;
}

// Returns true also when there was nothing to do, so playDay steps a frame and asks again. Only an
// order that got through all four stations is added to out.
bool Robot::serveOne(DayResult& out) {
  GameModule& g = *game();
  // An order to make: taken now, or on the hanger already.
  std::shared_ptr<Ticket> ticket = oldestTicket();
  if (!ticket) {
    if (!takeOrder()) return true;  // nobody at the counter yet
    ticket = oldestTicket();
    if (!ticket) return fail("no ticket after taking an order");
  }
  auto order = g.customerData->getCustomerOrderData(ticket->customerType);
  if (!order) return fail("no order for customer " + std::to_string(ticket->customerType));
  OrderResult result;
  result.day = out.day, result.customer = ticket->customerType;
  // The chain stops at the first step that returns false. If that step recorded no failure, for
  // example because the day ended on the way, this still returns true and the unfinished order is
  // left out.
  if (!buildCup(*order) || !mixCup(*order) || !topCup(*order, ticket) || !serve(result)) return failure_.empty();
  out.orders.push_back(result);
  if (o_.log) {
    std::ostringstream line;
    line << "day " << out.day << " order customer=" << result.customer << " wait=" << result.wait
         << " build=" << result.build << " mix=" << result.mix << " topping=" << result.topping
         << " total=" << result.total << " tip=" << result.tip;
    o_.log(line.str());
  }
  return true;
}

// --- the day ---

bool Robot::playDay(DayResult& out) {
  GameModule& g = *game();
  // Between days: the panel's continue, then the cards run by themselves.
  if (menuOpen("StartDayPanel")) {
    frame(15);
    if (!pressUntil([&] { return pressMenuButton("StartDayPanel"); }, [&] { return !menuOpen("StartDayPanel"); }, 60))
      return fail("the between-days panel does not continue");
  }
  // Waits for the gameplay timer to run as well, since inShift alone may hold before play has
  // begun.
  if (!until([&] { return inShift() && g.controls->gameplayTimer > 0; }, 1500)) return fail("the shift never starts");
  out = DayResult{};
  out.day = static_cast<int>(g.userData->currentDay);
  // Points and tips are running totals, so the values at the start are kept for finishDay to
  // subtract: 500 before and 620 after make 120 for the day.
  pointsBefore_ = g.userData->getTotalPoints();
  out.lineup = static_cast<int>(g.customerManager->customerLineup.size());
  tipsBefore_ = g.userData->totalTips;
  shot("shift_start");
  if (std::getenv("SLUSH_AUTOPLAY_SOUNDS")) {
    std::string names;
    for (const auto& ch : rt::SoundMixer::instance().activeChannels()) names += " " + ch->sound()->name();
    o_.log("sounds at the shift's start:" + names);
  }
  const long start = frames_;
  while (!dayEnded()) {
    // Bounds the whole day, but is tested only between orders; a single order is bounded by the
    // waits inside its steps.
    if (frames_ - start > 40000) return fail("day " + std::to_string(out.day) + " never ends");
    if (!inShift()) {
      frame();
      continue;
    }
    if (!serveOne(out)) return false;
    // Needed besides the line above, because serveOne returns true when takeOrder fails, even if
    // that failure was recorded.
    if (!failure_.empty()) return false;
    frame();
  }
  return finishDay(out);
}

// Call it while the results are open. The figures are read before they are closed, then it goes on
// through the show to the between-days panel, where the next playDay starts.
bool Robot::finishDay(DayResult& out) {
  GameModule& g = *game();
  UserData& u = *g.userData;
  out.closings = 1;
  out.points = u.getTotalPoints() - pointsBefore_;
  out.totalPoints = u.getTotalPoints();
  out.rank = u.getRank();
  out.tips = u.totalTips - tipsBefore_;
  out.totalTips = u.totalTips;
  out.badges = static_cast<int>(u.getTotalBadgesEarned());
  frame(30);
  shot("results");
  // Allows many tries because the button may stay disabled for a while, and such a try costs only
  // one frame.
  if (!pressUntil([&] { return pressMenuButton("EndOfDay"); }, [&] { return !menuOpen("EndOfDay"); }, 900))
    return fail("the results do not continue");
  // The show: skipped (or played when asked and a ticket is there).
  if (!until([&] { return g.miniGameScreen != nullptr || menuOpen("StartDayPanel"); }, 300))
    return fail("no show after the results");
  if (g.miniGameScreen) {
    // Skip is pressed only once the show's clip stands at "waiting"; a show that goes away by
    // itself is accepted as well.
    if (!until([&] { return !g.miniGameScreen || g.miniGameScreen->clip->currentLabel() == "waiting"; }, 300))
      return fail("the show never waits");
    shot("show");
    if (!pressUntil([&] { return pressNamed("skip_btn"); }, [&] { return !g.miniGameScreen; }, 20))
      return fail("the show cannot be skipped");
  }
  if (!until([&] { return menuOpen("StartDayPanel"); }, 300)) return fail("no between-days panel");
  frame(15);
  shot("between_days");
  // A second results screen for the same day would count here.
  if (menuOpen("EndOfDay")) ++out.closings;
  if (o_.log) {
    std::ostringstream line;
    line << "day " << out.day << " done lineup=" << out.lineup << " orders=" << out.orders.size()
         << " points=" << out.points << " total_points=" << out.totalPoints << " rank=" << out.rank
         << " tips=" << out.tips << " total_tips=" << out.totalTips << " badges=" << out.badges;
    o_.log(line.str());
  }
  return true;
}

}  // namespace slush::autoplay
