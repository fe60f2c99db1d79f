/*
 * Plays the closing animation once and then hands the game on to the day's results. The
 * constructor builds and starts everything; from then on updateScreen runs each frame until the
 * clip's last one, where it marks the day over, starts the results and has the game remove this
 * screen, in that order.
 */
#include "screens/FinishDayScreen.h"

#include "data/CustomerData.h"
#include "models/Worker.h"
#include "rt/library.h"
#include "screens/DayAnimationHost.h"
#include "screens/DayClips.h"
#include "screens/StartDayScreen.h"

namespace slush {

FinishDayScreen::FinishDayScreen(DayAnimationHost& host) : gameObj(host) {
  clip = rt::Library::global()->createClip(SYMBOL);
  host.gameOverlay()->addChild(clip);
  clip->gotoAndPlay(1);
  frameListener_ = clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { updateScreen(); });

  host.switchMusic("none");
  host.playSound("endofday.wav");

  worker = DayClips::makeWorker(host.workerServices(), clip->childAs<rt::Container>("workerholder"), host.workerData(),
                                0, 0, WORKER_SCALE);
  if (worker) worker->playAnimation("startday");

  for (int n = 1; n <= NUMBER_OF_FLAGS; ++n)
    if (auto flag = DayClips::clipAt(*clip, "flag" + std::to_string(n))) DayClips::playFromRandomFrame(*flag);

  host.setFrameRate(30);

  // The same order as in the morning.
  if (const int surfer = StartDayScreen::surfCustomer(host.customerLineup()))
    if (auto order = host.customerData().getCustomerOrderData(surfer)) DayClips::showOrderOnSurfboards(*clip, *order);
}

FinishDayScreen::~FinishDayScreen() {
  destroy();
}

void FinishDayScreen::updateScreen() {
  if (worker) worker->animateModel();
  const int frame = clip->currentFrame();
  if (frame == clip->totalFrames()) {
    frameListener_.remove();
    // removeFinishDayScreen destroys this object, so the host is reached through a local reference
    // and the method returns without using a member again.
    DayAnimationHost& game = gameObj;
    game.setDayIsOver();
    game.startEndOfDay();
    game.removeFinishDayScreen();
    return;
  }
  if (frame == WORKER_REACTS_FRAME && worker) worker->playAnimation("score_ok");
}

void FinishDayScreen::destroy() {
  // A null clip marks a teardown already done.
  if (!clip) return;
  frameListener_.remove();
  if (worker) worker->destroy();
  worker.reset();
  DayClips::takeOff(clip);
  clip.reset();
}

}  // namespace slush
