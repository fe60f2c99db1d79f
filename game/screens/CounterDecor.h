// How the two counter stations are dressed: the lobby seen behind the
// counter (one picture drawn once a shift) with the countertop in the
// lobby's colour, the sky by the time of day, and the customer's stars and
// award level on the name plate.
#pragma once

#include <memory>

#include "rt/bitmap.h"
#include "rt/display.h"

namespace slush {

class CounterHost;
class Worker;

class CounterDecor {
 public:
  // The frame of the sky for the time of day: the season's first frame
  // plus 0 (morning) to 6 (night).
  static int skyFrame(double gameplayTimer, double timePerDay, int firstFrame);
  // Sends the station's `bg` to the sky of the moment.
  static void showSky(const rt::Container& station, const CounterHost& host);
  // Stars 1 to `stars` held (frame 2), the rest empty (frame 1); the award
  // badge `currentseal` at its level, hidden for none; `award` at rest.
  static void showStars(const rt::Container& stars, int starCount, int awardLevel);

  // The player's worker behind the counter, seen from behind, at (x, 192)
  // scale 1.14 in the station's `worker_holder` (which sizes the figure for
  // the counter's view); null, logged, when the worker's art is missing.
  static std::unique_ptr<Worker> counterWorker(CounterHost& host, rt::MovieClip& station, double x);

  // Puts a new lobby picture into the station's `backdrop_holder` (centred,
  // 40 above the top) and a tinted countertop into its `countertop`,
  // replacing what an earlier call put there.
  void build(const rt::Container& station, CounterHost& host);
  // Takes both away and frees the picture; safe to call twice.
  void remove();

  std::shared_ptr<rt::BitmapData> backdropData;
  std::shared_ptr<rt::Bitmap> backdropBitmap;
  std::shared_ptr<rt::MovieClip> countertopMC;
};

}  // namespace slush
