/*
 * Dresses a counter station with what the host reports: the sky, the name plate's stars, the
 * worker figure and the lobby picture with its countertop. The sky, star and worker helpers are
 * static and keep nothing, whereas build stores what it attaches so that remove can detach it and
 * free the pixels. Because build begins with remove, repeating it replaces the old decor.
 */
#include "screens/CounterDecor.h"

#include "api/utils/Tracer.h"
#include "models/LobbyBackdrop.h"
#include "models/Worker.h"
#include "rt/library.h"
#include "screens/CounterHost.h"

namespace slush {

int CounterDecor::skyFrame(double gameplayTimer, double timePerDay, int firstFrame) {
  // The tests run from the highest threshold down, so the first match wins. With 70 of 100 gone
  // and a first frame of 1, f is 0.7, which passes 0.65 but not 0.8, giving 1 + 4 = 5. Time past
  // the end of the day stays at step 6.
  const double f = gameplayTimer / timePerDay;
  int step = 0;
  if (f > 0.98)
    step = 6;
  else if (f > 0.8)
    step = 5;
  else if (f > 0.65)
    step = 4;
  else if (f > 0.5)
    step = 3;
  else if (f > 0.35)
    step = 2;
  else if (f > 0.2)
    step = 1;
  return firstFrame + step;
}

void CounterDecor::showSky(const rt::Container& station, const CounterHost& host) {
  if (auto sky = station.findChildAs<rt::MovieClip>("bg"))
    sky->gotoAndStop(skyFrame(host.gameplayTimer(), host.timePerDay(), host.skyStartingFrame()));
}

void CounterDecor::showStars(const rt::Container& stars, int starCount, int awardLevel) {
  for (int n = 1; n <= 5; ++n)
    if (auto star = stars.findChildAs<rt::MovieClip>("star" + std::to_string(n)))
      star->gotoAndStop(n <= starCount ? 2 : 1);
  // At level 0 the badge is only hidden; its frame is left alone, since frames count from 1.
  if (auto seal = stars.findChildAs<rt::MovieClip>("currentseal")) {
    seal->setVisible(awardLevel > 0);
    if (awardLevel > 0) seal->gotoAndStop(awardLevel);
  }
  if (auto award = stars.findChildAs<rt::MovieClip>("award")) award->gotoAndStop(1);
}

std::unique_ptr<Worker> CounterDecor::counterWorker(CounterHost& host, rt::MovieClip& station, double x) {
  Worker::Services services = host.workerServices();
  if (!services.library.hasSymbol("workerModel")) {
    Tracer::error("The counter's worker figure could not be made: the worker's art is missing");
    return nullptr;
  }
  std::shared_ptr<rt::Container> holder = station.findChildAs<rt::Container>("worker_holder");
  // A station without a holder carries the figure itself.
  if (!holder) holder = std::static_pointer_cast<rt::Container>(station.self());
  try {
    return std::make_unique<Worker>(services, holder, host.workerData(), x, 192, 1.14, true);
  } catch (const std::exception& e) {
    Tracer::error(std::string("The counter's worker figure could not be made: ") + e.what());
    return nullptr;
  }
}

void CounterDecor::build(const rt::Container& station, CounterHost& host) {
  remove();
  if (auto holder = station.findChildAs<rt::Container>("backdrop_holder")) {
    LobbyBackdrop::Picture picture = host.counterBackdrop();
    backdropData = picture.pixels;
    backdropBitmap = picture.bitmap;
    // The bitmap is null when the lobby could not be drawn, and the holder then gets no picture.
    if (backdropBitmap) holder->addChild(backdropBitmap);
    holder->setFilters({});
  }
  if (auto holder = station.findChildAs<rt::Container>("countertop")) {
    try {
      countertopMC = LobbyBackdrop::createCountertop(host.countertopColor());
      holder->addChild(countertopMC);
    } catch (const std::exception& e) {
      Tracer::error(std::string("Error adding the countertop: ") + e.what());
      // Forgets a countertop that failed, so the member is null and the station goes on without
      // one.
      countertopMC.reset();
    }
  }
}

void CounterDecor::remove() {
  if (countertopMC && countertopMC->parent()) countertopMC->parent()->removeChild(*countertopMC);
  countertopMC.reset();
  // The bitmap leaves the display list before its pixels are disposed below, so the station never
  // shows a disposed picture.
  if (backdropBitmap && backdropBitmap->parent()) backdropBitmap->parent()->removeChild(*backdropBitmap);
  backdropBitmap.reset();
  if (backdropData) backdropData->dispose();
  backdropData.reset();
}

}  // namespace slush
