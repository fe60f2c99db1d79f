/*
 * Sets up the start-of-day animation in the constructor and then lets the clip's frame number
 * drive it. The lineup fills the figures and the surfboards, and updateScreen() animates the
 * worker, cues the crosser and starts the game on the last frame. The stage quality is lowered at
 * the start and put back once, either on that last frame or in destroy(), whichever comes first.
 */
#include "screens/StartDayScreen.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "api/utils/Tracer.h"
#include "data/CustomerData.h"
#include "models/Worker.h"
#include "rt/library.h"
#include "rt/random.h"
#include "screens/DayAnimationHost.h"
#include "screens/DayClips.h"

namespace slush {

namespace {
// The figures that setupCustomers() fills with customer parts; destroy() empties each of them.
constexpr const char* FIGURES[] = {"customercross", "customerpeek", "customerfg"};
}

StartDayScreen::StartDayScreen(DayAnimationHost& host) : gameObj(host) {
  // Read before the switch to "low", or there would be nothing to put back.
  originalQuality = host.stageQuality();
  host.setStageQuality("low");

  clip = rt::Library::global()->createClip(SYMBOL);
  host.gameOverlay()->addChild(clip);

  const std::string day = rt::numberToString(host.currentDay());
  // Both versions of the day sign get the number, although only the second is made visible below.
  for (const char* holder : {"dayMC.clip", "dayMC.nogaffoclip"}) {
    auto part = clip->childAs<rt::Container>(holder);
    DayClips::setText(*part, "day_text", day);
    DayClips::setText(*part, "day_shadow", day);
  }
  DayClips::setText(*clip, "dayMC.nogaffoclip.return_txt", "");
  clip->child("dayMC.clip")->setVisible(false);
  clip->child("dayMC.nogaffoclip")->setVisible(true);

  clip->gotoAndPlay(1);
  frameListener_ = clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { updateScreen(); });

  host.switchMusic("none");
  host.playSound("startofday.wav");

  worker = DayClips::makeWorker(gameObj.workerServices(), clip->childAs<rt::Container>("workerholder"),
                                host.workerData(), 0, 0, WORKER_SCALE);
  if (worker) worker->playAnimation("startday");

  setupCustomers();

  // Each flag starts at a random frame, so they don't wave in step. A flag missing from the clip
  // is skipped.
  for (int n = 1; n <= NUMBER_OF_FLAGS; ++n)
    if (auto flag = DayClips::clipAt(*clip, "flag" + std::to_string(n))) DayClips::playFromRandomFrame(*flag);

  host.setFrameRate(30);
}

StartDayScreen::~StartDayScreen() {
  destroy();
}

// With a roster of 6, crosser 2 and peeker 4, the candidates are 1, 3 and 5; a draw of 0.5 gives
// index 1, customer 3.
int StartDayScreen::pickPasserBy(int rosterTotal, int crosser, int peeker, double draw) {
  // Everyone but the last roster entry may walk by.
  const int last = rosterTotal - 1;
  // A roster of one or none leaves nobody once the last entry is excluded.
  if (last < 1) return 0;
  std::vector<int> others;
  for (int i = 1; i <= last; ++i)
    if (i != crosser && i != peeker) others.push_back(i);
  // One draw, uniform over whoever may walk by: the same as drawing again
  // until the draw is neither of the two, without the chance of never
  // ending when nobody else is left.
  const auto pick = [draw](int count) {
    // A draw of exactly 1.0 would give an index equal to count, one past the end; the min brings
    // it back to the last candidate.
    return std::min(count - 1, static_cast<int>(std::floor(std::clamp(draw, 0.0, 1.0) * count)));
  };
  // Reached, for example, with a roster of 3 whose customers 1 and 2 are crosser and peeker; a
  // draw of 0.5 then picks 2.
  if (others.empty()) return pick(last) + 1;
  return others[static_cast<size_t>(pick(static_cast<int>(others.size())))];
}

// A lineup of 7, 3, 9, 4 gives 9, and 7, 3 gives 3.
int StartDayScreen::surfCustomer(const std::vector<int>& lineup) {
  if (lineup.empty()) return 0;
  if (lineup.size() > 2) return lineup[2];
  return lineup.size() == 2 ? lineup[1] : lineup[0];
}

void StartDayScreen::setupCustomers() {
  const std::vector<int> lineup = gameObj.customerLineup();
  CustomerData& roster = gameObj.customerData();

  crosser = lineup.empty() ? 0 : lineup[0];
  peeker = lineup.size() > 1 ? lineup[1] : 0;
  fillFigure("customercross", crosser);
  fillFigure("customerpeek", peeker);
  if (auto peek = clip->findChild("customerpeek"))
    if (auto mask = clip->findChild("peekmask")) {
      peek->setMask(mask);
      mask->setVisible(false);
    }

  if (const int surfer = surfCustomer(lineup)) {
    if (auto order = roster.getCustomerOrderData(surfer)) DayClips::showOrderOnSurfboards(*clip, *order);
  }

  // Comes after crosser and peeker are set, since both are excluded from the draw.
  passerBy = pickPasserBy(roster.getCustomerTotal(), crosser, peeker, rt::randomUniform());
  fillFigure("customerfg", passerBy);

  const struct {
    const char* figure;
    const char* label;
  } starts[] = {{"customercross", "walk"}, {"customerfg", "walk"}, {"customerpeek", "stand"}};
  for (const auto& s : starts)
    if (auto figure = DayClips::clipAt(*clip, s.figure)) DayClips::playLabel(*figure, s.label);
}

// Customer 0 stands for nobody and hides the figure rather than building one.
void StartDayScreen::fillFigure(const char* name, int customer) {
  auto figure = DayClips::clipAt(*clip, name);
  if (!figure) return;
  if (customer <= 0) {
    figure->setVisible(false);
    return;
  }
  CustomerData& roster = gameObj.customerData();
  roster.buildCustomer(roster.getCustomerClipName(customer), *figure, true);
}

// Exceptions stop here so that the remaining figures, the clip and the stage quality are still
// dealt with, and because one escaping through the destructor would end the program.
void StartDayScreen::emptyFigure(const char* name) {
  if (!clip) return;
  try {
    if (auto figure = clip->findChildAs<rt::MovieClip>(name)) gameObj.customerData().clearCustomer(*figure);
  } catch (const std::exception& e) {
    Tracer::error("Error removing the parts of ", name, ": ", e.what());
  }
}

void StartDayScreen::updateScreen() {
  if (worker) worker->animateModel();
  const int frame = clip->currentFrame();
  if (frame == clip->totalFrames()) {
    // The listener goes first so this branch runs once, and the host is held in a local because
    // removeStartDayScreen() may destroy this object.
    frameListener_.remove();
    restoreQuality();
    DayAnimationHost& game = gameObj;
    game.startGame();
    game.removeStartDayScreen();
    return;
  }
  if (frame == CROSSER_STANDS_FRAME || frame == CROSSER_CHEERS_FRAME)
    if (auto crosserClip = DayClips::clipAt(*clip, "customercross"))
      DayClips::playLabel(*crosserClip, frame == CROSSER_STANDS_FRAME ? "stand" : "outsideoverjoyed");
}

// The flag matters after a normal ending: destroy() comes later and must not overwrite a quality
// set since the game started.
void StartDayScreen::restoreQuality() {
  if (qualityRestored_) return;
  qualityRestored_ = true;
  gameObj.setStageQuality(originalQuality);
}

// A null clip marks a finished teardown. The figures are emptied before the clip is reset, because
// emptyFigure() looks them up in it.
void StartDayScreen::destroy() {
  if (!clip) return;
  frameListener_.remove();
  if (worker) worker->destroy();
  worker.reset();
  for (const char* name : FIGURES) emptyFigure(name);
  DayClips::takeOff(clip);
  clip.reset();
  restoreQuality();
}

}  // namespace slush
